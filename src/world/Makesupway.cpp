// The chunk ring, the opening layout and the choice and placement of obstacle patterns.
#include "world/Makesupway.h"

#include <algorithm>

#include "daily/DailyRun.h"
#include "economy/managerdata.h"
#include "platform/engine.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "world/track_ring.h"

namespace sb {

namespace {
constexpr int kOpeningGroups = 5;
constexpr int kFixedGroupRows = 11;       // Map1 and Map2 are walked in ten steps of 8
constexpr int kShortPieceGroupRows = 3;   // two short pieces per group
constexpr float kFixedGroupStep = 8;
constexpr float kOpeningStepWait = 0.01f;
constexpr float kAfterFirstGroupWait = 0.5f;
constexpr float kBeforeStartPatternsWait = 3;
constexpr float kFirstGameTutorialGap = 65;  // the tutorial stretch before a first game's pattern
constexpr float kStartPatternSpacing = 80;
constexpr float kChoiceCooldown = 0.5f;
constexpr float kLongFlightQuietZone = 120;  // no new pattern until the trail's end is this close
constexpr size_t kSwitchedOffPerFrame = 32;  // pattern roots; the opening's ~200 take seven frames
}  // namespace

// Reads the static player without a test, so a runner must exist; Update checks for one before it
// calls this.
float Makesupway::RunnerZ() const { return Playermuving::player->transform().position().z; }

void Makesupway::Start() {
    StartRoutine(CheckshowGameOject());
    makemap = this;
    valueofmap = 0;
    checkshowx = kFirstGenerationLine;
    AlowlcreatecoinforFly = true;
    if (!managerdata::FirstRunPlayed(engine())) {
        isnewgame = true;
        MapHowToPlay->SetActive(true);
    }
    Createcoin();
}

void Makesupway::Update() {
    if (!Playermuving::player) return;
    checkshow = RunnerZ();
    if (checkshow >= checkshowx) {
        // The line moves on before the routine starts, so one crossing triggers one step even
        // while that step is still waiting.
        checkshowx += kChunkLength;
        StartRoutine(randumallmap());
    }
}

Routine Makesupway::CheckshowGameOject() {
    int m = kFixedGroupRows;
    for (int i = 0; i < kOpeningGroups; ++i) {
        if (i >= 2) {
            m = kShortPieceGroupRows;
            bettwen = makesupwaymap3;
        }
        const float step = i < 2 ? kFixedGroupStep : kShortPieceLength;
        for (int j = 1; j < m; ++j) {
            co_await Wait(kOpeningStepWait);
            if (!makesupway) continue;
            if (i < 2) {
                GameObject& chunk = i == 0 ? *Map1 : *Map2;
                if (chunk.transform().position().z < 0) {
                    chunk.SetActive(true);
                    chunk.transform().SetPosition({0, 0, location.z});
                }
            } else {
                GameObject& piece = engine().scene().Instantiate(*bettwen, location, transform().rotation());
                (i == 2 ? map2 : i == 3 ? map21 : map22).push_back(&piece);
            }
            location = {0, 0, addlocation + step * float(j)};
        }
        if (i == 0) {
            const PatternBuildStep& first = PatternBuildChain().front();
            StartRoutine(emty(first.pattern, location.z - first.behindCursor));
            co_await Wait(kAfterFirstGroupWait);
        }
        addlocation = location.z;
    }
    co_await Wait(kBeforeStartPatternsWait);
    StartRoutine(EnableGradually());
    for (int k = 0; k < 2; ++k) {
        lasrandum = DrawOtherThan(DailyRun::TrackRandom(engine()), kStartPatternDraws, lasrandum);
        if (isnewgame) {
            if (k == 0) continue;  // the tutorial stretch stays free
            distinctplayer += kFirstGameTutorialGap;
        }
        const int pattern = PatternForDraw(lasrandum);
        RandumMapInThestartGame(pattern, pattern);
        distinctplayer += kStartPatternSpacing;
    }
}

void Makesupway::RandumMapInThestartGame(int pattern, int value) {
    ObjectList& list = mapemty[size_t(pattern)];
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject& o = *list[i];
        // Recorded before it is shown, because EnableGradually may still be sweeping and would
        // switch it off again.
        KeepPlaced(o);
        o.SetActive(true);
        // The first object sets the shift for the whole list, which keeps the pattern's inner
        // spacing. One standing 500 straight behind the generator moves 530 and lands 30 ahead of
        // it when distinctplayer is 30.
        if (i == 0) distinct = Distance(o.transform().position(), transform().position()) + distinctplayer;
        o.transform().Translate({0, 0, distinct});
        if (i == 0) StartRoutine(Createcoinformap(value, o.transform().position().z));
    }
}

