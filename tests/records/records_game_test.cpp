#include <gtest/gtest.h>

#include "platform/store.h"
#include "records/RunTally.h"
#include "screens/gameover_fixture.h"

namespace sb {
namespace {

class Records : public GameOverFixture {
protected:
    std::string TextNamed(const char* name) {
        GameObject* o = scene().FindAny(name);
        return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<missing>";
    }
};

TEST_F(Records, ARunIsCountedOnceWhateverItsRevives) {
    BootWith([](Store& s) { s.SetInt("key", 10); });
    Play();
    struct Death {
        int lostCalls;  // a catch reaches the game over twice, a hit with the chaser close three times
        bool revive;
    };
    const Death deaths[] = {{2, true}, {1, true}, {3, false}};
    for (const auto& [lostCalls, revive] : deaths) {
        UImanager::coin = 20;
        Crash(lostCalls);
        RunSeconds(0.4f);
        if (!revive) break;
        ASSERT_TRUE(Press("btnusekeys"));
        RunSeconds(1.5f);
        PushBackEnds();
        RunSeconds(0.2f);
        EXPECT_EQ(store().GetInt("runs"), 0) << "a revived run goes on";
    }
    LetOfferRunOut();
    RunSeconds(1.5f);
    EXPECT_EQ(store().GetInt("runs"), 1);
    EXPECT_EQ(store().GetInt("coinscollected"), 20);
    EXPECT_GT(store().GetInt("distance"), 0) << "the run covered ground";
    EXPECT_EQ(store().GetInt("longestrun"), store().GetInt("distance"));
    EXPECT_EQ(store().GetInt("dailybest"), 0) << "an ordinary run is not the daily one";

    ASSERT_TRUE(UntilPlayAgain());
    ASSERT_TRUE(Press("Playagainshowhide"));
    RunSeconds(0.6f);
    Crash();
    LetOfferRunOut();
    RunSeconds(1.5f);
    EXPECT_EQ(store().GetInt("runs"), 2);
}

TEST_F(Records, ThePanelShowsWhatTheStoreKeeps) {
    BootWith([](Store& s) {
        s.SetInt("coinmuving", 45210);
        s.SetInt("runs", 37);
        s.SetInt("distance", 18342);
        s.SetInt("coinscollected", 2210);
        s.SetInt("longestrun", 1406);
    });
    EXPECT_FALSE(Shown(Ref<GameObject>(scene().FindAny("panelrecords"))));
    ASSERT_TRUE(Press("btnrecords"));
    RunFrames(1);
    EXPECT_TRUE(Shown(Ref<GameObject>(scene().FindAny("panelrecords"))));
    EXPECT_EQ(TextNamed("recordbestscore"), "45210");
    EXPECT_EQ(TextNamed("recorddailybest"), "0");
    EXPECT_EQ(TextNamed("recordruns"), "37");
    EXPECT_EQ(TextNamed("recorddistance"), "18342 m");
    EXPECT_EQ(TextNamed("recordcoins"), "2210");
    EXPECT_EQ(TextNamed("recordlongest"), "1406 m");
    ASSERT_TRUE(Press("btncloserecords"));
    RunFrames(1);
    EXPECT_FALSE(Shown(Ref<GameObject>(scene().FindAny("panelrecords"))));
}

TEST_F(Records, AnOlderSaveGainsTheNewKeysOnStart) {
    BootWith([](Store& s) {
        for (const char* k : {"runs", "distance", "musicvolume", "reducedmotion", "dailydate"}) s.DeleteKey(k);
    });
    StartGame();  // the next start of the game writes what the save lacks
    RunFrames(1);
    EXPECT_EQ(store().GetInt("runs", -1), 0);
    EXPECT_EQ(store().GetInt("distance", -1), 0);
    EXPECT_EQ(store().GetInt("musicvolume", -1), 100);
    EXPECT_EQ(store().GetInt("reducedmotion", -1), 0);
    EXPECT_TRUE(store().HasKey("dailydate"));
}

}  // namespace
}  // namespace sb
