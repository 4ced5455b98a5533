#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "daily/DailyRun.h"
#include "support/dump_reading.h"
#include "screens/gameover_fixture.h"

namespace sb {
namespace {

class DailyRunGame : public GameOverFixture {
protected:
    void TearDown() override {
        DailyRun::fixedDate.clear();
        DailyRun::pending = DailyRun::active = false;
        GameOverFixture::TearDown();
    }

    // From the menu of a returning player through DAILY to the live run.
    void StartDaily(uint64_t seed, const char* date) {
        DailyRun::fixedDate = date;
        ResetSharedRunState();
        StartGame(seed);
        store().SetInt("coinmuving", kHighBest);
        store().SetInt("hd", 1);
        store().Save();
        RunSeconds(5.2f);
        ASSERT_TRUE(Press("btndaily"));
        RunSeconds(5.2f + 1.5f);  // the day's track loads, and the run starts by itself
        ASSERT_TRUE(Playermuving::isplay);
    }

    // The patterns the dump lists ahead, each the first time it shows, over `seconds` of the run.
    std::vector<std::string> PatternsSeen(float seconds) {
        std::vector<std::string> seen;
        for (float t = 0; t < seconds; t += 0.25f) {
            const std::string d = Dump();
            const size_t at = d.find("\"patterns\":[");
            if (at == std::string::npos) {
                ADD_FAILURE() << "no patterns in the dump";
                return seen;
            }
            std::string list = d.substr(at + 12, d.find(']', at) - at - 12);
            for (size_t b = list.find('"'); b != std::string::npos; b = list.find('"', b + 1)) {
                const size_t e = list.find('"', b + 1);
                const std::string name = list.substr(b + 1, e - b - 1);
                if (seen.empty() || seen.back() != name) seen.push_back(name);
                b = e;
            }
            RunSeconds(0.25f);
        }
        return seen;
    }
};

TEST_F(DailyRunGame, TwoSeedsOnOneDateLayTheSameTrackAndTwoDatesDoNot) {
    StartDaily(1, "2027-01-04");
    const std::string dump = Dump();
    EXPECT_TRUE(Has(dump, "\"track\":{\"daily\":true,\"date\":\"2027-01-04\""));
    const std::vector<std::string> first = PatternsSeen(3);
    ASSERT_GE(first.size(), 2u) << "enough of the track to tell two apart";

    StartDaily(987654, "2027-01-04");
    EXPECT_EQ(PatternsSeen(3), first);

    StartDaily(1, "2027-01-05");
    EXPECT_NE(PatternsSeen(3), first);
}

TEST_F(DailyRunGame, ThePlayButtonLaysAnOrdinaryTrack) {
    Boot();
    Play();
    const std::string dump = Dump();
    EXPECT_TRUE(Has(dump, "\"track\":{\"daily\":false,\"date\":null,\"seed\":null,\"patterns\":["));
    UImanager::coinmuving = 300;
    Crash();
    LetOfferRunOut();
    RunSeconds(1.5f);
    ASSERT_TRUE(Shown(ui().panellost));
    EXPECT_FALSE(Shown(Ref<GameObject>(scene().FindAny("dailybestpill")))) << "no day's best on an ordinary run";
    EXPECT_EQ(store().GetInt("dailybest"), 0);
}

TEST_F(DailyRunGame, TheDaysBestIsKeptAndShownOnTheResults) {
    StartDaily(5, "2027-01-04");
    UImanager::coinmuving = 750;
    Crash();
    LetOfferRunOut();
    RunSeconds(1.5f);
    ASSERT_TRUE(Shown(ui().panellost));
    EXPECT_EQ(store().GetInt("dailybest"), 750);
    EXPECT_EQ(store().GetString("dailydate"), "2027-01-04");
    GameObject* pill = scene().FindAny("dailybestpill");
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->activeInHierarchy());
    EXPECT_EQ(scene().FindAny("dailybestresult")->GetComponent<Text>()->text, "DAILY BEST 750");

    // A lower score on the same day leaves the best.
    ASSERT_TRUE(UntilPlayAgain());
    ASSERT_TRUE(Press("Playagainshowhide"));
    RunSeconds(0.6f);
    UImanager::coinmuving = 300;
    Crash();
    LetOfferRunOut();
    RunSeconds(1.5f);
    EXPECT_EQ(store().GetInt("dailybest"), 750);
    EXPECT_EQ(scene().FindAny("dailybestresult")->GetComponent<Text>()->text, "DAILY BEST 750");
}

TEST_F(DailyRunGame, ANewDayStartsItsBestFromNothing) {
    DailyRun::fixedDate = "2027-01-05";
    BootWith([](Store& s) {
        s.SetInt("dailybest", 900);
        s.SetString("dailydate", "2027-01-04");
    });
    StartDaily(5, "2027-01-05");
    UImanager::coinmuving = 120;
    Crash();
    LetOfferRunOut();
    RunSeconds(1.5f);
    EXPECT_EQ(store().GetInt("dailybest"), 120);
    EXPECT_EQ(store().GetString("dailydate"), "2027-01-05");
}

TEST_F(DailyRunGame, TheDaysBestRunComesBackAsItsGhost) {
    struct Case {
        int ghostSetting;
        bool shown;
    };
    const Case cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ghostSetting);
        DailyRun::fixedDate = "2027-01-04";
        BootWith([&](Store& s) { s.SetInt("ghost", c.ghostSetting); });
        StartDaily(5, "2027-01-04");
        EXPECT_TRUE(Has(Dump(), "\"ghost\":null")) << "no best of the day yet";
        RunSeconds(1.5f);
        UImanager::coinmuving = 500;
        Crash();
        LetOfferRunOut();
        RunSeconds(1.5f);
        const std::string kept = store().GetString("dailyghost");
        EXPECT_EQ(kept.rfind("2027-01-04|", 0), 0u) << "the day's best run keeps its recording";

        ASSERT_TRUE(UntilPlayAgain());
        ASSERT_TRUE(Press("Playagainshowhide"));
        RunSeconds(1);
        const std::string dump = Dump();
        if (!c.shown) {
            EXPECT_TRUE(Has(dump, "\"ghost\":null"));
            continue;
        }
        const Vec3 ghost = Vec3After(dump, "\"ghost\":{\"position\":[");
        const Vec3 runner = Vec3After(dump, "\"runner\":{\"position\":[");
        EXPECT_FLOAT_EQ(ghost.x, 0) << "the best run kept to the middle lane";
        EXPECT_NEAR(ghost.y, 0.8f, 0.05f) << "on the ground";
        EXPECT_LT(std::abs(ghost.z - runner.z), 10) << "running along with the runner";

        // A lower score that day keeps the best run's ghost.
        UImanager::coinmuving = 100;
        Crash();
        LetOfferRunOut();
        RunSeconds(1.5f);
        EXPECT_EQ(store().GetString("dailyghost"), kept);
    }
}

TEST_F(DailyRunGame, AnOrdinaryRunHasNoGhost) {
    BootWith([](Store& s) {
        s.SetString("dailydate", "2027-01-04");
        s.SetString("dailyghost", "2027-01-04|0,8,0;0,8,15;0,8,15;");
    });
    Play();
    RunSeconds(0.1f);
    EXPECT_TRUE(Has(Dump(), "\"ghost\":null"));
}

}  // namespace
}  // namespace sb
