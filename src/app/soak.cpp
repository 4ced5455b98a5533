#include "app/soak.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>

#include "app/dump.h"
#include "app/json.h"
#include "app/script.h"
#include "economy/Slideraxspeed.h"
#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "runner/run_rules.h"
#include "scene/game_scene.h"
#include "track/track_measures.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

constexpr double kStoreCheckSeconds = 30;
// Game time without a run going live or ending: the player is stuck somewhere.
constexpr double kStuckSeconds = 600;
// A player who has used up the keys buys a few more between runs.
constexpr int kKeysBought = 30;
constexpr size_t kFaultLinesKept = 8;
// Two run starts of one scene may differ by a group of four objects (what the track has laid
// at that moment), and a first new best makes its confetti once; neither is growth.
constexpr long kRunStartSpread = 4;
// The power-up seeker looks this far ahead, and keeps this many boards and head starts.
constexpr float kSeekAhead = 60;
constexpr int kStockKept = 3;
constexpr const char* kPowerUpTags[] = {"bay", "baycao", "iteamgiay", "namcham", "x2coin", "van", "hopqua"};

// Every shown button is a choice, but a player seldom quits and mostly plays again.
double ButtonWeight(std::string_view name) {
    // Weights are relative to the other buttons shown. With these two and one plain button the sum
    // is 7.1, so quitting is chosen about 1.4% of the time and playing again about 85%.
    if (name == "btnexit") return 0.1;
    if (name == "Playagainshowhide") return 6;
    return 1;
}

bool Contains(std::string_view line, std::string_view piece) { return line.find(piece) != std::string_view::npos; }

// The whole game as one process runs it; the fakes record the ad and web calls, so
// nothing is shown and nothing leaves the machine.
struct SoakGame {
    // The engine is handed plain pointers to the store and the services, so both are declared
    // before it: members are destroyed in reverse order, the engine first.
    std::unique_ptr<Store> store;
    std::unique_ptr<RecordingServices> services;
    std::unique_ptr<SharedFieldTable> fields;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Automation> automation;

    void Start(const std::string& path, const SoakOptions& o, uint64_t seed) {
        const ScreenSize screen = o.screen;
        store = OpenStoreOrMemory(path);
        if (o.onSaved) store->SetSavedListener(o.onSaved);
        services = MakeRecordingServices();
        fields = std::make_unique<SharedFieldTable>();
        engine = std::make_unique<Engine>();
        engine->SetStore(store.get());
        engine->SetServices(services.get());
        engine->screen() = screen;
        engine->random().Seed(seed);
        RegisterGameContent(*engine, *fields);
        engine->LoadScene(kGameSceneName);
        automation = std::make_unique<Automation>(*engine, *fields);
        if (o.frameStep) automation->SetFrameStep(o.frameStep);
    }
    // As a process ends: components save on the way out, and the next start sees the
    // shared fields as a fresh process would.
    void Stop() {
        automation.reset();
        engine.reset();
        store.reset();
        if (fields) fields->ResetAll();
        fields.reset();
        services.reset();
    }
};

class SoakPlayer {
public:
    // The player's choices come from a generator of its own, so they take no numbers from the
    // engine's sequence although both begin with the same seed.
    SoakPlayer(const SoakOptions& o, const std::string& path, SoakReport& r)
        : options_(o), path_(path), report_(r), rng_(o.seed) {}

