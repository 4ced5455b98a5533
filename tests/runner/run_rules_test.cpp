// The score formula, the lane snap rule and the rows of the speed table.
#include <gtest/gtest.h>

#include <limits>

#include "runner/run_rules.h"

namespace sb {
namespace {

// Checks the run's rules as plain functions, with no game started: each table row goes into one
// rule and the result is compared with the row's expected value. The rows sit at the edges, where
// a rule changes its answer: rounding, ties between lanes, speed thresholds, and inputs too large
// or not a number. Nothing is shared between cases, so they can run in any order.
struct ScoreCase {
    float z, startZ, timeScale;
    int expected;
};

class ScoreTable : public ::testing::TestWithParam<ScoreCase> {};

// The fraction is cut off toward zero. 10 units at scale 1 give 3 * 10 * 2.197 = 65.91, so 65; one
// unit behind the start gives -6.591, so -6 and not -7. Only the distance from the start counts:
// 110 from 10 scores the same 659 as 100 from 0.
TEST_P(ScoreTable, ScoresDistanceByTimeScale) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(RunScore(c.z, c.startZ, c.timeScale), c.expected)
        << "z " << c.z << " from " << c.startZ << " at " << c.timeScale;
}

// 3 * d * (s + 0.3)^3: 2.197 at 1, 1.331 at 0.8, 0.729 at 0.6, 2.744 at 1.1, 0.027 at 0.
INSTANTIATE_TEST_SUITE_P(
    Score, ScoreTable,
    ::testing::Values(ScoreCase{10, 0, 1, 65}, ScoreCase{100, 0, 1, 659}, ScoreCase{110, 10, 1, 659},
                      ScoreCase{10, 0, 0.8f, 39}, ScoreCase{10, 0, 0.6f, 21}, ScoreCase{10, 0, 1.1f, 82},
                      ScoreCase{10, 0, 0, 0}, ScoreCase{100, 0, 0, 8}, ScoreCase{0, 0, 1, 0},
                      ScoreCase{-1, 0, 1, -6}));

TEST(Score, OneUnitAtTimeScaleOneIsAboutSixAndAHalf) {
    // The long distance hides the cut-off fraction: losing up to one point out of 65910 shifts the
    // quotient by at most 0.0001, below the tolerance.
    EXPECT_NEAR(float(RunScore(10000, 0, 1)) / 10000.0f, 6.591f, 0.001f);
}

// Distances no run reaches still give a score an int can hold: the largest (or smallest)
// one, never a wrapped or undefined value; a position that is not a number scores nothing.
struct ScoreLimitCase {
    // Text for the failure message; the start is fixed at 0 in these rows, so z is the distance
    // itself.
    const char* what;
    float z, timeScale;
    int expected;
};

class ScoreLimits : public ::testing::TestWithParam<ScoreLimitCase> {};

// 4e8 units at scale 1 would be about 2.64e9 points, over the int maximum of about 2.15e9, and
// converting such a float to int is undefined in C++, so the limit has to be applied before the
// conversion. Zero distance at an infinite scale multiplies 0 by infinity, which is not a number,
// so it scores 0 and not the maximum.
TEST_P(ScoreLimits, SaturateAtTheIntRange) {
    const ScoreLimitCase& c = GetParam();
    EXPECT_EQ(RunScore(c.z, 0, c.timeScale), c.expected) << c.what;
}

constexpr int kIntMax = std::numeric_limits<int>::max(), kIntMin = std::numeric_limits<int>::min();
INSTANTIATE_TEST_SUITE_P(
    Score, ScoreLimits,
    ::testing::Values(ScoreLimitCase{"just past the int range", 4e8f, 1, kIntMax},
                      ScoreLimitCase{"the largest float distance", 3.4e38f, 1, kIntMax},
                      ScoreLimitCase{"an infinite distance", std::numeric_limits<float>::infinity(), 1, kIntMax},
                      ScoreLimitCase{"an absurd time scale", 100, 3.4e38f, kIntMax},
                      ScoreLimitCase{"far behind the start", -3.4e38f, 1, kIntMin},
                      ScoreLimitCase{"a distance that is not a number", std::numeric_limits<float>::quiet_NaN(), 1, 0},
                      ScoreLimitCase{"no distance at an infinite scale", 0, std::numeric_limits<float>::infinity(), 0}));

TEST(Score, BelowTheLimitItIsStillTheFormula) {
    // 3e8 units at time scale 1: about 1.98e9 points, inside the int range.
    const int score = RunScore(3e8f, 0, 1);
    // The result must lie near 1.977e9 and strictly under the maximum, which rules out a limit
    // that cuts in too early.
    EXPECT_GT(score, 1'970'000'000);
    EXPECT_LT(score, kIntMax);
}

// A runner carried along the track to z scores what it had, and one unit further on what one
// unit adds at that pace.
struct CarriedCase {
    float z;
    int score;
    float timeScale;
    int oneUnitOn;
};

class CarriedScore : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(CarriedScore, GoesOnFromTheScoreItHad) {
    const CarriedCase& c = GetParam();
    const float start = ScoreStartFor(c.z, c.score, c.timeScale);
    EXPECT_EQ(RunScore(c.z, start, c.timeScale), c.score);
    EXPECT_EQ(RunScore(c.z + 1, start, c.timeScale), c.oneUnitOn);
}

INSTANTIATE_TEST_SUITE_P(Score, CarriedScore,
                         ::testing::Values(CarriedCase{70, 43, 0.8f, 47}, CarriedCase{150.21f, 454, 0.8f, 458},
                                           CarriedCase{1000, 0, 0.8f, 4}, CarriedCase{230, 5000, 1, 5007},
                                           CarriedCase{5000, 123456, 1.15f, 123465}, CarriedCase{80, 12, 0, 12}));

struct LaneCase {
    float x, lane;
};

// Both ties go to the lane with the smaller x: 1.25 lies midway between 0 and 2.5 and gives 0,
// -1.25 lies midway between -2.5 and 0 and gives -2.5. A position beyond an outer lane, such as
// 3.5, still gives that lane.
class LaneTable : public ::testing::TestWithParam<LaneCase> {};

TEST_P(LaneTable, SnapsToNearestLane) {
    // Exact comparison is fine here, because -2.5, 0 and 2.5 have exact float values.
    EXPECT_EQ(NearestLane(GetParam().x), GetParam().lane) << "x " << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Lanes, LaneTable,
                         ::testing::Values(LaneCase{0.3f, 0}, LaneCase{-0.3f, 0}, LaneCase{2.2f, 2.5f},
                                           LaneCase{3.5f, 2.5f}, LaneCase{-3.5f, -2.5f}, LaneCase{-2.5f, -2.5f},
                                           LaneCase{1.25f, 0},      // tie: 0 over 2.5
                                           LaneCase{-1.25f, -2.5f},  // tie: -2.5 over 0
                                           LaneCase{1.26f, 2.5f}, LaneCase{-1.24f, 0}));

// A row holds the rule as a function pointer, so one test body serves each rule that maps a speed
// to a speed. OnResume takes a bool instead and has its own test.
struct SpeedCase {
    const char* moment;
    float (*rule)(float);
    float before, after;
};

class SpeedTable : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTable, ChangesSpeed) {
    const SpeedCase& c = GetParam();
    EXPECT_FLOAT_EQ(c.rule(c.before), c.after) << c.moment << " from " << c.before;
}

INSTANTIATE_TEST_SUITE_P(
    Speed, SpeedTable,
    ::testing::Values(SpeedCase{"start ramp below 15", speed::StartRampStep, 5, 6},
                      SpeedCase{"start ramp at 15", speed::StartRampStep, 15, 16},
                      SpeedCase{"start ramp past 15", speed::StartRampStep, 16, 16},
                      SpeedCase{"swipe toward -x when slow", speed::OnSwipeTowardMinusX, 5, 15},
                      SpeedCase{"swipe toward -x just below 10", speed::OnSwipeTowardMinusX, 9.9f, 15},
                      SpeedCase{"swipe toward -x at 10", speed::OnSwipeTowardMinusX, 10, 10},
                      SpeedCase{"pace step", speed::OnPaceStep, 16, 17.5f},
                      SpeedCase{"long jetpack starts", speed::OnLongJetpackStart, 16, 29},
                      SpeedCase{"long jetpack cruises", speed::OnLongJetpackCruise, 29, 30},
                      SpeedCase{"long jetpack ends fast", speed::OnLongJetpackEnd, 30, 18},
                      SpeedCase{"long jetpack ends at 22", speed::OnLongJetpackEnd, 22, 10},
                      SpeedCase{"long jetpack ends slow", speed::OnLongJetpackEnd, 21.9f, 21.9f},
                      SpeedCase{"burst from slow", speed::OnBurstStart, 5, 30},
                      SpeedCase{"burst from 16", speed::OnBurstStart, 16, 32},
                      SpeedCase{"burst from 12", speed::OnBurstStart, 12, 30},
                      SpeedCase{"burst ends high", speed::OnBurstEnd, 40, 20},
                      SpeedCase{"burst ends low", speed::OnBurstEnd, 24, 15},
                      SpeedCase{"pause", speed::OnPause, 17.5f, 0},
                      SpeedCase{"new run", speed::OnNewRun, 33, 15}));

TEST(Speed, TheRunnerMovesAtABoundedFiniteSpeed) {
    struct Case {
        float given, moved;
    };
    // Infinity is held to the limit with its sign, and a value that is not a number becomes 0, so
    // the runner stands still. Ordinary negative speeds pass through unchanged.
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{15, 15},     {0, 0},          {-3, -3},  {speed::kSpeedLimit, speed::kSpeedLimit},
                          {3.4e38f, speed::kSpeedLimit}, {inf, speed::kSpeedLimit},
                          {-inf, -speed::kSpeedLimit},   {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(speed::Bounded(c.given), c.moved) << "given " << c.given;
    // Every speed the game itself gives stays as it is.
    EXPECT_GT(speed::kSpeedLimit, speed::OnBurstStart(speed::OnLongJetpackStart(100)));
}

// A pause sets the speed to 0 and so loses the old one; resuming picks a fixed speed by whether
// the long flight is on.
TEST(Speed, ResumeIsFasterDuringTheLongFlight) {
    EXPECT_FLOAT_EQ(speed::OnResume(true), 28);
    EXPECT_FLOAT_EQ(speed::OnResume(false), 15);
}

TEST(Speed, BurstDoublesAndItsEndHalves) {
    struct Case {
        float before, during, after;
    };
    const Case cases[] = {{12, 30, 15}, {20, 40, 20}, {5, 30, 15}, {15, 30, 15}, {40, 80, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_FLOAT_EQ(speed::OnBurstStart(c.before), c.during);
        EXPECT_FLOAT_EQ(speed::OnBurstEnd(c.during), c.after);
    }
    EXPECT_FLOAT_EQ(speed::OnBurstEnd(25), 15) << "halved, but never below 15";
}

TEST(Speed, StartRampEndsAtSixteen) {
    float s = speed::kRunStart;
    // Far more steps than the ramp needs, so this also shows that 16 is held and not passed.
    for (int i = 0; i < 100; ++i) s = speed::StartRampStep(s);
    EXPECT_FLOAT_EQ(s, 16);
}

}  // namespace
}  // namespace sb
