// The soak's judges: which debug log lines are faults (as the engine really writes them), when
// the scene counts as growing run over run, and a short soak's figures and its store.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/soak.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/store.h"

namespace sb {
namespace {

constexpr float kFrame = 1.0f / 60;

class UsesGone : public Behaviour {
public:
    Ref<GameObject> target;
    bool throwOther = false;
    bool inRoutine = false;
    void Start() override {
        if (inRoutine) StartRoutine(Touch());
    }
    void Update() override {
        if (throwOther) throw std::runtime_error("bad value");
        if (!inRoutine) target->SetActive(true);
    }
    Routine Touch() {
        co_await Wait(0.01f);
        target->SetActive(true);
    }
};

// The lines the engine writes when a handler or a routine hits a removed object or fails.
std::vector<std::string> EngineLines(bool inRoutine, bool throwOther) {
    std::vector<std::string> lines;
    LogSink previous = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
    {
        Engine engine;
        GameObject& gone = engine.scene().CreateObject("gone");
        UsesGone& user = engine.scene().CreateObject("user").AddComponent<UsesGone>();
        user.target = gone;
        user.inRoutine = inRoutine;
        user.throwOther = throwOther;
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
        ASSERT_FALSE(lines.empty());
        for (const std::string& l : lines) EXPECT_EQ(ClassifyLogLine(l), c.kind) << l;
    }
    EXPECT_EQ(ClassifyLogLine("store: moved progress from the old place to x"), LogLineKind::Other);
    EXPECT_EQ(ClassifyLogLine("ads: ShowInterstitial"), LogLineKind::Other);
}

TEST(Soak, TheSceneGrowsWhenLateRunsStartBiggerThanEarlyOnes) {
    struct Case {
        const char* what;
        std::vector<size_t> counts;
        bool grows;
    };
    const Case cases[] = {
        {"steady", {2500, 2400, 2410, 2400, 2405, 2400, 2410, 2400, 2408, 2400}, false},
        {"the tutorial's first run is left out", {9000, 2400, 2410, 2400, 2405, 2400, 2410}, false},
        {"within a tenth", {2400, 2400, 2400, 2400, 2400, 2400, 2600, 2640}, false},
        {"growing a little every run", {2400, 2400, 2500, 2600, 2700, 2800, 2900, 3000, 3100, 3200}, true},
        {"a jump at the end", {2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 4000}, true},
        {"too few runs to tell", {2400, 2400, 2400, 2400, 5000, 9000}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(!ObjectGrowthFault(c.counts).empty(), c.grows) << c.what;
}

TEST(Soak, AShortSoakPlaysRunsChecksTheStoreAndLeavesItReadable) {
    std::string pattern = (std::filesystem::temp_directory_path() / "switchback-soak-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    SoakOptions o;
    o.minutes = 2;
    o.seed = 5;
    o.storePath = (dir / "progress.db").string();
    const SoakReport r = RunSoak(o);
    EXPECT_TRUE(r.faults.empty()) << SoakReportJson(r);
    EXPECT_GE(r.gameSeconds, 120);
    EXPECT_LT(r.gameSeconds, 125);
    EXPECT_GE(r.runs, 1);
    EXPECT_GE(r.deaths, 1);
    EXPECT_GE(r.storeChecks, 4) << "every 30 s of game time";
    EXPECT_GT(r.peakObjects, 0u);
    EXPECT_FALSE(r.buttonsPressed.empty());
    StoreOpenResult opened = Store::Open(o.storePath);
    EXPECT_EQ(opened.status, StoreOpenStatus::Opened);
    EXPECT_EQ(opened.store->GetInt("hd"), 1) << "the first run was played to its end";
    opened.store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(Soak, TheSameSeedPlaysTheSameSoak) {
    SoakOptions o;
    o.minutes = 1;
    o.seed = 9;
    const SoakReport a = RunSoak(o), b = RunSoak(o);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.runs, b.runs);
    EXPECT_EQ(a.deaths, b.deaths);
    EXPECT_EQ(a.runStartObjects, b.runStartObjects);
}

}  // namespace
}  // namespace sb