    void Play() {
        game_.Start(path_, options_, options_.seed);
        const double limit = options_.minutes * 60;
        // Game time stands still only while paused; a frame budget catches a stuck pace.
        const long long frameBudget = (long long)(limit * 60 * 8) + 60 * 60;
        while (played_ + Time() < limit) {
            if (report_.frames >= frameBudget) {
                report_.faults.push_back("game time stood still: " + std::to_string(report_.frames) + " frames for " +
                                         std::to_string(played_ + Time()) + " s");
                break;
            }
            Act();
            if (game_.engine->quitRequested()) Restart();
            if (played_ + Time() - lastProgress_ > kStuckSeconds) {
                report_.faults.push_back("no run went live or ended for " + std::to_string(int(kStuckSeconds)) +
                                         " s of game time at " + std::to_string(int(played_ + Time())) + " s");
                break;
            }
        }
        CheckStore();
        report_.gameSeconds = played_ + Time();
        game_.Stop();
        CheckStore();
    }

private:
    // Valid only between Start and Stop, for it reads the engine unchecked.
    double Time() const { return game_.engine->time().time; }
    // Both ends are included, and lo must not exceed hi.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // One thing a player does, then a pause of a few frames.
    void Act() {
        Automation& a = *game_.automation;
        const ScreenSize s = game_.engine->screen();
        const bool live = Playermuving::isplay && game_.engine->time().timeScale > 0;
        static const char* const kDirections[] = {"left", "right", "up", "down"};
        const int roll = Uniform(0, 99);
        if (live && options_.goesForPowerUps && (Dodge() || GoForPowerUp(roll) || roll < 95)) {
            Frames(Uniform(3, 10));
        } else if (live) {
            if (roll < 80) a.Swipe(kDirections[Uniform(0, 3)]);
            else if (roll < 85) a.DoubleTap();
            else if (roll < 90) a.Tap(RandomPoint(s));
            else if (roll < 91) PressAny();
            Frames(Uniform(4, 45));
        } else {
            if (roll < 60) PressAny();
            else if (roll < 75) a.Tap(RandomPoint(s));
            else if (roll < 85) a.Swipe(kDirections[Uniform(0, 3)]);
            Frames(Uniform(5, 100));
        }
        if (!Playermuving::isplay) BuyKeys();
    }

    static int LaneOf(float x) {
        return int(std::find(std::begin(track::kLaneX), std::end(track::kLaneX), NearestLane(x)) - std::begin(track::kLaneX));
    }

    static bool IsBarrier(const GameObject& face) {
        const Transform* root = face.transform().parent();
        return root && root->gameObject().name.starts_with("thanhchan");
    }

    // The nearest face ahead that ends a run, in `lane`, at the runner's height (a barrier's
    // or one no jump or roll passes); null if none.
    const GameObject* FaceAhead(int lane, Vec3 at, float within, float behind, bool barrier) {
        const GameObject* nearest = nullptr;
        float nearestZ = within;
        for (GameObject* face : game_.engine->scene().FindAllWithTag("die")) {
            const Vec3 p = face->transform().position();
            const float ahead = p.z - at.z;
            if (ahead > behind && ahead < nearestZ && LaneOf(p.x) == lane && p.y > at.y - 1.5f && p.y < at.y + 2.5f &&
                IsBarrier(*face) == barrier)
                nearest = face, nearestZ = ahead;
        }
        return nearest;
    }

    // How far the runner may go in `lane` before a face that ends the run: a lane beside it
    // counts what stands level with the runner too (a car it would hit from the side).
    float ClearAhead(int lane, Vec3 at, bool beside) {
        const float within = 40;
        const GameObject* face = FaceAhead(lane, at, within, beside ? -9 : -1, false);
        return face ? face->transform().position().z - at.z : within;
    }

    // A glance ahead as a player's: a face coming in the runner's lane is met by a lane
    // change to the clearest lane beside it, a barrier by a jump over a low bar or a roll
    // under a high one.
    bool Dodge() {
        if (!Playermuving::player) return false;
        const Vec3 at = Playermuving::player->transform().position();
        const int lane = LaneOf(at.x);
        const float here = ClearAhead(lane, at, false);
        if (here >= 22) return JumpOrRoll(lane, at);
        int best = lane;
        float bestClear = here;
        for (int side : {-1, 1}) {
            const int other = lane + side;
            if (other < 0 || other > 2) continue;
            if (const float clear = ClearAhead(other, at, true); clear > bestClear + 4) best = other, bestClear = clear;
        }
        if (best != lane) {
            // A right swipe moves toward +x.
            game_.automation->Swipe(best > lane ? "right" : "left");
            return true;
        }
        return JumpOrRoll(lane, at);
    }

