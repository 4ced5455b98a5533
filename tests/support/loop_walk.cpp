#include "support/loop_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "chase/veldemty.h"
#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/frame_visibility.h"
#include "platform/game_object.h"
#include "platform/pointer_tracker.h"
#include "platform/port.h"
#include "platform/render_components.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "platform/swipe_stroke.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "scene/runner_rig.h"
#include "screens/UImanager.h"
#include "track/track_measures.h"
#include "world/Makesupway.h"
#include "world/cull_rules.h"
#include "world/cull_volume.h"

namespace sb {

namespace {

// The panels that belong to one screen each: a step names the screen in front, and any
// other screen's panel on show is a fault.
struct ScreenPanels {
    const char* screen;
    std::vector<const char*> panels;
};
const std::vector<ScreenPanels> kScreens{
    {"menu", {"panelmain"}},
    {"run", {"panelcoin"}},
    {"offer", {"panelseleckey"}},
    {"results", {"panellost"}},
    {"best", {"opennewHideSocore"}},
    {"pause", {"panelpause"}},
    {"shop", {"shoppanel"}},
    {"characters", {"Canvatbuyshop"}},
};
// Screens that may lie under the one in front, as the game layers them.
const std::vector<std::pair<std::string, std::string>> kUnder{
    // front, under
    {"shop", "menu"}, {"characters", "menu"}, {"offer", "run"}, {"results", "run"}, {"pause", "run"},
};

// How far a world that is drawn may fall short of the first run's: the track changes.
constexpr float kWorldShare = 0.4f;
// The head stands this far above the hips in world units when upright (it is at the hips' height
// lying down).
constexpr float kUprightHead = 0.35f;
constexpr float kClearAhead = 160;
constexpr float kReactionSeconds = 0.3f;

class Walk {
public:
    Walk(Engine& engine, const WalkOptions& options) : engine_(engine), options_(options) {}

    WalkReport Run();

private:
    // ---- input, as a player gives it ----
    // One frame of the caller's clock; returns its length.
    float Frame(PointerFrame pointer = {});
    void Seconds(float seconds) {
        for (float t = 0; t < seconds;) t += Frame();
    }
    template <class Pred>
    bool Until(Pred done, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += Frame())
            if (done()) return true;
        return done();
    }
    bool TapButton(const std::string& name);
    // A desktop key through the tracker a window feeds: an arrow's stroke runs to its end.
    void Key(DeviceKey key);
    void SwipeStroke(StrokeDirection d);
    void Background(bool on);

    // ---- what a player sees ----
    bool Live() const { return Playermuving::isplay; }
    std::set<std::string> Panels() const;
    bool PanelShown(const std::string& name) const { return Panels().count(name) > 0; }
    bool ButtonShown(const std::string& name) const;
    std::string TextOf(const std::string& name) const;
    int NumberOn(const std::string& name) const { return std::atoi(TextOf(name).c_str()); }
    FrameVisibility Drawn() const;
    bool RunnerOnScreen() const;
    float HeadAboveHips() const;
    Vec3 RunnerAt() const;

    // ---- the track, for the walk's own obstacles ----
    void ClearTrackAhead();
    void PlaceTrain(float lane, float ahead);

    // A crash into a train placed in the runner's lane, and a revive with the keys its offer
    // asks (`price`); false when the walk cannot go on.
    bool CrashAndRevive(const std::string& name, int price);

    // ---- checks ----
    WalkStep& Step(const std::string& name);
    void Fault(const std::string& what) { report_.steps.back().faults.push_back(what); }
    void Seen(const std::string& what) { report_.steps.back().seen += (report_.steps.back().seen.empty() ? "" : ", ") + what; }
    void ExpectScreen(const std::string& front);
    void ExpectWorldDrawn(bool runnerStanding);
    void ExpectMenuShowsStore();
    void Look(const std::string& step);

