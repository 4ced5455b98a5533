// The runner's per-frame step live and not live: forward motion, the score, the position
// limits and the menu idle reset.
#include <gtest/gtest.h>

#include "economy/Slideraxspeed.h"
#include "runner/Manageritem.h"
#include "runner/run_rules.h"
#include "runner_fixture.h"
#include "screens/UImanager.h"

namespace sb {
namespace {

// Runs the booted game frame by frame and checks what the runner's step does with position and
// score. SetUp starts no run, so a case sees the menu state until it calls StartRun, which sets
// the live flag and the speed and then runs about a third of a second. In a live run the step
// scores first and moves after, and the limits on position depend on the static flight and burst
// flags; outside a run other limits and the idle timer apply.
class RunStep : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
    }
};

TEST_F(RunStep, RunsForwardAtSpeedTimesTimeScale) {
    StartRun(15);
    // Taken after StartRun, which already moves the runner.
    const float z0 = pos().z;
    engine().time().timeScale = 0.8f;
    RunSeconds(1);  // one real second
    // One frame moves 15 * 0.8 / 60 = 0.2, so with a tolerance of 0.05 even one frame too many or
    // too few fails.
    EXPECT_NEAR(pos().z - z0, 15 * 0.8f, 0.05f);
    EXPECT_EQ(pos().x, 0);
    EXPECT_NEAR(pos().y, 0.8f, 0.01f);
}

TEST_F(RunStep, NothingMovesForwardOutsideARun) {
    const float z0 = pos().z;
    RunSeconds(1);
    // Exact equality: not even a rounding error may be added to z.
    EXPECT_EQ(pos().z, z0);
}

class ScoreAtTimeScale : public RunStep, public ::testing::WithParamInterface<float> {};

TEST_P(ScoreAtTimeScale, ScoreFollowsTheDistanceRun) {
    const float scale = GetParam();
    StartRun();
    engine().time().timeScale = scale;
    RunSeconds(1);
    EXPECT_GT(UImanager::coinmuving, 0);
    // The step scores before it moves, so the score is that of one frame back.
    const float lastZ = pos().z - Playermuving::speedmuving * kFrame * scale;
    EXPECT_EQ(UImanager::coinmuving, RunScore(lastZ, runner().savethetranformcheckformuvingvoin, scale));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ScoreAtTimeScale, ::testing::Values(0.6f, 0.8f, 1.0f, 1.1f));

TEST_F(RunStep, NoScoreIsComputedAtTimeScaleZero) {
    StartRun();
    RunSeconds(0.5f);
    const int before = UImanager::coinmuving;
    // Without a score above 0 the comparison at the end would hold trivially.
    ASSERT_GT(before, 0);
    // The formula still gives something at scale 0, 8 points for 100 units for instance, so
    // computing it here would make the score collapse. The step has to leave the last value alone.
    engine().time().timeScale = 0;
    RunSeconds(0.5f);
    EXPECT_EQ(UImanager::coinmuving, before);
}

TEST_F(RunStep, ANewTimeScaleRescalesTheWholeScore) {
    StartRun();
    RunSeconds(1);
    const int atOne = UImanager::coinmuving;
    engine().time().timeScale = 0.5f;
    RunFrames(1);
    // The score is worked out anew from the whole distance, not added up. The factor falls from
    // 2.197 to 0.8 cubed = 0.512, under a quarter, so one more frame of distance cannot lift it
    // back to half.
    EXPECT_LT(UImanager::coinmuving, atOne / 2);
}

TEST_F(RunStep, ScoreCountsFromWhereTheRunnerStood) {
    runner().transform().SetPosition({0, 0.8f, 40});
    // The mark the score counts from must move along with the runner; left behind, the 40 units
    // skipped would be scored as if run.
    runner().savethetranformcheckformuvingvoin = 40;
    StartRun();
    // 15 * kFrame = 0.25 is the last frame's move, which the score does not contain yet.
    EXPECT_EQ(UImanager::coinmuving, RunScore(pos().z - 15 * kFrame, 40, 1));
}

struct ClampCase {
    const char* what;
    // These choose which limits apply; with all three false the plain run's hold.
    bool flight, delayleftright, burst;
    Vec3 placed;
    float x, y;  // where the step leaves the runner
};

class LiveClamp : public RunStep, public ::testing::WithParamInterface<ClampCase> {};