    bool JumpOrRoll(int lane, Vec3 at) {
        const GameObject* bar = FaceAhead(lane, at, 9, 1, true);
        if (!bar) return false;
        game_.automation->Swipe(bar->transform().position().y < at.y ? "up" : "down");
        return true;
    }

    template <size_t N>
    const GameObject* NearestAhead(const char* const (&tags)[N], Vec3 at) {
        const GameObject* nearest = nullptr;
        float nearestZ = kSeekAhead;
        for (const char* tag : tags)
            for (GameObject* item : game_.engine->scene().FindAllWithTag(tag)) {
                const float ahead = item->transform().position().z - at.z;
                if (ahead > 2 && ahead < nearestZ) nearest = item, nearestZ = ahead;
            }
        return nearest;
    }

    // Takes the head start when offered, presses a full gauge, or steers one lane toward the
    // nearest power-up ahead, else the nearest coin; false when there is nothing to go for and
    // the player acts at random.
    bool GoForPowerUp(int roll) {
        if (UImanager* flow = UImanager::uimanager.get(); flow && flow->btnitemfly && flow->btnitemfly->isActiveAndEnabled() &&
                                                          flow->btnitemfly->interactable) {
            if (game_.engine->PressButton(flow->btnitemfly->gameObject())) report_.buttonsPressed.insert(flow->btnitemfly->gameObject().name);
            Frames(1);
            return true;
        }
        Slideraxspeed* gauge = Slideraxspeed::instance.get();
        if (gauge && gauge->gauge() >= 1 && !Slideraxspeed::IntheuseingItem && gauge->gameObject().activeInHierarchy()) {
            game_.engine->PressButton(gauge->gameObject());
            Frames(1);
            return true;
        }
        if (roll >= 70 || !Playermuving::player) return false;
        const Vec3 at = Playermuving::player->transform().position();
        const GameObject* nearest = NearestAhead(kPowerUpTags, at);
        if (!nearest) {
            static const char* const kCoin[] = {"coin"};
            nearest = NearestAhead(kCoin, at);
        }
        if (!nearest) return false;
        const int lane = LaneOf(nearest->transform().position().x), current = LaneOf(at.x);
        if (lane != current && ClearAhead(lane, at, true) < 25) return false;
        if (lane > current) game_.automation->Swipe("right");
        else if (lane < current) game_.automation->Swipe("left");
        else if (nearest->transform().position().y > at.y + 1.5f) game_.automation->Swipe("up");
        else return false;
        return true;
    }

    Vec2 RandomPoint(ScreenSize s) {
        // Aims at pixel centres: a width of 720 gives x from 0.5 to 719.5, never on or over the
        // edge. Width and height must be at least 1.
        return {float(Uniform(0, s.width - 1)) + 0.5f, float(Uniform(0, s.height - 1)) + 0.5f};
    }

