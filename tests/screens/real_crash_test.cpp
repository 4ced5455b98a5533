// Whole games ended by the runner's own crash: a standing train is put in its lane ahead and
// the run goes on until the runner hits it, so the game over comes from the contacts as in
// play. The ads' call order over menu, runs, results, play again and home; the tutorial game
// and the next one through the automation script; a rich player's two revives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/dump_reading.h"
#include "gameover_fixture.h"
#include "platform/scene.h"
#include "runner/run_rules.h"
#include "track/track_measures.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

class RealCrash : public GameOverFixture {
protected:
    Vec3 RunnerPosition() { return scene().FindWithTag("Player")->transform().position(); }

    // Puts a standing train in the runner's lane a little ahead and runs on until the runner
    // has run into it and the run has stopped.
    void CrashIntoATrain() {
        ASSERT_TRUE(Playermuving::isplay) << "the run is live before the crash";
        const Vec3 p = RunnerPosition();
        const float lane = NearestLane(p.x);
        const float trainZ = p.z + 14;
        scene().Instantiate(*Makesupway::makemap->makeemtyshipdie1, Vec3{lane, track::kTrainPlacedY, trainZ});
        for (int i = 0; i < 600 && Playermuving::isplay; ++i) RunFrames(1);
        ASSERT_FALSE(Playermuving::isplay) << "the runner did not run into the train";
        coinsAtCrash = UImanager::coin;
        EXPECT_NEAR(RunnerPosition().x, lane, 0.3f) << "stopped in the train's lane";
        EXPECT_LT(RunnerPosition().z, trainZ - track::kTrainHalfLength + 0.5f) << "in front of the train";
    }


    int coinsAtCrash = 0;
};

TEST_F(RealCrash, TheAdsAreAskedInOrderOverMenuRunResultsPlayAgainAndHome) {
    BootWith([](Store& s) { s.SetInt("key", 0); });
    const std::vector<std::string>& ads = services().recordedAds->calls();
    // The scene's start: the flow and the saved progress are created and initialise, the
    // menu's first showing asks for a banner, then the full-screen control and the countdown
    // initialise as they first run.
    const std::vector<std::string> sceneStart{"Initialise", "Initialise", "ShowBanner", "Initialise", "Initialise"};
    const std::vector<std::string> atMenu = ads;
    EXPECT_EQ(atMenu, sceneStart);

    Play();
    CrashIntoATrain();
    LetOfferRunOut();
    RunSeconds(2);
    ASSERT_TRUE(Shown(ui().panellost));
    ASSERT_TRUE(UntilPlayAgain());
    ASSERT_TRUE(Press("Playagainshowhide"));
    RunSeconds(1.5f);
    ASSERT_TRUE(Playermuving::isplay);
    CrashIntoATrain();
    LetOfferRunOut();
    RunSeconds(2);
    ASSERT_TRUE(Press("btnhomeinpanellost"));
    RunSeconds(5.3f);
    ASSERT_TRUE(Press("btnplay"));
    RunSeconds(1.5f);

    const std::vector<std::string> seen(ads.begin() + long(atMenu.size()), ads.end());
    std::vector<std::string> expected{
        "ShowBanner",                      // the run starts
        "HideBanner", "ShowInterstitial",  // the offer runs out
        "ShowInterstitial",                // the results fill
        "ShowBanner",                      // play again
        "HideBanner", "ShowInterstitial",  // the second offer runs out
        "ShowInterstitial",                // its results
        "ShowInterstitial",                // going home, which loads the scene again
    };
    expected.insert(expected.end(), sceneStart.begin(), sceneStart.end());
    expected.push_back("ShowBanner");  // the next run from the menu
    EXPECT_EQ(seen, expected);
}

TEST_F(RealCrash, AFreshGamePlaysTheTutorialCrashesDeclinesSeesResultsAndPlaysAgain) {
    const std::string first = StartFreshGamesFirstRun();
    EXPECT_TRUE(Has(PanelsIn(first), "\"UIHowToPlay\"")) << PanelsIn(first);
    EXPECT_TRUE(Has(first, "\"Makesupway.isnewgame\":true"));

    CrashIntoATrain();
    // Declined: the offer runs out; a fresh store's best is 0, so the new-best stage comes first.
    const std::vector<std::string> d = DumpLines(RunScript(R"(
wait 0.5
dump
wait 5
dump
press btntabtabcontinued
wait 3
dump
press Playagainshowhide
wait 1.5
dump
)"));
    ASSERT_EQ(d.size(), 4u);
    EXPECT_TRUE(Has(PanelsIn(d[0]), "\"panelseleckey\"")) << PanelsIn(d[0]);
    EXPECT_TRUE(Has(d[0], "\"hd\":1"));
    EXPECT_TRUE(Has(PanelsIn(d[1]), "\"opennewHideSocore\"")) << PanelsIn(d[1]);
    EXPECT_TRUE(Has(PanelsIn(d[2]), "\"panellost\"")) << PanelsIn(d[2]);
    EXPECT_FALSE(Has(PanelsIn(d[2]), "\"panelseleckey\""));
    EXPECT_TRUE(Has(d[2], "\"yourcoinnow\":\"" + std::to_string(coinsAtCrash) + "\""));
    EXPECT_TRUE(Has(d[3], "\"Playermuving.isplay\":true"));
    EXPECT_FALSE(Has(PanelsIn(d[3]), "\"panellost\""));
    EXPECT_FALSE(Has(PanelsIn(d[3]), "\"UIHowToPlay\"")) << "the second run is no tutorial";
    EXPECT_TRUE(Has(d[3], "\"Makesupway.isnewgame\":false"));

    // The second run ends for real too, as a run that is not the tutorial's.
    CrashIntoATrain();
    const std::string offer = RunScript("wait 0.5\ndump\n");
    EXPECT_TRUE(Has(PanelsIn(offer), "\"panelseleckey\"")) << PanelsIn(offer);
}

TEST_F(RealCrash, ARichPlayerRevivesTwiceAfterCrashesAndBanksTheRunsCoinsOnce) {
    StartRichPlayersRun();
    CrashIntoATrain();
    const std::vector<std::string> first = DumpLines(RunScript(R"(
wait 0.5
press btnusekeys
wait 2
dump
)"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(Has(first[0], "\"Playermuving.isplay\":true")) << "revived: the run is live again";
    EXPECT_TRUE(Has(first[0], "\"key\":19"));
    EXPECT_TRUE(Has(first[0], "\"coin\":525")) << "the coins so far are banked at the crash";

    RunScript("set UImanager.coin 40\n");
    CrashIntoATrain();
    RunScript(R"(
wait 0.5
press btnusekeys
wait 2
set UImanager.coin 61
)");
    ASSERT_TRUE(Playermuving::isplay) << "revived a second time";
    CrashIntoATrain();
    const int runCoins = coinsAtCrash;
    EXPECT_GE(runCoins, 61);
    const std::string out = RunScript(R"(
wait 7
dump
)");
    EXPECT_TRUE(Has(PanelsIn(out), "\"panellost\"")) << PanelsIn(out);
    EXPECT_TRUE(Has(out, "\"coin\":" + std::to_string(500 + runCoins))) << "500 and the run's coins, once";
    EXPECT_TRUE(Has(out, "\"key\":17")) << "20 less 1 and 2";
    EXPECT_TRUE(Has(out, "\"yourcoinnow\":\"" + std::to_string(runCoins) + "\""));
    EXPECT_EQ(store().GetInt("coin"), 500 + runCoins);
    EXPECT_EQ(data().Getcoin(), 500 + runCoins);
}

}  // namespace
}  // namespace sb