// Fills one slot of the ring at the chunk cursor, then advances the slot and tries for a new
// pattern. A slot whose chunk is not yet behind the runner is passed over without moving the
// cursor, so no gap opens in the track.
Routine Makesupway::randumallmap() {
    switch (KindOfSlot(valueofmap)) {
        case ChunkSlotKind::FixedAlwaysMoved: {
            GameObject& chunk = valueofmap == 0 ? *Map1 : *Map2;
            chunk.SetActive(true);
            chunk.transform().SetPosition({0, 0, location.z});
            location.z += kChunkLength;
            break;
        }
        case ChunkSlotKind::ShortPieces: {
            ObjectList& group = valueofmap == 2 ? map2 : valueofmap == 3 ? map21 : map22;
            // The first piece stands for the whole group, and an empty group is passed over.
            if (group.empty() || !ChunkLiesBehindRunner(group.front()->transform().position().z, RunnerZ())) break;
            for (Ref<GameObject> piece : group) {
                piece->SetActive(true);
                piece->transform().SetPosition({0, 0, location.z});
                co_await Wait(kOpeningStepWait);
                // Two pieces of 40 move the cursor by the same 80 as a fixed chunk.
                location.z += kShortPieceLength;
            }
            break;
        }
        case ChunkSlotKind::FixedMovedWhenBehind: {
            GameObject& chunk = valueofmap == 5 ? *Map6hamcho : valueofmap == 6 ? *Map5 : *Map4;
            if (!ChunkLiesBehindRunner(chunk.transform().position().z, RunnerZ())) break;
            chunk.transform().SetPosition({0, 0, location.z});
            chunk.SetActive(true);
            location.z += kChunkLength;
            break;
        }
    }
    valueofmap = NextChunkSlot(valueofmap);
    randumtheemty();
}

void Makesupway::randumtheemty() {
    if (Manageritem::baylongcoin && coinend &&
        coinend->transform().position().z - kLongFlightQuietZone > RunnerZ())
        return;
    if (!call) return;
    call = false;
    StartRoutine(whatcallbackmap());
    lasrandum = DrawOtherThan(DailyRun::TrackRandom(engine()), kInRunPatternDraws, lasrandum);
    const int pattern = PatternForDraw(lasrandum);
    StartRoutine(Randummap(pattern, pattern));
}

Routine Makesupway::whatcallbackmap() {
    co_await Wait(kChoiceCooldown);
    call = true;
}

Routine Makesupway::Randummap(int pattern, int mapformake) {
    const ObjectList& list = mapemty[size_t(pattern)];
    for (size_t i = 0; i < list.size(); ++i) {
        // One object per frame spreads the cost of activating a large pattern.
        co_await NextFrame();
        GameObject& o = *list[i];
        KeepPlaced(o);
        o.SetActive(true);
        // Update has already moved checkshowx on, so this aims beyond the next line, not the one
        // just crossed. The distance is measured once, and the rest of the list shifts by the same
        // amount.
        if (i == 0) DistanceTranslate = Distance(o.transform().position(), {0, 0, checkshowx + kPatternAheadOfLine});
        o.transform().Translate({0, 0, DistanceTranslate});
        if (i == 0 && !Manageritem::baylongcoin)
            StartRoutine(Createcoinformap(mapformake, o.transform().position().z));
    }
}

// Despite its name this switches every registered object off, all in one frame; EnableGradually is
// the spread-out form.
void Makesupway::Enable() {
    for (Ref<GameObject>& o : allemty) o->SetActive(false);
}

Routine Makesupway::EnableGradually() {
    switchingOff_ = true;
    placedWhileSwitchingOff_.clear();
    // A copy, since allemty can grow while the routine is suspended between batches.
    const ObjectList all = allemty;
    for (size_t i = 0; i < all.size(); ++i) {
        // The first batch, indices 0 to 31, runs without a pause; the next ones begin at 32, 64
        // and so on.
        if (i > 0 && i % kSwitchedOffPerFrame == 0) co_await NextFrame();
        GameObject* o = all[i].get();
        // An object may be gone by the time its batch comes up.
        if (!o) continue;
        const auto& placed = placedWhileSwitchingOff_;
        if (std::find(placed.begin(), placed.end(), o) == placed.end()) o->SetActive(false);
    }
    switchingOff_ = false;
    placedWhileSwitchingOff_.clear();
}

// Outside a sweep nothing is recorded. The stored pointers are only compared, never followed, so
// they need not outlive their objects.
void Makesupway::KeepPlaced(const GameObject& o) {
    if (switchingOff_) placedWhileSwitchingOff_.push_back(&o);
}

void Makesupway::Addallitem(const ObjectList& list) { allemty.insert(allemty.end(), list.begin(), list.end()); }

// Counts each object's own active flag, whatever its parents' state, and skips references that
// have gone null.
int Makesupway::ActiveObstacleCount() const {
    int n = 0;
    for (const ObjectList& list : mapemty)
        for (const Ref<GameObject>& o : list)
            if (const GameObject* g = o.get(); g && g->activeSelf()) ++n;
    return n;
}

// The trail end markers are part of the pool, so they count as coins while active.
int Makesupway::ActiveCoinCount() const {
    int n = 0;
    for (const Ref<GameObject>& c : ManagerAllcoin)
        if (const GameObject* g = c.get(); g && g->activeSelf()) ++n;
    return n;
}

// Searches the scene by tag instead of reading ManagerAllitem, so power-ups kept outside that list
// are counted too.
int Makesupway::ActivePowerUpCount() const {
    static constexpr const char* kPowerUpTags[] = {"bay", "baycao", "iteamgiay", "namcham", "x2coin", "van", "hopqua", "key"};
    int n = 0;
    for (const char* tag : kPowerUpTags) n += int(engine().scene().FindAllWithTag(tag).size());
    return n;
}

}  // namespace sb
