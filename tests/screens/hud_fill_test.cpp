// The HUD's zero fill on the numbers as the player reads them: filling a frame's numbers a
// second time (a frame in which the HUD wrote nothing new) changes nothing.
#include <gtest/gtest.h>

#include "screens/autoscale.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class HudFill : public ScreensFixture {};

TEST_F(HudFill, FillingAgainLeavesTheNumbersAsTheyAre) {
    BootToMenu();
    StartRun();
    UImanager::coin = 7;
    RunFrames(2);
    const std::string score = TextOf("cointxt"), coins = TextOf("coinmain");
    EXPECT_EQ(coins, "0007");
    autoscale::atsc->toscale();
    autoscale::atsc->toscale();
    EXPECT_EQ(TextOf("coinmain"), "0007");
    EXPECT_EQ(TextOf("cointxt"), score);
    UImanager::coin = 0;
    RunFrames(1);
    autoscale::atsc->toscale();
    EXPECT_EQ(TextOf("coinmain"), "0000") << "no coins yet: four zeros, not five";
}

}  // namespace
}  // namespace sb
