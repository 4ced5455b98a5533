// Lane changes through swipes on the real runner: timing, landing on the lane, queueing,
// the speed gate and the outer-lane rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runner/Manageritem.h"
#include "runner/run_rules.h"
#include "runner_fixture.h"

namespace sb {
namespace {

// Sends swipes to a running runner and follows its x position until it rests on a lane. A change
// gives the body a sideways speed of 20 either way, and a watch routine stops it and sets it
// exactly on the lane, which is why positions are compared with EXPECT_EQ. Swipes count only
// during a run, so tests call StartRun first, after any SettleOnLane. The later tests look at the
// leaning poses, which run on their own timers beside the movement.
class LaneChange : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
    }
    // Moves the runner while no run is on and lets 0.1 s pass, so the run that follows starts at
    // rest on that lane.
    void SettleOnLane(float x) {
        SetRunnerX(x);
        RunSeconds(0.1f);
    }
};

TEST_F(LaneChange, OneLaneTakesAboutAnEighthOfASecondAndEndsExactlyOnTheLane) {
    StartRun();
    Swipe("right");  // fires on its first move, then the change starts a frame later
    float start = -1, arrived = -1, widest = 0;
    for (int i = 0; i < 60 && arrived < 0; ++i) {
        RunFrames(1);
        const float x = pos().x;
        widest = std::max(widest, x);
        // The move happened during the frame just run, so the start is taken one frame back.
        if (start < 0 && x > 0) start = gameTime() - kFrame;
        // Both conditions are needed: a runner still moving could pass through the lane's x
        // without having stopped there.
        if (x == kLaneRight && vel().x == 0) arrived = gameTime();
    }
    ASSERT_GT(start, 0) << "the runner never moved sideways";
    ASSERT_GT(arrived, 0) << "the runner never came to rest on the lane";
    // 2.5 units at 20 a second is 0.125 s; the watch looks every 0.02 s of game time.
    EXPECT_NEAR(arrived - start, 0.125f, 0.06f);
    // The watch may look a little late, so some overshoot is allowed: 0.7 units is 0.035 s at 20 a
    // second.
    EXPECT_LE(widest, kLaneRight + 0.7f);
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneRight);
    EXPECT_EQ(vel().x, 0);
    EXPECT_EQ(runner().stylemuving, 1);
    EXPECT_EQ(runner().lastvectoryx, 20);
}

TEST_F(LaneChange, TwoQuickSwipesMoveTwoLanes) {
    SettleOnLane(kLaneRight);
    StartRun();
    Swipe("left");
    Swipe("left");  // queues behind the first change
    // Two lanes are 5 units, or 0.25 s at 20 a second, so 0.8 s leaves ample room for the queued
    // change. If the second swipe were lost, the runner would rest on the middle lane.
    RunSeconds(0.8f);
    EXPECT_EQ(pos().x, kLaneLeft);
    EXPECT_EQ(vel().x, 0);
    EXPECT_EQ(runner().lastvectoryx, -20);
}

// The speed gate is one-sided: at speed 5 a right swipe is dropped and the speed stays as it was,
// while the next test shows a left swipe raising it to 15 and going through.
TEST_F(LaneChange, TowardPlusXIsIgnoredWhileTheRunIsStillSlow) {
    StartRun(5);
    Swipe("right");
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneMiddle);
    EXPECT_EQ(Playermuving::speedmuving, 5);
}

TEST_F(LaneChange, TowardMinusXGetsASlowRunGoingAndChangesLane) {
    StartRun(5);
    Swipe("left");
    EXPECT_EQ(Playermuving::speedmuving, 15);
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneLeft);
}

// The swipe field points outward from the starting lane and the inward field points back to the
// middle.
struct OuterCase {
    const char* swipe;
    const char* inward;
    float lane;
};

class OuterLane : public LaneChange, public ::testing::WithParamInterface<OuterCase> {};

TEST_P(OuterLane, AfterAFlightTheOutwardChangeIsRefused) {
    SettleOnLane(GetParam().lane);
    StartRun();
    runner().delayleftright = true;
    Swipe(GetParam().swipe);
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, GetParam().lane);
    EXPECT_EQ(vel().x, 0);
}

// Outward from an outer lane there is no lane to reach: the runner bumps the edge and is back
// on its lane, so the next swipe inward moves it exactly one lane.
TEST_P(OuterLane, OtherwiseTheOutwardChangeBumpsTheEdgeAndStaysOnTheLane) {
    SettleOnLane(GetParam().lane);
    StartRun();
    Swipe(GetParam().swipe);
    float widest = 0;
    // Steps 48 single frames, 0.8 s, because the bump is over by the end and only a frame-by-frame
    // look can catch its widest point. The absolute value lets one test serve both edges.
    for (int i = 0; i < 48; ++i) {
        RunFrames(1);
        widest = std::max(widest, std::fabs(pos().x));
    }
    EXPECT_EQ(pos().x, GetParam().lane) << "back on the outer lane";
    EXPECT_EQ(vel().x, 0);
    EXPECT_LT(widest, std::fabs(GetParam().lane) + 0.7f) << "only a bump";
    // Shows that the bump left no change pending and no wrong idea of the lane: either would make
    // this swipe end somewhere other than the middle.
    Swipe(GetParam().inward);
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneMiddle) << "one lane inward, not past one";
}

