#include "world/Chekdestroi.h"

#include "platform/engine.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "world/coin_rows.h"
#include "world/flight_end.h"

namespace sb {

namespace {
constexpr float kSpinDegreesPerSecond = 150;
constexpr float kPullForwardFactor = 4;   // a coin behind the runner catches up fast
constexpr float kPullBackwardFactor = 2;
}  // namespace

// The tag is tested first, so an object named "coinend" without the "coin" tag is still NotACoin.
CoinRole RoleOfCoin(std::string_view tag, std::string_view name) {
    if (tag != "coin") return CoinRole::NotACoin;
    if (name == "coinendtem2") return CoinRole::LongTrailEnd;
    if (name == "coinend") return CoinRole::ShortTrailEnd;
    return CoinRole::Coin;
}

void ShowPoolCoin(GameObject& coin) {
    coin.SetActive(true);
    if (coin.transform().childCount() > 0) coin.transform().GetChild(0).gameObject().SetActive(true);
    if (Chekdestroi* c = coin.GetComponent<Chekdestroi>()) c->SetEnabled(true);
}

void HidePoolCoin(GameObject& coin) {
    coin.SetActive(false);
    if (Chekdestroi* c = coin.GetComponent<Chekdestroi>()) c->SetEnabled(false);
    if (coin.transform().childCount() > 0) coin.transform().GetChild(0).gameObject().SetActive(false);
}

void Chekdestroi::Start() {
    // OnEnable starts a spin only once this is set, which leaves the first spin to Start, after
    // the body has been looked up.
    alow = true;
    ReadRole();
    if (role_ == CoinRole::NotACoin) return;
    if (Transform* body = transform().Find("Coincon")) coin = &body->gameObject();
    StartRoutine(StartSpinning());
}

void Chekdestroi::OnEnable() {
    ReadRole();
    // A coin hidden before its spin began would otherwise stand still for good.
    if (alow && !rotaychidcoi && role_ != CoinRole::NotACoin) StartRoutine(StartSpinning());
}

Routine Chekdestroi::StartSpinning() {
    // A random delay of up to a second keeps neighbouring coins from turning in step.
    co_await Wait(engine().random().Range(0.0f, 1.0f));
    rotaychidcoi = true;
}

void Chekdestroi::Update() {
    if (!Playermuving::player) return;
    if (role_ == CoinRole::NotACoin) return;
    checkalloject();
    if (rotaychidcoi) {
        TurnBy(coin->transform(), spin_.For({0, kSpinDegreesPerSecond * engine().time().deltaTime(), 0}));
    }
}

void Chekdestroi::checkalloject() {
    // A plain coin has nothing to check unless the magnet is on: most frames of most coins.
    if (role_ == CoinRole::Coin && !Manageritem::hutcoin) return;
    Playermuving& runner = *Playermuving::player;
    const float runnerZ = runner.transform().position().z;
    const float z = transform().position().z;
    if (role_ == CoinRole::LongTrailEnd) {
        if (z < runnerZ) {
            StartLongFlightEnd(runner);
            gameObject().SetActive(false);
        }
        return;
    }
    if (role_ == CoinRole::ShortTrailEnd) {
        if (z < runnerZ) {
            StartFlightEnd(runner);
            gameObject().SetActive(false);
        }
        return;
    }
    if (Manageritem::hutcoin && MagnetPulls(transform().position(), runner.transform().position())) muvingcointoplayer();
}

void Chekdestroi::muvingcointoplayer() {
    // The speed is kept in the member, so each frame's pull builds on the last.
    speed = NextPullSpeed(speed, Manageritem::baylongcoin);
    const float step = speed * engine().time().deltaTime();
    Transform& t = transform();
    auto runner = [] { return Playermuving::player->transform().position(); };
    // Each test sees the move made by the one before it.
    if (t.position().z < runner().z) t.Translate({0, 0, kPullForwardFactor * step});
    // A coin that overshot is drawn back in the same frame: with a step of 0.2, one 0.5 behind
    // moves 0.8 to 0.3 ahead, then 0.4 back to 0.1 behind.
    if (t.position().z > runner().z) t.Translate({0, 0, -kPullBackwardFactor * step});
    if (t.position().x < runner().x) t.Translate({step, 0, 0});
    if (t.position().x > runner().x) t.Translate({-step, 0, 0});
    if (t.position().y < runner().y) t.Translate({0, step, 0});
    if (t.position().y > runner().y) t.Translate({0, -step, 0});
}

}  // namespace sb