    void PressAny() {
        std::vector<GameObject*> buttons = ShownButtons(*game_.engine);
        if (buttons.empty()) return;
        std::vector<double> weights;
        for (GameObject* b : buttons) weights.push_back(ButtonWeight(b->name));
        GameObject* b = buttons[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng_)];
        const std::string name = b->name;
        if (game_.engine->PressButton(*b)) report_.buttonsPressed.insert(name);
        Frames(1);
    }

    void BuyKeys() {
        managerdata* data = managerdata::manager.get();
        StockBoardsAndHeadStarts();
        if (!data || data->getkey() >= 3 || !game_.store->HasKey("hd")) return;
        data->WriteKey("key", std::to_string(kKeysBought));
    }

    void StockBoardsAndHeadStarts() {
        managerdata* data = managerdata::manager.get();
        if (!data || !options_.goesForPowerUps) return;
        if (data->getvan() < 1) data->WriteKey("van", std::to_string(kStockKept));
        if (data->GetFly() < 1) data->WriteKey("fly", std::to_string(kStockKept));
    }

    void Frames(int n) {
        // The quit is tested before each frame, so a request made by a press or a swipe stops the
        // wait before its first step.
        for (int i = 0; i < n && !game_.engine->quitRequested(); ++i) {
            game_.automation->RunFrames(1);
            // Strokes and taps run their own frames; the engine counts them all.
            report_.frames = framesBefore_ + (long long)game_.engine->time().frameCount;
            // Runs before Watch, so whatever the callback changes is seen in the same frame.
            if (options_.afterFrame) options_.afterFrame(*game_.engine, played_ + Time());
            Watch();
        }
    }

    // What changed this frame: a run going live, a game over, a revive; the object count;
    // the store at its intervals.
    void Watch() {
        const size_t objects = game_.engine->scene().objectCount();
        report_.peakObjects = std::max(report_.peakObjects, objects);
        const bool live = Playermuving::isplay;
        const int deaths = UImanager::uimanager ? UImanager::uimanager->checkthedie : 0;
        if (deaths > lastDeaths_) {
            report_.deaths += deaths - lastDeaths_;
            lastProgress_ = played_ + Time();
        }
        if (live && !wasLive_) {
            if (deaths == 0) {
                ++report_.runs;
                report_.runStartObjects.push_back(objects);
                // Going home loads the scene anew, with a new flow controller.
                const UImanager* flow = UImanager::uimanager.get();
                const uint64_t scene = flow ? (uint64_t(flow->handleIndex()) << 32 | flow->handleGeneration()) : 0;
                if (scene != 0 && scene == lastRunScene_) report_.runToRunGrowth.push_back(long(objects) - long(lastRunObjects_));
                lastRunScene_ = scene;
                lastRunObjects_ = objects;
            } else {
                ++report_.revives;
            }
            lastProgress_ = played_ + Time();
        }
        lastDeaths_ = deaths;
        wasLive_ = live;
        WatchPowerUps();
        if (played_ + Time() >= nextStoreCheck_) {
            CheckStore();
            nextStoreCheck_ = played_ + Time() + kStoreCheckSeconds;
        }
    }

    // Each power-up, the burst, the shop and a scene built anew, counted as they start.
    void WatchPowerUps() {
        const bool now[] = {Manageritem::baycoin, Manageritem::hutcoin, Manageritem::giay, Manageritem::x2coin,
                            Manageritem::van, Manageritem::baylongcoin};
        for (int i = 0; i < int(SoakPowerUp::Count); ++i) {
            if (now[i] && !powerUpWas_[i]) ++report_.powerUps[i];
            powerUpWas_[i] = now[i];
        }
        if (Slideraxspeed::IntheuseingItem && !burstWas_) ++report_.bursts;
        burstWas_ = Slideraxspeed::IntheuseingItem;
        const UImanager* flow = UImanager::uimanager.get();
        const bool shop = flow && flow->shoppanel && flow->shoppanel->activeInHierarchy();
        if (shop && !shopWas_) ++report_.shopVisits;
        shopWas_ = shop;
        const uint64_t scene = flow ? (uint64_t(flow->handleIndex()) << 32 | flow->handleGeneration()) : 0;
        if (scene != 0 && scene != watchedScene_) {
            if (watchedScene_ != 0) ++report_.sceneLoads;
            watchedScene_ = scene;
        }
    }

    void Restart() {
        ++report_.restarts;
        played_ += Time();
        framesBefore_ += (long long)game_.engine->time().frameCount;
        game_.Stop();
        CheckStore();
        game_.Start(path_, options_, options_.seed + uint64_t(report_.restarts));
        wasLive_ = false;
        lastDeaths_ = 0;
        watchedScene_ = 0;
        nextStoreCheck_ = 0;
    }

    // Opens the progress file a second time, as another start of the game would, and reads
    // it: it must open as it is (in use, while the game holds it), and agree with the game's
    // own store on every saved key.
    void CheckStore() {
        ++report_.storeChecks;
        // Nothing runs between here and the comparison, so a store with nothing pending or
        // being written stays as it is on disk while it is read.
        Store* live = game_.store.get();
        const bool settled = live && !live->HasUnsavedChanges() && !live->IsSaving();
        StoreOpenResult opened = Store::Open(path_);
        const std::string at = " at " + std::to_string(int(played_ + (game_.engine ? Time() : 0))) + " s";
        if (opened.status != (game_.store ? StoreOpenStatus::InUse : StoreOpenStatus::Opened)) {
            report_.faults.push_back("the saved progress did not open as it was" + at + ": " + opened.message);
            return;
        }
        if (!settled) return;
        // A file in use is read, not checked: one that reads as nothing did not open either.
        if (opened.store->Keys().empty() && !live->Keys().empty()) {
            report_.faults.push_back("the saved progress did not open as it was" + at + ": it reads as empty");
            return;
        }
        for (const std::string& key : live->Keys()) {
            const bool same = live->IsString(key) ? opened.store->GetString(key) == live->GetString(key)
                                                  : opened.store->GetInt(key) == live->GetInt(key);
            if (!opened.store->HasKey(key) || !same) {
                report_.faults.push_back("the saved '" + key + "' reads otherwise than the game's" + at);
                return;
            }
        }
    }

    const SoakOptions& options_;
    const std::string& path_;
    SoakReport& report_;
    std::mt19937_64 rng_;
    SoakGame game_;
    double played_ = 0;  // game time of the sessions before this one
    long long framesBefore_ = 0;
    double lastProgress_ = 0, nextStoreCheck_ = 0;
    bool wasLive_ = false;
    int lastDeaths_ = 0;
    uint64_t lastRunScene_ = 0;
    uint64_t watchedScene_ = 0;
    bool powerUpWas_[int(SoakPowerUp::Count)] = {};
    bool burstWas_ = false, shopWas_ = false;
    size_t lastRunObjects_ = 0;
};

}  // namespace