INSTANTIATE_TEST_SUITE_P(Edges, OuterLane,
                         ::testing::Values(OuterCase{"right", "left", kLaneRight}, OuterCase{"left", "right", kLaneLeft}));

// The flag set after a flight blocks outward changes only.
TEST_F(LaneChange, TheInwardChangeStillWorksAfterAFlight) {
    SettleOnLane(kLaneRight);
    StartRun();
    runner().delayleftright = true;
    Swipe("left");
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneMiddle);
}

TEST_F(LaneChange, LeaningPoseLastsItsOwnTime) {
    StartRun();
    Swipe("right");
    RunFrames(2);
    EXPECT_TRUE(Param("muvinftoright"));
    // The right lean lasts 0.3 s and the left one 0.25 s, so each wait runs just past its own
    // pose.
    RunSeconds(0.35f);
    EXPECT_FALSE(Param("muvinftoright"));
    Swipe("left");
    RunFrames(2);
    EXPECT_TRUE(Param("muvingtolef"));
    RunSeconds(0.3f);
    EXPECT_FALSE(Param("muvingtolef"));
}

TEST_F(LaneChange, ARollDuringALaneChangeStopsItAndTheWatchStartsItAgain) {
    StartRun();
    StrokeNow({80, 0});
    // Lifts the finger where the stroke ended: 80 to the right of 270, at height 400. The next
    // stroke can then begin as a new touch.
    ReleaseAt({350, 400});
    RunFrames(2);
    // Without sideways motion at this point the roll would have nothing to stop, and the test
    // would prove nothing.
    ASSERT_GT(vel().x, 0);
    StrokeNow({0, -80});  // the roll stops the sideways motion
    EXPECT_TRUE(Param("nam"));
    ReleaseAt({270, 320});
    RunSeconds(0.6f);
    EXPECT_EQ(pos().x, kLaneRight);
}

TEST_F(LaneChange, SnapPutsTheRunnerOnTheNearestLaneOnceItStops) {
    StartRun();
    // 1.1 is nearer to the middle lane at 0 than to the right one at 2.5 (1.1 against 1.4 away).
    SetRunnerX(1.1f);
    runner().StartRoutine(runner().backtotruposison());
    RunFrames(3);
    EXPECT_EQ(pos().x, kLaneMiddle);
}

TEST_F(LaneChange, SwipesAreNotReadOutsideARun) {
    Swipe("right");
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneMiddle);
}

TEST_F(LaneChange, SwipesAreNotReadBeforeTheRunnerPassesZOne) {
    Playermuving::isplay = true;
    // Speed 0 keeps z from growing, so the run is on but the runner never reaches the point where
    // swipes are read.
    Playermuving::speedmuving = 0;  // stands at the start line
    RunFrames(2);
    Swipe("right");
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneMiddle);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

struct LeanCase {
    const char* style;
    const char* parameter;
    float seconds;
};

class LaneAnimation : public LaneChange, public ::testing::WithParamInterface<LeanCase> {};

// Starts the pose routine directly, with no swipe or lane change, and looks 0.05 s either side of
// its end: for 0.25 s the parameter must be set at 0.2 s and cleared by 0.3 s.
TEST_P(LaneAnimation, HoldsItsParameterForItsTime) {
    const LeanCase& c = GetParam();
    runner().StartRoutine(runner().jumptoleftorright(c.style));
    EXPECT_TRUE(Param(c.parameter)) << c.style;
    RunSeconds(c.seconds - 0.05f);
    EXPECT_TRUE(Param(c.parameter)) << c.style;
    RunSeconds(0.1f);
    EXPECT_FALSE(Param(c.parameter)) << c.style;
}

INSTANTIATE_TEST_SUITE_P(Styles, LaneAnimation,
                         ::testing::Values(LeanCase{"amintoright", "muvinftoright", 0.3f},
                                           LeanCase{"amintoleft", "muvingtolef", 0.25f},
                                           LeanCase{"amintorightvan", "phaitruot", 0.4f},
                                           LeanCase{"amintoleftvan", "traitruot", 0.4f}));

TEST_F(LaneChange, AnUnknownLaneAnimationStyleDoesNothing) {
    runner().StartRoutine(runner().jumptoleftorright("sideways"));
    for (const char* p : {"muvinftoright", "muvingtolef", "phaitruot", "traitruot"}) EXPECT_FALSE(Param(p)) << p;
}

// The same right swipe picks another parameter while Manageritem::van is set, and the pose used on
// foot must stay off.
TEST_F(LaneChange, OnABoardTheChangeLeansTheBoardWay) {
    StartRun();
    Manageritem::van = true;
    Swipe("right");
    EXPECT_TRUE(Param("phaitruot"));
    EXPECT_FALSE(Param("muvinftoright"));
}

}  // namespace
}  // namespace sb