    Engine& engine_;
    const WalkOptions& options_;
    WalkReport report_;
    int firstRunDrawn_ = 0;
};

float Walk::Frame(PointerFrame pointer) {
    if (!pointer.pressed && !pointer.released && !pointer.held) pointer.position = engine_.pointer().position;
    engine_.pointer() = pointer;
    const float dt = options_.frameSeconds ? options_.frameSeconds() : 1.0f / 60.0f;
    engine_.Frame(dt);
    if (options_.afterFrame) options_.afterFrame();
    return dt;
}

bool Walk::TapButton(const std::string& name) {
    GameObject* go = engine_.FindButton(name);
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    if (!b || !go->activeInHierarchy() || !b->interactable) {
        Fault("no button '" + name + "' to tap");
        return false;
    }
    // A player sees a button before touching it: a card that has just popped up has settled.
    Seconds(kReactionSeconds);
    if (!go->activeInHierarchy() || !b->interactable) {
        Fault("the button '" + name + "' went away before it could be tapped");
        return false;
    }
    const UiRect r = b->ScreenRect();
    const Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    PointerFrame down;
    down.pressed = down.held = true;
    down.position = at;
    Frame(down);
    PointerFrame up;
    up.released = true;
    up.position = at;
    Frame(up);
    return true;
}

void Walk::Key(DeviceKey key) {
    PointerTracker tracker;
    tracker.Key(key);
    do {
        Frame(tracker.EndFrame(engine_.screen()));
    } while (!tracker.idle());
}

void Walk::SwipeStroke(StrokeDirection d) {
    const ScreenSize s = engine_.screen();
    PointerFrame p;
    p.pressed = p.held = true;
    p.position = StrokePoint(s, d, 0);
    Frame(p);
    for (int i = 1; i <= kStrokeMoveFrames; ++i) {
        PointerFrame move;
        move.held = true;
        move.position = StrokePoint(s, d, i);
        Frame(move);
    }
    PointerFrame up;
    up.released = true;
    up.position = StrokePoint(s, d, kStrokeMoveFrames);
    Frame(up);
}

// As a port reports a minimised window, a lost focus or a hidden tab.
void Walk::Background(bool on) {
    PortInput in;
    in.screen = engine_.screen();
    in.pointer.position = engine_.pointer().position;
    in.signals.pauseChanged = true;
    in.signals.paused = on;
    ApplyPortInput(engine_, in);
    Frame();
}

std::set<std::string> Walk::Panels() const {
    const std::vector<std::string> shown = engine_.ActivePanels();
    return {shown.begin(), shown.end()};
}

bool Walk::ButtonShown(const std::string& name) const {
    GameObject* go = engine_.FindButton(name);
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    return b && go->activeInHierarchy() && b->interactable;
}

std::string Walk::TextOf(const std::string& name) const {
    GameObject* go = engine_.scene().FindAny(name);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "";
}

FrameVisibility Walk::Drawn() const { return MeasureVisibility(engine_); }

bool Walk::RunnerOnScreen() const {
    const GameObject* runner = engine_.scene().FindWithTag("Player");
    return runner && engine_.ShowsObject(*runner);
}

float Walk::HeadAboveHips() const {
    GameObject* runner = engine_.scene().FindWithTag("Player");
    return runner ? sb::HeadAboveHips(*runner).value_or(0) : 0;
}

Vec3 Walk::RunnerAt() const {
    const GameObject* runner = engine_.scene().FindWithTag("Player");
    return runner ? runner->transform().position() : Vec3{};
}

// The walk brings its own trains: what the track laid ahead is put away, so a crash comes
// where the walk places it, at any frame rate.
void Walk::ClearTrackAhead() {
    const float z = RunnerAt().z;
    std::vector<GameObject*> away;
    std::function<void(GameObject&)> visit = [&](GameObject& go) {
        if (!go.activeInHierarchy() || go.isBeingRemoved()) return;
        if (IsObstacleTag(go.tag)) {
            const float at = go.transform().position().z;
            if (at > z - 2 && at < z + kClearAhead) {
                GameObject& root = RootOf(go);
                away.push_back(IsFixedChunkRoot(root.name) ? &go : &root);
                return;
            }
        }
        for (Transform* c : go.transform().children()) visit(c->gameObject());
    };
    for (GameObject* root : engine_.scene().roots()) visit(*root);
    for (GameObject* go : away) go->SetActive(false);
}

void Walk::PlaceTrain(float lane, float ahead) {
    engine_.scene().Instantiate(*Makesupway::makemap->makeemtyshipdie1,
                                Vec3{lane, track::kTrainPlacedY, RunnerAt().z + ahead});
}

WalkStep& Walk::Step(const std::string& name) {
    report_.steps.push_back({name, {}, {}});
    return report_.steps.back();
}

void Walk::ExpectScreen(const std::string& front) {
    const std::set<std::string> shown = Panels();
    for (const ScreenPanels& s : kScreens) {
        if (s.screen == front) {
            for (const char* p : s.panels)
                if (!shown.count(p)) Fault(std::string("the ") + s.screen + " panel " + p + " is not shown");
            continue;
        }
        const bool under = std::find(kUnder.begin(), kUnder.end(), std::make_pair(front, std::string(s.screen))) != kUnder.end();
        if (under) continue;
        for (const char* p : s.panels)
            if (shown.count(p)) Fault(std::string("a panel of the ") + s.screen + " screen shows over the " + front + ": " + p);
    }
}

void Walk::ExpectWorldDrawn(bool runnerStanding) {
    // Measured as the reference was: with the track's own obstacles put away.
    ClearTrackAhead();
    const FrameVisibility v = Drawn();
    Seen(std::to_string(v.meshesDrawn) + " meshes drawn, " + std::to_string(v.meshesCulled) + " culled");
    if (firstRunDrawn_ > 0 && v.meshesDrawn < kWorldShare * float(firstRunDrawn_))
        Fault("the world is not drawn: " + std::to_string(v.meshesDrawn) + " meshes, the first run drew " +
              std::to_string(firstRunDrawn_));
    if (!RunnerOnScreen()) Fault("the runner is not on screen");
    if (runnerStanding) {
        const float head = HeadAboveHips();
        std::ostringstream s;
        s.precision(2);
        s << "head " << std::fixed << head << " over the hips";
        Seen(s.str());
        if (head < kUprightHead) Fault("the runner is not standing: " + s.str());
    }
}

void Walk::ExpectMenuShowsStore() {
    Store* store = engine_.store();
    if (!store) return Fault("no store");
    struct Shown {
        const char* text;
        const char* key;
    };
    for (const Shown& s : {Shown{"showcoin", "coin"}, Shown{"showkey", "key"}, Shown{"showvan", "van"}}) {
        const int shown = NumberOn(s.text), held = store->GetInt(s.key);
        if (shown != held)
            Fault(std::string("the menu shows ") + std::to_string(shown) + " " + s.key + ", the store holds " +
                  std::to_string(held));
    }
    Seen("menu " + TextOf("showcoin") + " coins, " + TextOf("showkey") + " keys");
}

void Walk::Look(const std::string& step) {
    if (!options_.look) return;
    if (std::string fault = options_.look(step); !fault.empty()) Fault("the picture: " + fault);
}

bool Walk::CrashAndRevive(const std::string& name, int price) {
    Store& store = *engine_.store();
    Step(name);
    ClearTrackAhead();
    PlaceTrain(track::kLaneMiddle, 14);
    int lastScore = NumberOn("cointxt");
    if (!Until([&] { if (Live()) lastScore = NumberOn("cointxt"); return !Live(); }, 6))
        return Fault("the runner never reached the train"), false;
    const int keysBefore = store.GetInt("key");
    if (!Until([&] { return ButtonShown("btnusekeys"); }, 1.5f))
        Fault("the revive offer did not show with " + std::to_string(keysBefore) + " keys");
    ExpectScreen("offer");
    if (NumberOn("yourkeyneed") != price)
        Fault("the offer asks " + TextOf("yourkeyneed") + " keys, not " + std::to_string(price));
    Seen("score at the crash " + std::to_string(lastScore));
    Look(name);

    Step("revive after the " + name);
    if (!TapButton("btnusekeys")) return false;
    int previous = lastScore, worstJump = 0, worstDrop = 0;
    for (float t = 0; t < 3.0f; t += Frame()) {
        const int now = NumberOn("cointxt");
        worstJump = std::max(worstJump, now - previous);
        worstDrop = std::max(worstDrop, previous - now);
        previous = now;
    }
    Seen("score " + std::to_string(lastScore) + " -> " + std::to_string(previous));
    if (worstDrop > 0) Fault("the score dropped by " + std::to_string(worstDrop) + " at the revive");
    // A frame at 20 fps runs under two units even at the top pace: a few points.
    if (worstJump > 20) Fault("the score jumped by " + std::to_string(worstJump) + " in one frame at the revive");
    if (store.GetInt("key") != keysBefore - price)
        Fault("the revive took " + std::to_string(keysBefore - store.GetInt("key")) + " keys, not " + std::to_string(price));
    if (!Live()) Fault("the run is not live after the revive");
    ExpectScreen("run");
    ExpectWorldDrawn(true);
    Look("revive");
    return true;
}

WalkReport Walk::Run() {
    Store& store = *engine_.store();

    Step("menu");
    if (!Until([&] { return ButtonShown("btnplay") && PanelShown("panelmain"); }, 12)) {
        Fault("the menu never showed");
        return report_;
    }
    Seconds(0.5f);
    ExpectScreen("menu");
    ExpectMenuShowsStore();
    if (!RunnerOnScreen()) Fault("the runner standing on the menu is not on screen");
    // Arrow keys steer runs; on the menu they press nothing.
    for (DeviceKey arrow : {DeviceKey::Left, DeviceKey::Right, DeviceKey::Up, DeviceKey::Down}) Key(arrow);
    Seconds(0.5f);
    ExpectScreen("menu");
    Look("menu");

    Step("run");
    const int coinsBeforeRun = store.GetInt("coin");
    TapButton("btnplay");
    if (!Until([&] { return Live(); }, 5)) return Fault("the run never went live"), report_;
    Seconds(1.0f);
    ExpectScreen("run");
    ExpectWorldDrawn(true);
    Look("run");

    // Straight into a train while the guard is still close from the start.
    if (!CrashAndRevive("early crash", 1)) return report_;

    Step("background");
    // The walk lays its own obstacles; what stays is the world every later step must show.
    ClearTrackAhead();
    firstRunDrawn_ = Drawn().meshesDrawn;
    Background(true);
    Seconds(0.5f);
    if (!PanelShown("panelpause") || engine_.time().timeScale != 0) Fault("the background did not pause the run");
    Background(false);
    Seconds(1.0f);
    if (!PanelShown("panelpause")) Fault("back from the background, the run went on without the player");
    TapButton("btncontinue");
    if (!Until([&] { return !PanelShown("panelpause") && engine_.time().timeScale > 0; }, 6))
        Fault("continue did not resume the run");
    ExpectScreen("run");

    Step("stumble");
    // The run-start chase keeps the guard close; a stumble is a stumble once he has fallen back.
    if (!Until([&] { ClearTrackAhead(); return veldemty::die == 0 && Live(); }, 25))
        Fault("the guard never fell back");
    ClearTrackAhead();
    engine_.scene().Instantiate(*Makesupway::makemap->makeemtyshipdie1,
                                Vec3{track::kLaneLeft, track::kTrainPlacedY, RunnerAt().z + track::kTrainHalfLength - 1});
    SwipeStroke(StrokeDirection::Left);
    // The side hit throws the runner back onto its lane and brings the guard up behind.
    int strikes = 0;
    float closest = 1e9f;
    for (float t = 0; t < 1.2f; t += Frame()) {
        strikes = std::max(strikes, veldemty::die);
        if (veldemty* guard = veldemty::emtyplayer.get()) closest = std::min(closest, RunnerAt().z - guard->transform().position().z);
    }
    if (!Live()) Fault("a side hit ended the run");
    if (strikes != 1) Fault("the stumble was not counted: strikes " + std::to_string(strikes));
    if (std::fabs(RunnerAt().x - track::kLaneMiddle) > 0.01f) Fault("the runner did not bounce back onto its lane");
    if (closest > 3) Fault("the guard did not come up behind: " + std::to_string(closest) + " units away at the closest");
    ExpectWorldDrawn(true);

    if (!CrashAndRevive("stumble, crash", 2)) return report_;
    Step("last crash");
    ClearTrackAhead();
    PlaceTrain(RunnerAt().x, 14);
    if (!Until([&] { return !Live(); }, 8)) return Fault("no second crash"), report_;
    const int hudCoins = NumberOn("coinmain");
    if (!Until([&] { return ButtonShown("btnusekeys"); }, 1.5f)) Fault("the second offer did not show");
    // The offer runs out untouched: the new-best stage or the results follow.
    if (!Until([&] { return ButtonShown("btntabtabcontinued") || ButtonShown("Playagainshowhide"); }, 10))
        return Fault("neither the results nor the new best came"), report_;

    Step("results");
    if (ButtonShown("btntabtabcontinued")) {
        ExpectScreen("best");
        Look("new best");
        TapButton("btntabtabcontinued");
    }
    if (!Until([&] { return ButtonShown("Playagainshowhide"); }, 6)) return Fault("no PLAY AGAIN"), report_;
    ExpectScreen("results");
    // The count-up ends on what the run banked, which is what the HUD showed.
    const int banked = store.GetInt("coin") - coinsBeforeRun;
    Until([&] { return NumberOn("yourcoinnow") == hudCoins; }, 4);
    Seconds(0.5f);
    const int counted = NumberOn("yourcoinnow");
    Seen("coins: HUD " + std::to_string(hudCoins) + ", results " + std::to_string(counted) + ", banked " +
         std::to_string(banked));
    if (counted != hudCoins || banked != hudCoins)
        Fault("the coins differ: HUD " + std::to_string(hudCoins) + ", results " + std::to_string(counted) +
              ", banked " + std::to_string(banked));
    Look("results");

    Step("play again");
    TapButton("Playagainshowhide");
    if (!Until([&] { return Live() && !PanelShown("panellost"); }, 4)) return Fault("PLAY AGAIN did not start a run"), report_;
    Seconds(2.5f);  // the camera swings round from ahead of the runner to behind it
    ExpectScreen("run");
    ExpectWorldDrawn(true);
    Look("play again");

    Step("home");
    ClearTrackAhead();
    PlaceTrain(RunnerAt().x, 14);
    if (!Until([&] { return !Live(); }, 8)) return Fault("no crash before HOME"), report_;
    if (!Until([&] { return ButtonShown("btnhomeinpanellost"); }, 14)) {
        if (ButtonShown("btntabtabcontinued")) TapButton("btntabtabcontinued");
        if (!Until([&] { return ButtonShown("btnhomeinpanellost"); }, 6)) return Fault("no HOME on the results"), report_;
    }
    TapButton("btnhomeinpanellost");
    if (!Until([&] { return ButtonShown("btnplay") && PanelShown("panelmain"); }, 12)) {
        std::string shown;
        for (const std::string& p : Panels()) shown += p + " ";
        std::string buttons;
        for (const char* b : {"btnplay", "btnhomeinpanellost", "Playagainshowhide", "btntabtabcontinued"}) if (ButtonShown(b)) buttons += std::string(b) + " ";
        return Fault("HOME did not reach the menu; shown: " + shown + "; buttons: " + buttons), report_;
    }
    Seconds(0.5f);
    ExpectScreen("menu");
    ExpectMenuShowsStore();
    if (!RunnerOnScreen()) Fault("the runner standing on the menu is not on screen");

    Step("shop");
    TapButton("btnopenshopinthemain");
    Seconds(0.5f);
    ExpectScreen("shop");
    const int coinsBeforeShop = store.GetInt("coin");
    TapButton("BuyitemJetpack");
    Seconds(0.3f);
    if (store.GetInt("coin") >= coinsBeforeShop) Fault("the jetpack upgrade was not bought");
    if (NumberOn("txtcoininshop") != store.GetInt("coin"))
        Fault("the shop shows " + TextOf("txtcoininshop") + " coins, the store holds " + std::to_string(store.GetInt("coin")));
    Look("shop");
    TapButton("btncloseshop");
    Seconds(0.5f);
    ExpectScreen("menu");
    ExpectMenuShowsStore();
    if (!RunnerOnScreen()) Fault("after the shop, the runner standing on the menu is not on screen");
    Look("menu after the shop");

    Step("characters");
    TapButton("btnopenbuyshop");
    Seconds(1.0f);
    ExpectScreen("characters");
    TapButton("nvgau");
    Seconds(1.0f);  // the strip brings the tapped picture to the middle
    TapButton("btnbuyshopaction");  // buy
    Seconds(0.3f);
    if (store.GetInt("nvgau") != 1) Fault("the character was not bought");
    TapButton("btnbuyshopaction");  // and wear
    Seconds(0.3f);
    if (store.GetString("nowcharacter") != "nvgau")
        Fault("the bought character is not selected: " + store.GetString("nowcharacter"));
    Look("characters");
    Key(DeviceKey::Escape);  // backs out to the menu
    Seconds(1.0f);
    ExpectScreen("menu");
    ExpectMenuShowsStore();
    if (!RunnerOnScreen()) Fault("after the characters screen, the runner standing on the menu is not on screen");
    Look("menu after the characters");

    Step("play");
    Key(DeviceKey::Enter);  // presses PLAY
    if (!Until([&] { return Live(); }, 5)) return Fault("Enter on the menu did not start a run"), report_;
    Seconds(1.0f);
    ExpectScreen("run");
    ExpectWorldDrawn(true);
    Look("last run");
    report_.finished = true;
    return report_;
}

}  // namespace

bool WalkReport::ok() const {
    if (!finished) return false;
    for (const WalkStep& s : steps)
        if (!s.faults.empty()) return false;
    return true;
}

std::string WalkReport::Summary() const {
    std::ostringstream out;
    for (const WalkStep& s : steps) {
        out << (s.faults.empty() ? "ok   " : "FAIL ") << s.name << (s.seen.empty() ? "" : ": " + s.seen) << '\n';
        for (const std::string& f : s.faults) out << "       " << f << '\n';
    }
    if (!finished) out << "the walk stopped before its end\n";
    return out.str();
}

WalkReport WalkTheLoop(Engine& engine, const WalkOptions& options) { return Walk(engine, options).Run(); }

}  // namespace sb
