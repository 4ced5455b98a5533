// The screens end to end through the automation script, as a bug report would play them:
// start-up, the menu, play, a run with its HUD, pause, the resume countdown, running again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/dump_reading.h"
#include "screens/hud_rules.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class ScriptedFlow : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Boot();
        store().SetInt("hd", 1);
        store().SetInt("coinmuving", 900);
    }
};

TEST_F(ScriptedFlow, StartUpMenuPlayRunPauseCountdownRunAgain) {
    const std::string out = RunScript(R"(
wait 2
dump
wait 3.2
dump
press btnplay
wait 2
set Playermuving.speedmuving 15
set UImanager.coin 42
wait 1
dump
press BtnPause
wait 0.5
dump
press btncontinue
wait 1.5
dump
wait 2
dump
)");
    const std::vector<std::string> d = DumpLines(out);
    ASSERT_EQ(d.size(), 6u) << out;

    // Loading.
    EXPECT_TRUE(Has(d[0], "\"paneloading\"")) << d[0];
    EXPECT_FALSE(Has(d[0], "\"panelmain\""));
    // The menu.
    EXPECT_TRUE(Has(d[1], "\"panelmain\""));
    EXPECT_FALSE(Has(d[1], "\"paneloading\""));
    EXPECT_TRUE(Has(d[1], "\"showcoin\":\"1000\""));
    // A run with its HUD: the score six digits long, the coins zero-filled, the points to 900.
    EXPECT_TRUE(Has(d[2], "\"panelcoin\""));
    EXPECT_TRUE(Has(d[2], "\"Playermuving.isplay\":true"));
    EXPECT_TRUE(Has(d[2], "\"coinmain\":\"0042\"")) << d[2];
    const double score = NumberAfter(d[2], "UImanager.coinmuving");
    ASSERT_GT(score, 0);
    EXPECT_TRUE(Has(d[2], "\"cointxt\":\"" + ScoreZeroFill(std::to_string(int(score))) + "\"")) << d[2];
    EXPECT_TRUE(Has(d[2], "\"gettex\":\"" + std::to_string(900 - int(score)) + "\""));
    // Paused.
    EXPECT_TRUE(Has(d[3], "\"panelpause\""));
    EXPECT_EQ(NumberAfter(d[3], "timeScale"), 0);
    // The pace saved is the later-run pace the camera rig's start move set.
    EXPECT_NEAR(NumberAfter(d[3], "inthepanelpause.datatime"), 0.8, 1e-6);
    // Counting down, still frozen.
    EXPECT_FALSE(Has(d[4], "\"panelpause\""));
    EXPECT_TRUE(Has(d[4], "\"delaysecon\":\"2\"")) << d[4];
    EXPECT_EQ(NumberAfter(d[4], "timeScale"), 0);
    EXPECT_EQ(NumberAfter(d[4], "Delaystart.delaysecons"), 1);
    // Running again at the saved pace, further on.
    EXPECT_NEAR(NumberAfter(d[5], "timeScale"), 0.8, 1e-6);
    EXPECT_EQ(NumberAfter(d[5], "Delaystart.delaysecons"), 3);
    EXPECT_GT(NumberAfter(d[5], "UImanager.coinmuving"), score);
}

}  // namespace
}  // namespace sb
