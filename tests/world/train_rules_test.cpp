// The trains' pure rules: the moving train's window and its way home, where the push-backs leave
// the runner and when the first kind may start, the spawner's lanes and lengths, the intro loop.
#include <gtest/gtest.h>

#include "world/train_rules.h"

namespace sb {
namespace {

// Home is well away from zero, so a rule that used the runner's z without subtracting home would
// give wrong answers.
constexpr float kHome = 500;

TEST(TrainRulesTest, MovingTrainDrivesOnlyInsideItsWindowAndAboveSpeedTen) {
    struct Case {
        const char* what;
        float runnerZ, speed;
        bool drives;
    };
    // Both ends of the window are open: with home at 500 the train drives while the runner is
    // between 450 and 580, and the speed must be above 10, not equal to it.
    const Case cases[] = {
        {"exactly 50 before home", kHome - 50, 15, false},
        {"just inside 50 before home", kHome - 49.9f, 15, true},
        {"at home", kHome, 15, true},
        {"just inside 80 past home", kHome + 79.9f, 15, true},
        {"exactly 80 past home", kHome + 80, 15, false},
        {"far ahead of the train", kHome - 200, 15, false},
        {"far past the train", kHome + 300, 15, false},
        {"runner at exactly speed 10", kHome, 10, false},
        {"runner slower than 10", kHome, 5, false},
        {"runner just above 10", kHome, 10.01f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(MovingTrainDrives(kHome, c.runnerZ, c.speed), c.drives) << c.what;
}

TEST(TrainRulesTest, MovingTrainGoesHomeWhenTooFarOutOrJustPassed) {
    struct Case {
        const char* what;
        float runnerZ, travelled;
        bool home;
    };
    // Either of two conditions sends the train home: more than 45 travelled, wherever the runner
    // is, or a runner more than 78 but less than 80 past home. At 79 past it holds even with
    // nothing travelled; at 60 past with 30 travelled neither holds.
    const Case cases[] = {
        {"travelled exactly 45", kHome, 45, false},
        {"travelled a little over 45", kHome, 45.1f, true},
        {"far out while the runner is far away", kHome - 400, 60, true},
        {"runner exactly 78 past", kHome + 78, 10, false},
        {"runner 79 past", kHome + 79, 10, true},
        {"runner 79 past, body at home", kHome + 79, 0, true},
        {"runner exactly 80 past", kHome + 80, 10, false},
        {"runner 60 past, body on its way", kHome + 60, 30, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MovingTrainGoesHome(kHome, c.runnerZ, c.travelled), c.home) << c.what;
}

TEST(TrainRulesTest, PushBacksLeaveTheRunnerBehindTheGenerationLine) {
    // The generation line is at 420 in both calls; resuming puts the runner 30 behind it, the next
    // run 45.
    EXPECT_FLOAT_EQ(RunnerZAfterPushBack(PushBackKind::ResumeRun, 420), 390);
    EXPECT_FLOAT_EQ(RunnerZAfterPushBack(PushBackKind::NextRun, 420), 375);
}

TEST(TrainRulesTest, ResumingPushBackNeverRevivesALostRun) {
    struct Case {
        const char* what;
        bool checkvan, live, hoverboard;
        bool starts;
    };
    // Only the third case is refused: checkvan is set while the run is neither live nor covered by
    // the hoverboard. With checkvan clear, a stopped run may start.
    const Case cases[] = {
        {"revive with keys, run stopped", false, false, false, true},
        {"burst ends while the run is live", true, true, false, true},
        {"burst ends after a crash", true, false, false, false},
        {"hoverboard forgives a crash", true, false, true, true},
        {"burst ends on the board while live", true, true, true, true},
    };
    for (const Case& c : cases) EXPECT_EQ(ResumePushBackMayStart(c.checkvan, c.live, c.hoverboard), c.starts) << c.what;
}

TEST(TrainRulesTest, SpawnerLaysAtSevenStepsInLanesWithOneThreeOrFiveCars) {
    int laid = 0;
    // Each true result adds 1. Since the seven steps listed below are all true, a total of 7
    // proves that no other step lays anything.
    for (int step = 0; step < kSpawnerSteps; ++step) laid += SpawnerLaysAtStep(step);
    EXPECT_EQ(laid, 7);
    // Every fifth step lays, and so does 29, which breaks that spacing.
    for (int step : {0, 5, 10, 15, 20, 25, 29}) EXPECT_TRUE(SpawnerLaysAtStep(step)) << step;
    for (int step : {1, 4, 6, 28}) EXPECT_FALSE(SpawnerLaysAtStep(step)) << step;
    // Here lane 0 is the middle, 1 the left and 2 the right, unlike an order that runs left to
    // right.
    const float x[] = {0, -2.5f, 2.5f};
    const int cars[] = {1, 3, 5};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(SpawnerLaneX(k), x[k]);
        EXPECT_EQ(SpawnerCars(k), cars[k]);
    }
}

TEST(TrainRulesTest, IntroTrainsTakeTheirSpeedFromTheirNameAndLoopAtTen) {
    // The name decides the sign and the second argument the size: the name ending in "right" turns
    // 10 into -10, the other two keep it positive.
    EXPECT_FLOAT_EQ(IntroTrainSpeed("Shipmuvingright", 10), -10);
    EXPECT_FLOAT_EQ(IntroTrainSpeed("Shipmuvingleft", 10), 10);
    EXPECT_FLOAT_EQ(IntroTrainSpeed("Shipmuving", 7), 7);
    struct Case {
        float x, after;
    };
    // From 10 on, 100 is taken off instead of jumping to a fixed start, so overshoot is kept: 12.5
    // becomes -87.5. Below 10, x is unchanged.
    const Case cases[] = {{9.99f, 9.99f}, {10, -90}, {12.5f, -87.5f}, {-95, -95}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(IntroTrainLoopX(c.x), c.after) << c.x;
}

}  // namespace
}  // namespace sb
