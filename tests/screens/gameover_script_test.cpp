// Whole game overs played through the automation script, as a player would: the first game
// is the tutorial, ends, declines the revive and plays again; a rich player revives twice.
#include <gtest/gtest.h>

#include "support/dump_reading.h"
#include "gameover_fixture.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

class GameOverScript : public GameOverFixture {
protected:
};

TEST_F(GameOverScript, AFreshGameIsTheTutorialThenResultsThenARunWithoutTutorial) {
    const std::string first = StartFreshGamesFirstRun();
    EXPECT_TRUE(Has(PanelsIn(first), "\"UIHowToPlay\"")) << PanelsIn(first);
    EXPECT_TRUE(Has(first, "\"Makesupway.isnewgame\":true"));
    EXPECT_FALSE(Has(first, "\"hd\":"));

    Crash();
    const std::string offer = RunScript(R"(
wait 0.5
dump
)");
    EXPECT_TRUE(Has(PanelsIn(offer), "\"panelseleckey\"")) << PanelsIn(offer);
    EXPECT_FALSE(Has(PanelsIn(offer), "\"UIHowToPlay\"")) << "the overlay hides when the run stops";
    EXPECT_TRUE(Has(offer, "\"hd\":1"));
    EXPECT_TRUE(Has(offer, "\"Makesupway.isnewgame\":false"));

    // Declined: the offer runs out on its own. A fresh store's best is 0, so the run is a new
    // best: its stage waits for a tap before the results.
    const std::string stage = RunScript(R"(
wait 5
dump
)");
    EXPECT_TRUE(Has(PanelsIn(stage), "\"opennewHideSocore\"")) << PanelsIn(stage);
    EXPECT_TRUE(Has(stage, "\"btntabtabcontinued\""));
    const std::string results = RunScript(R"(
press btntabtabcontinued
wait 3
dump
press Playagainshowhide
wait 1
dump
)");
    const size_t second = results.find("{\"frame\"", 1);
    ASSERT_NE(second, std::string::npos) << results;
    const std::string atResults = results.substr(0, second), again = results.substr(second);
    EXPECT_TRUE(Has(PanelsIn(atResults), "\"panellost\"")) << PanelsIn(atResults);
    EXPECT_FALSE(Has(PanelsIn(atResults), "\"panelseleckey\""));
    EXPECT_TRUE(Has(atResults, "\"Playagainshowhide\""));
    EXPECT_TRUE(Has(again, "\"Playermuving.isplay\":true"));
    EXPECT_FALSE(Has(PanelsIn(again), "\"panellost\""));
    EXPECT_FALSE(Has(PanelsIn(again), "\"UIHowToPlay\"")) << "the second run is no tutorial";
    EXPECT_TRUE(Has(again, "\"Makesupway.isnewgame\":false"));

    // And after going home the next run is no tutorial either.
    RunScript("store coinmuving 1000000\n");
    Crash();
    const std::string home = RunScript(R"(
wait 5
press btnhomeinpanellost
wait 5.3
press btnplay
wait 2
dump
)");
    EXPECT_TRUE(Has(home, "\"Playermuving.isplay\":true"));
    EXPECT_FALSE(Has(PanelsIn(home), "\"UIHowToPlay\"")) << PanelsIn(home);
    EXPECT_TRUE(Has(home, "\"Makesupway.isnewgame\":false"));
}

TEST_F(GameOverScript, ARichPlayerRevivesTwiceAndBanksTheRunsCoinsOnce) {
    StartRichPlayersRun();
    Crash(2);  // caught by the chaser
    RunScript(R"(
wait 0.5
press btnusekeys
wait 1.5
set Playermuving.isplay true
set UImanager.coin 40
)");
    Crash();
    RunScript(R"(
wait 0.5
press btnusekeys
wait 1.5
set Playermuving.isplay true
set UImanager.coin 61
)");
    Crash(3);
    const std::string out = RunScript(R"(
wait 7
dump
)");
    EXPECT_TRUE(Has(PanelsIn(out), "\"panellost\"")) << PanelsIn(out);
    EXPECT_TRUE(Has(out, "\"coin\":561")) << "500 and the run's 61, once";
    EXPECT_TRUE(Has(out, "\"key\":17")) << "20 less 1 and 2";
    EXPECT_TRUE(Has(out, "\"yourcoinnow\":\"61\""));
    EXPECT_TRUE(Has(out, "\"yourcoin\":\"561\""));
    EXPECT_EQ(store().GetInt("coin"), 561);
}

}  // namespace
}  // namespace sb
