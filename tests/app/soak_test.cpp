// The soak's judges: which debug log lines are faults (as the engine really writes them), when
// the scene counts as growing run over run, and a short soak's figures and its store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/soak.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace sb {
namespace {

constexpr float kFrame = 1.0f / 60;

// Stands in for game code that holds on to a removed object. The two flags pick the failure: a
// plain update hits the removed target, a routine hits it, or the update throws something
// unrelated.
class UsesGone : public Behaviour {
public:
    Ref<GameObject> target;
    bool throwOther = false;
    bool inRoutine = false;
    void Start() override {
        // The flags are set after AddComponent has returned, so the routine case relies on Start
        // running later, in the first frame.
        if (inRoutine) StartRoutine(Touch());
    }
    void Update() override {
        // Tested first, so in this case the target is not reached and the only failure is the
        // runtime_error.
        if (throwOther) throw std::runtime_error("bad value");
        // Skipped in the routine case, because a line logged from here would let that case pass
        // without the routine having failed at all.
        if (!inRoutine) target->SetActive(true);
    }
    Routine Touch() {
        // Suspending first moves the failure out of Start and into a resumed routine. The wait is
        // shorter than one frame of about 0.0167 s, so four frames are enough to get past it.
        co_await Wait(0.01f);
        target->SetActive(true);
    }
};

// The lines the engine writes when a handler or a routine hits a removed object or fails.
std::vector<std::string> EngineLines(bool inRoutine, bool throwOther) {
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it must be put back before this
    // function returns. Each view is copied into a string of its own.
    LogSink previous = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
    {
        // The inner scope ends the engine while the sink is still in place, so lines written
        // during teardown are caught and judged too.
        Engine engine;
        GameObject& gone = engine.scene().CreateObject("gone");
        UsesGone& user = engine.scene().CreateObject("user").AddComponent<UsesGone>();
        user.target = gone;
        user.inRoutine = inRoutine;
        user.throwOther = throwOther;
        // Removed before the first frame, so the target is already gone when the first handler
        // runs.
        engine.scene().Destroy(gone);
        for (int i = 0; i < 4; ++i) engine.Frame(kFrame);
    }
    SetLogSink(std::move(previous));
    return lines;
}

TEST(Soak, TheEnginesOwnLinesOfAMissingReferenceOrAnErrorAreFaults) {
    struct Case {
        const char* what;
        bool inRoutine, throwOther;
        LogLineKind kind;
    };
    const Case cases[] = {
        {"a handler hits a removed object", false, false, LogLineKind::MissingReference},
        {"a routine hits a removed object", true, false, LogLineKind::MissingReference},
        {"a handler throws", false, true, LogLineKind::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = EngineLines(c.inRoutine, c.throwOther);
        // With no lines at all, the loop below would pass without checking anything.
        ASSERT_FALSE(lines.empty());
        for (const std::string& l : lines) EXPECT_EQ(ClassifyLogLine(l), c.kind) << l;
    }
    EXPECT_EQ(ClassifyLogLine("store: moved progress from the old place to x"), LogLineKind::Other);
    EXPECT_EQ(ClassifyLogLine("ads: ShowInterstitial"), LogLineKind::Other);
}

// The rows fix where growth begins. Four more objects each run is tolerated and five is not. The
// single jump of 44 averages over 7 a run across its six values and still passes, so a plain mean
// cannot be the judge. Four values are too few for a verdict, however large they are.
TEST(Soak, TheSceneGrowsWhenRunsPlayedAgainStartBiggerAndBigger) {
    struct Case {
        const char* what;
        std::vector<long> growth;
        bool grows;
    };
    const Case cases[] = {
        {"steady, give or take", {4, -4, 8, -8, 0, 4, -4}, false},
        {"a first new best's confetti, once", {0, 44, 4, -4, 0, 0}, false},
        {"four a run, within the spread", {4, 4, 4, 4, 4, 4}, false},
        {"five a run", {5, 5, 5, 5, 5, 5}, true},
        {"an object left every second", {24, 31, 18, 40, 22, 27}, true},
        {"too few runs played again to tell", {50, 50, 50, 50}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(!ObjectGrowthFault(c.growth).empty(), c.grows) << c.what;
}

TEST(Soak, AShortSoakPlaysRunsChecksTheStoreAndLeavesItReadable) {
    std::string pattern = (std::filesystem::temp_directory_path() / "switchback-soak-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string and
    // holds the real directory name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    SoakOptions o;
    o.minutes = 2;
    o.seed = 5;
    o.storePath = (dir / "progress.db").string();
    const SoakReport r = RunSoak(o);
    EXPECT_TRUE(r.faults.empty()) << SoakReportJson(r);
    EXPECT_GE(r.gameSeconds, 120);
    // Two minutes are 120 s of game time. The upper bound leaves the soak under 5 s to come to an
    // end.
    EXPECT_LT(r.gameSeconds, 125);
    EXPECT_GE(r.runs, 1);
    EXPECT_GE(r.deaths, 1);
    EXPECT_GE(r.storeChecks, 4) << "every 30 s of game time";
    EXPECT_GT(r.peakObjects, 0u);
    EXPECT_FALSE(r.buttonsPressed.empty());
    StoreOpenResult opened = Store::Open(o.storePath);
    EXPECT_EQ(opened.status, StoreOpenStatus::Opened);
    EXPECT_EQ(opened.store->GetInt("hd"), 1) << "the first run was played to its end";
    // Closes the store before its directory is deleted.
    opened.store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Each fault planted in a soak's game is found and fails the soak.
TEST(Soak, PlantedFaultsFailTheSoak) {
    struct Case {
        const char* what;
        double minutes;
        uint64_t seed;  // the litter wants a player who often plays again
        std::function<void(Engine&, double, const std::string&)> plant;
        const char* fault;
    };
    const Case cases[] = {
        {"the runner's object is removed mid-game", 1, 3,
         [](Engine& e, double t, const std::string&) {
             if (t > 20)
                 if (GameObject* runner = e.scene().FindWithTag("Player")) e.scene().Destroy(*runner);
         },
         "log lines of a missing reference"},
        {"an object is left behind every second", 12, 9,
         [](Engine& e, double, const std::string&) {
             if (e.time().frameCount % 60 == 0) e.scene().CreateObject("litter");
         },
         "the scene grows run over run"},
        // Again every frame: once, the game's next saves may write every page of so small
        // a file afresh and mend it before anyone looks.
        {"the progress file is overwritten with rubbish", 1, 3,
         [](Engine&, double t, const std::string& path) {
             if (t >= 40) std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
         },
         "the saved progress did not open as it was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pattern = (std::filesystem::temp_directory_path() / "switchback-soak-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        SoakOptions o;
        o.minutes = c.minutes;
        o.seed = c.seed;
        o.storePath = pattern + "/progress.db";
        o.afterFrame = [&c, &o](Engine& e, double t) { c.plant(e, t, o.storePath); };
        const SoakReport r = RunSoak(o);
        bool found = false;
        for (const std::string& f : r.faults) found = found || f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << SoakReportJson(r);
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
    }
}

// The player who goes for what the track offers meets every kind of power-up and burst
// that the benchmark of whole games times, and every engine frame goes through its step.
TEST(Soak, APlayerWhoGoesForPowerUpsTakesThemAndTheFramesGoThroughItsStep) {
    SoakOptions o;
    o.minutes = 6;
    o.seed = 7;
    o.goesForPowerUps = true;
    long long stepped = 0;
    int saves = 0;
    o.frameStep = [&stepped](Engine& e, float seconds) {
        ++stepped;
        e.Frame(seconds);
    };
    o.onSaved = [&saves] { ++saves; };
    const SoakReport r = RunSoak(o);
    EXPECT_EQ(stepped, r.frames);
    EXPECT_GE(saves, 1);
    EXPECT_GE(r.runs, 1);
    const struct {
        const char* what;
        int count;
    } taken[] = {
        {"head starts (long jetpacks)", r.powerUps[int(SoakPowerUp::LongJetpack)]},
        {"boards", r.powerUps[int(SoakPowerUp::Hoverboard)]},
        {"track pickups", r.powerUps[int(SoakPowerUp::Magnet)] + r.powerUps[int(SoakPowerUp::DoubleCoins)] +
                              r.powerUps[int(SoakPowerUp::Sneakers)] + r.powerUps[int(SoakPowerUp::Jetpack)]},
        {"bursts", r.bursts},
    };
    for (const auto& t : taken) EXPECT_GE(t.count, 1) << t.what << "\n" << SoakReportJson(r);
}

TEST(Soak, TheSameSeedPlaysTheSameSoak) {
    SoakOptions o;
    o.minutes = 1;
    o.seed = 9;
    const SoakReport a = RunSoak(o), b = RunSoak(o);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.runs, b.runs);
    EXPECT_EQ(a.deaths, b.deaths);
    // Compares the whole list, so two soaks with equal totals but different scenes at a run's
    // start still fail.
    EXPECT_EQ(a.runStartObjects, b.runStartObjects);
}

}  // namespace
}  // namespace sb
