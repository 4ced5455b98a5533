// The app sent to the background and back, through the port's signal: a live run pauses as
// with the button and waits for the player, also when the button's pause would refuse (the
// start ramp, a resume countdown, a run becoming live while away).
#include <gtest/gtest.h>

#include "screens/Delaystart.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class BackgroundPause : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        BootToMenu();
    }
    float RunnerZ() { return Playermuving::player->transform().position().z; }
    // Paused and staying so: the panel up, time stopped, the runner still for real seconds.
    void ExpectWaitingForThePlayer(const char* when) {
        EXPECT_TRUE(Shown("panelpause")) << when;
        EXPECT_FALSE(Shown("showtextwhait")) << when;
        EXPECT_EQ(timeScale(), 0) << when;
        const float z = RunnerZ();
        RealSeconds(4);
        EXPECT_EQ(RunnerZ(), z) << when << ": the runner stands";
        EXPECT_TRUE(Shown("panelpause")) << when;
    }
};

TEST_F(BackgroundPause, ALiveRunPausesAwayAndWaitsOnReturn) {
    StartRun();
    SetTimeScale(0.9f);
    Background(true);
    ExpectWaitingForThePlayer("away");
    Background(false);
    ExpectWaitingForThePlayer("back");
    ASSERT_TRUE(Press("btncontinue"));
    RealSeconds(3.2f);
    EXPECT_FLOAT_EQ(timeScale(), 0.9f) << "the pace it had";
}

TEST_F(BackgroundPause, DuringTheStartRampItPausesAsSoonAsTheRunMay) {
    ASSERT_TRUE(Press("btnplay"));
    while (!Playermuving::isplay) RunFrames(1);
    ASSERT_LE(Playermuving::speedmuving, 10) << "the button's pause refuses here";
    Background(true);
    RunSeconds(0.5f);
    ExpectWaitingForThePlayer("away in the ramp");
    Background(false);
    ExpectWaitingForThePlayer("back");
}

TEST_F(BackgroundPause, ARunStartingWhileAwayPausesOnceLive) {
    ASSERT_TRUE(Press("btnplay"));
    Background(true);
    RunSeconds(2);
    ASSERT_TRUE(Playermuving::isplay);
    ExpectWaitingForThePlayer("became live away");
}

TEST_F(BackgroundPause, DuringAResumeCountdownTheCountStopsAndStartsAgainLater) {
    StartRun();
    SetTimeScale(0.85f);
    ASSERT_TRUE(Press("BtnPause"));
    ASSERT_TRUE(Press("btncontinue"));
    RealSeconds(1.2f);
    ASSERT_TRUE(Shown("showtextwhait")) << "counting";
    Background(true);
    ExpectWaitingForThePlayer("away in the countdown");
    EXPECT_EQ(Delaystart::delaysecons, 3);
    Background(false);
    ExpectWaitingForThePlayer("back");
    ASSERT_TRUE(Press("btncontinue"));
    EXPECT_EQ(TextOf("delaysecon"), "3") << "a fresh count";
    RealSeconds(3.2f);
    EXPECT_FALSE(Shown("showtextwhait"));
    EXPECT_FLOAT_EQ(timeScale(), 0.85f);
}

TEST_F(BackgroundPause, TheMenuAwayAndBackLeavesTheNextRunAlone) {
    Background(true);
    RunSeconds(1);
    Background(false);
    EXPECT_FALSE(Shown("panelpause"));
    StartRun();
    RunSeconds(1);
    EXPECT_FALSE(Shown("panelpause")) << "nothing carried over";
    EXPECT_GT(timeScale(), 0);
}

TEST_F(BackgroundPause, ThePauseButtonKeepsItsOwnRules) {
    ASSERT_TRUE(Press("btnplay"));
    while (!Playermuving::isplay) RunFrames(1);
    ASSERT_TRUE(Press("BtnPause"));
    EXPECT_FALSE(Shown("panelpause")) << "too slow for the button";
    RunSeconds(1);
    EXPECT_FALSE(Shown("panelpause")) << "and no pause left pending by the button";
}

}  // namespace
}  // namespace sb