// Matches fixed pieces of the log's wording, so a change to those messages must be made here too.
// A line that fits both groups counts as a missing reference.
LogLineKind ClassifyLogLine(std::string_view line) {
    if (Contains(line, "' stopped: ") || Contains(line, "ended by a missing reference")) return LogLineKind::MissingReference;
    if (Contains(line, "' failed: ") || Contains(line, "routine ended by an")) return LogLineKind::Error;
    return LogLineKind::Other;
}

std::string ObjectGrowthFault(const std::vector<long>& growth) {
    if (growth.size() < 5) return "";
    std::vector<long> sorted = growth;
    std::sort(sorted.begin(), sorted.end());
    // The median ignores a single jump: gains of 0, 0, 1, 2 and 90 give 1 and pass, while 5, 6, 6,
    // 7 and 8 give 6 and are reported. An even count takes the upper of the two middle values.
    const long median = sorted[sorted.size() / 2];
    if (median <= kRunStartSpread) return "";
    return "the scene grows run over run: " + std::to_string(median) + " objects more at the typical one of " +
           std::to_string(growth.size()) + " runs played again";
}

SoakReport RunSoak(const SoakOptions& options) {
    SoakReport report;
    const auto wallStart = std::chrono::steady_clock::now();
    std::filesystem::path folder;
    std::string path = options.storePath;
    if (path.empty()) {
        // mkdtemp writes the folder's real name over the six X characters, so it needs a buffer it
        // may change.
        std::string pattern = (std::filesystem::temp_directory_path() / "switchback-soak-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            report.faults.push_back("cannot make a temporary folder for the store");
            return report;
        }
        // Set only for a folder made here; the removal below relies on that to leave a caller's
        // own store alone.
        folder = pattern;
        path = (folder / "progress.db").string();
    }

    // The sink writes into this function's local report, so the previous one is put back before
    // returning.
    LogSink previous = SetLogSink([&report](std::string_view line) {
        ++report.logLines;
        const LogLineKind kind = ClassifyLogLine(line);
        if (kind == LogLineKind::MissingReference) ++report.missingReferenceLines;
        if (kind == LogLineKind::Error) ++report.errorLines;
        if (kind != LogLineKind::Other && report.faultLines.size() < kFaultLinesKept) report.faultLines.emplace_back(line);
    });
    {
        // The inner scope ends the player while the sink is still in place, so lines logged as the
        // game closes are counted too.
        SoakPlayer player(options, path, report);
        player.Play();
    }
    SetLogSink(previous);

    // However many lines were logged, each kind adds one fault, placed after those found during
    // play.
    if (report.missingReferenceLines > 0)
        report.faults.push_back(std::to_string(report.missingReferenceLines) + " log lines of a missing reference");
    if (report.errorLines > 0) report.faults.push_back(std::to_string(report.errorLines) + " log lines of an error");
    if (report.runs == 0) report.faults.push_back("no run was played");
    if (std::string growth = ObjectGrowthFault(report.runToRunGrowth); !growth.empty()) report.faults.push_back(growth);
    if (!folder.empty()) {
        // With an error code a failed removal does not throw, and the result stands.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

std::string SoakReportJson(const SoakReport& r) {
    JsonWriter j;
    j.BeginObject();
    j.Key("passed").Bool(r.faults.empty());
    j.Key("gameMinutes").Number(r.gameSeconds / 60);
    j.Key("wallSeconds").Number(r.wallSeconds);
    j.Key("frames").Int(r.frames);
    j.Key("runs").Int(r.runs);
    j.Key("deaths").Int(r.deaths);
    j.Key("revives").Int(r.revives);
    j.Key("restarts").Int(r.restarts);
    j.Key("storeChecks").Int(r.storeChecks);
    j.Key("bursts").Int(r.bursts);
    j.Key("sceneLoads").Int(r.sceneLoads);
    j.Key("shopVisits").Int(r.shopVisits);
    j.Key("powerUps").BeginObject();
    for (int i = 0; i < int(SoakPowerUp::Count); ++i) j.Key(kSoakPowerUpNames[i]).Int(r.powerUps[i]);
    j.EndObject();
    j.Key("peakObjects").Int((long long)r.peakObjects);
    j.Key("runStartObjects").BeginObject();
    if (!r.runStartObjects.empty()) {
        j.Key("first").Int((long long)r.runStartObjects.front());
        j.Key("last").Int((long long)r.runStartObjects.back());
        j.Key("max").Int((long long)*std::max_element(r.runStartObjects.begin(), r.runStartObjects.end()));
    }
    j.EndObject();
    long grown = 0;
    for (long g : r.runToRunGrowth) grown += g;
    j.Key("runsPlayedAgain").Int((long long)r.runToRunGrowth.size());
    j.Key("objectsGainedOverThem").Int(grown);
    j.Key("logLines").Int(r.logLines);
    j.Key("missingReferenceLines").Int(r.missingReferenceLines);
    j.Key("errorLines").Int(r.errorLines);
    j.Key("faultLines").BeginArray();
    for (const std::string& l : r.faultLines) j.String(l);
    j.EndArray();
    j.Key("buttonsPressed").BeginArray();
    for (const std::string& b : r.buttonsPressed) j.String(b);
    j.EndArray();
    j.Key("faults").BeginArray();
    for (const std::string& f : r.faults) j.String(f);
    j.EndArray();
    j.EndObject();
    return j.str();
}

}  // namespace sb