// Each row's +x limit is 2.5 and the floor is 0.5. Toward -x a plain run allows -3.5 when low, as
// at height 3, but only -2.5 at height 12; a flight, the time after it and a burst hold -2.5 even
// when low. The ceiling is 25 in a plain run and 15 in a flight or burst.
TEST_P(LiveClamp, HoldsTheRunnerInside) {
    const ClampCase& c = GetParam();
    StartRun();
    Manageritem::baycoin = c.flight;
    runner().delayleftright = c.delayleftright;
    Slideraxspeed::IntheuseingItem = c.burst;
    // Without gravity only the limits can change the height, so a row placed at 12 must stay at
    // exactly 12.
    runner().rb->SetUseGravity(false);
    // Keeps the runner's own z; the row's z is not used.
    runner().transform().SetPosition({c.placed.x, c.placed.y, pos().z});
    RunFrames(1);
    EXPECT_FLOAT_EQ(pos().x, c.x) << c.what;
    EXPECT_FLOAT_EQ(pos().y, c.y) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LiveClamp,
    ::testing::Values(ClampCase{"plain run, wide and high", false, false, false, {6, 30, 0}, 2.5f, 25},
                      ClampCase{"plain run, wide and low", false, false, false, {-6, 3, 0}, -3.5f, 3},
                      ClampCase{"plain run, high toward -x", false, false, false, {-6, 12, 0}, -2.5f, 12},
                      ClampCase{"plain run, below the floor", false, false, false, {-6, -4, 0}, -3.5f, 0.5f},
                      ClampCase{"jetpack flight", true, false, false, {-6, 20, 0}, -2.5f, 15},
                      ClampCase{"jetpack flight, low toward -x", true, false, false, {-6, 5, 0}, -2.5f, 5},
                      ClampCase{"jetpack flight, below the floor", true, false, false, {4, -4, 0}, 2.5f, 0.5f},
                      ClampCase{"after a flight", false, true, false, {6, 5, 0}, 2.5f, 5},
                      ClampCase{"after a flight, toward -x", false, true, false, {-6, 5, 0}, -2.5f, 5},
                      ClampCase{"speed burst", false, false, true, {6, 18, 0}, 2.5f, 15},
                      ClampCase{"speed burst, low toward -x", false, false, true, {-6, 4, 0}, -2.5f, 4},
                      ClampCase{"speed burst, below the floor", false, false, true, {-6, -4, 0}, -2.5f, 0.5f}));

TEST_F(RunStep, ModelStaysOneUnitBelowTheRunnerWithoutABoard) {
    StartRun();
    const Vec3 m = runner().playermodol->transform().position();
    EXPECT_NEAR(m.y, pos().y - 1, 1e-4f);
    EXPECT_NEAR(m.z, pos().z, 1e-4f);
}

TEST_F(RunStep, OnABoardCheckdieFollowsTheRunner) {
    StartRun();
    Manageritem::van = true;
    RunSeconds(0.2f);
    // At 15 units a second a frame covers 0.25, so the tolerance allows checkdie to trail by about
    // one frame.
    EXPECT_NEAR(runner().checkdie->transform().position().z, pos().z, 0.3f);
}

TEST_F(RunStep, OutsideARunTheRunnerIsLiftedBackAndKeptNear) {
    // With gravity off, the change in height comes from the step and not from falling.
    runner().rb->SetUseGravity(false);
    runner().transform().SetPosition({9, 0.5f, 3});
    RunFrames(1);
    // The limits outside a run are lopsided, 5 on one side and -3 on the other, unlike those of a
    // live run.
    EXPECT_FLOAT_EQ(pos().x, 5);
    EXPECT_NEAR(pos().y, 0.8f, 0.01f);
    runner().transform().SetPosition({-9, 7, 3});
    RunFrames(1);
    EXPECT_FLOAT_EQ(pos().x, -3);
    EXPECT_LE(pos().y, 4.0f);
}

TEST_F(RunStep, MenuIdleResetsThePoseEveryTwentySecondsNearTheStart) {
    GameObject& model = *runner().playermodol;
    RunSeconds(19.5f);
    EXPECT_LT(runner().timeagainanimation, 20);
    model.transform().SetPosition({3, 3, 3});
    RunSeconds(1);
    EXPECT_LT(Distance(model.transform().position(), {0, -0.2f, 0}), 1e-5f) << "where the menu shows it";
    EXPECT_LT(runner().timeagainanimation, 1.1f);
}

TEST_F(RunStep, MenuIdleDoesNotCountFurtherOn) {
    // Too far from the start for the idle timer, which must then stand still and not merely skip
    // its reset.
    runner().transform().SetPosition({0, 0.8f, 12});
    const float before = runner().timeagainanimation;
    // Longer than the 20 s period, so a timer that still counted would show it.
    RunSeconds(21);
    EXPECT_EQ(runner().timeagainanimation, before);
}

}  // namespace
}  // namespace sb
