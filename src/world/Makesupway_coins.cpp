// The coin pool, coin rows, power-up drops, coin layouts, greetings and the clearing routine.
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "world/Chekdestroi.h"
#include "world/Makesupway.h"
#include "world/coin_layouts.h"

namespace sb {

namespace {

// The first row starts at once and each later one follows after timedelay, so the three offsets
// are laid in order from near to far.
constexpr float kChunkTriggerRowZ[] = {30, 48, 60};  // rows laid ahead of Map4's start
constexpr int kChunkTriggerRowCoins = 3;
constexpr float kChunkTriggerRearm = 10;

}  // namespace

// Builds the pool that TakePoolCoin and both trail builders index into, so it must run before any
// coin is laid. A coin's index in ManagerAllcoin is its identity: 0 to 297 are handed out, while
// 298 and 299 become the trail markers. A second call would append more coins that no index
// reaches.
void Makesupway::Createcoin() {
    Scene& scene = engine().scene();
    for (int i = 0; i < kCoinPoolSize; ++i) {
        GameObject& coin = scene.Instantiate(*makeitemcoin, vectorcoin, transform().rotation());
        ManagerAllcoin.push_back(&coin);
        coin.SetActive(false);
    }
    // The two trail markers reach far below and beside their coin, so a flight passing over them
    // always touches them, whatever height or lane it is in.
    GameObject& shortEnd = *ManagerAllcoin[kShortTrailMarker];
    shortEnd.name = "coinend";
    auto& shortVolume = shortEnd.AddComponent<BoxCollider>();
    shortVolume.SetTrigger(true);
    // In the coin's own units the box runs from y -256.5 to 16.5, which is the centre minus and
    // plus half of 273.
    shortVolume.SetCenter({-0.177f, -120, 2.467f});
    shortVolume.SetSize({18, 273, 4});

    GameObject& longEnd = *ManagerAllcoin[kLongTrailMarker];
    longEnd.name = "coinendtem2";
    auto& longVolume = longEnd.AddComponent<BoxCollider>();
    longVolume.SetTrigger(true);
    // Here y runs from -253.5 to 53.5, and the box is about five times as deep in z as the short
    // marker's.
    longVolume.SetCenter({-0.389f, -100, 9.8f});
    longVolume.SetSize({20, 307, 20.1f});
    if (auto* own = longEnd.GetComponent<SphereCollider>()) own->SetCenter({0, 0, 4.4f});
}

// Moves the next pool coin to the given place, even if it is still showing somewhere else, because
// the cursor wraps after index 297. With activate false the caller must pass the coin to
// ShowPoolCoin later, as the short trail does.
GameObject& Makesupway::TakePoolCoin(Vec3 at, bool activate) {
    const PoolPick pick = TakePoolSlot(valuecoinintance);
    valuecoinintance = pick.nextCursor;
    GameObject& coin = *ManagerAllcoin[size_t(pick.index)];
    coin.transform().SetPosition(at);
    if (activate) ShowPoolCoin(coin);
    return coin;
}

GameObject& Makesupway::GetPositioncoin() { return TakePoolCoin(tranformcoin, true); }

GameObject& Makesupway::PowerUpTemplate(PowerUpKind kind) const {
    switch (kind) {
        case PowerUpKind::DoubleCoins: return *makeitemx2coin;
        case PowerUpKind::Sneakers: return *makeitemnhay;
        case PowerUpKind::Magnet: return *makeitemhutcoin;
        case PowerUpKind::Jetpack: return *makeitembay;
        case PowerUpKind::LongJetpack: return *makeitembaylong;
        case PowerUpKind::Key: return *makeitemkey;
        case PowerUpKind::MysteryBox: return *makeitembox;
        case PowerUpKind::Hoverboard: break;
    }
    // Hoverboard leaves the switch by its break and gets this template, as would a value outside
    // the enum.
    return *makeitemvan;
}

// Only creates the object. A caller that wants Delaydestroi to remove it must also add it to
// ManagerAllitem, as createallitem does.
GameObject& Makesupway::CreatePowerUp(PowerUpKind kind, Vec3 at) {
    return engine().scene().Instantiate(PowerUpTemplate(kind), at, transform().rotation());
}

// Lays one row after a frame's wait. From RowStart to the end there is no further wait, so rows
// started together cannot mix their use of the shared cursor tranformcoin.
Routine Makesupway::Createitem(int value, float tranformz, stylecreatecoin style,
                               stylecreatecoinposisition styleposison) {
    co_await NextFrame();
    tranformcoin = RowStart(styleposison, tranformz, tranformcoin);
    const CoinRow row = CoinRowShape(value, style, tranformcoin);
    for (Vec3 p : row.coins) {
        // GetPositioncoin takes its place from this member, so it must be set before each call.
        tranformcoin = p;
        GetPositioncoin();
    }
    // The cursor ends one step past the last coin: a line of 3 from z 10 has coins at 10, 12 and
    // 14 and leaves 16.
    tranformcoin = row.end;
}

Routine Makesupway::createallitem(float transformz, createitemposition stylecreate) {
    // The place is stored even when the draw yields nothing, so a later drop that keeps the height
    // starts from this one.
    tranformitem = DropPlace(stylecreate, transformz, tranformitem);
    if (const std::optional<PowerUpKind> kind = DropForDraw(engine().random().Range(0, kDropDraws)))
        ManagerAllitem.push_back(&CreatePowerUp(*kind, tranformitem));
    co_await NextFrame();
}

void Makesupway::StartCoinEntry(const CoinLayoutEntry& entry, float baseZ) {
    if (entry.kind == CoinLayoutEntry::Kind::Drop)
        StartRoutine(createallitem(baseZ + entry.dz, entry.dropPlace));
    else
        StartRoutine(Createitem(entry.count, baseZ + entry.dz, entry.style, entry.place));
}

Routine Makesupway::Createcoinformap(int map, float tranormzz) {
    const std::vector<CoinLayoutStep>& steps = CoinLayout(map);
    for (size_t i = 0; i < steps.size(); ++i) {
        // The first step starts without a wait, so an extraWaitBefore on it would have no effect.
        if (i > 0) co_await Wait(timedelay + steps[i].extraWaitBefore);
        for (const CoinLayoutEntry& entry : steps[i].entries) StartCoinEntry(entry, tranormzz);
    }
}

Routine Makesupway::CreaTeCoinInmap5() {
    // The flag stays false from the first row until kChunkTriggerRearm after the last, so triggers
    // in between lay nothing.
    if (!ismakecoin) co_return;
    ismakecoin = false;
    for (size_t i = 0; i < std::size(kChunkTriggerRowZ); ++i) {
        if (i > 0) co_await Wait(timedelay);
        // Read again after each wait, so a row follows Map4 if it has moved meanwhile.
        const float z = Map4->transform().position().z + kChunkTriggerRowZ[i];
        StartRoutine(Createitem(kChunkTriggerRowCoins, z, stylecreatecoin::line, stylecreatecoinposisition::bettwen));
    }
    co_await Wait(kChunkTriggerRearm);
    ismakecoin = true;
}

Routine Makesupway::CreateCoinWenDie(float ztranform) {
    const std::vector<CoinLayoutEntry>& rows = GreetingRows(engine().random().Range(0, kGreetingDraws));
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) co_await Wait(timedelay);
        StartCoinEntry(rows[i], ztranform);
    }
}

Routine Makesupway::Delaydestroi() {
    for (Ref<GameObject>& o : hidecoin) o->SetActive(false);
    co_await NextFrame();
    // Pool coins are only hidden, since the pool reuses them, while power-ups are destroyed. This
    // hides every pool coin, including those laid during the frame's wait.
    for (Ref<GameObject>& coin : ManagerAllcoin) coin->SetActive(false);
    // A power-up picked up meanwhile is gone already.
    for (Ref<GameObject>& item : ManagerAllitem)
        if (GameObject* g = item.get()) engine().scene().Destroy(*g);
    ManagerAllitem.clear();
}

void Makesupway::Deletecoin() { StartRoutine(Delaydestroi()); }

}  // namespace sb
