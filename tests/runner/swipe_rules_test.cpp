// How a stroke reads as a swipe, and where on the screen strokes are read.
#include <gtest/gtest.h>

#include <cmath>

#include "runner/swipe_rules.h"

namespace sb {
namespace {

// Gives the swipe rules plain numbers, without a running game. MeasureStroke turns two points into
// a distance, components and a slope; ClassifyStroke reads a direction from these with the screen
// width and the sensitivity, and InSwipeBand tells whether a height on the screen is read at all.
// The tables sit close to each limit on both sides. The shortest stroke follows from the two
// constants: 540 / 15 = 36.
constexpr float kWidth = 540, kSensitivity = 15;  // shortest stroke: 36 px

struct StrokeCase {
    const char* what;
    // Movement from the start in pixels, with positive y upwards, so {0, 100} is a jump.
    Vec2 delta;
    SwipeDirection expected;
};

class StrokeTable : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeTable, ClassifiesStroke) {
    const StrokeCase& c = GetParam();
    Vec2 start{200, 300};
    // The start is away from the origin, so measuring the end point alone would fail. For {30, 90}
    // the stroke runs from (200, 300) to (230, 390): about 94.9 long with slope 3, which is past
    // 36 and steeper than the diagonal, so it reads as a jump.
    Stroke s = MeasureStroke(start, start + c.delta);
    EXPECT_EQ(ClassifyStroke(s, kWidth, kSensitivity), c.expected) << c.what;
}

// The limits themselves give no direction: exactly 36 is too short while 36.5 counts, and {60, 60}
// is neither steep nor flat, while one pixel more on either axis decides it.
INSTANTIATE_TEST_SUITE_P(
    Swipes, StrokeTable,
    ::testing::Values(
        StrokeCase{"straight up", {0, 100}, SwipeDirection::Jump},
        StrokeCase{"straight down", {0, -100}, SwipeDirection::Duck},
        StrokeCase{"straight right", {100, 0}, SwipeDirection::Right},
        StrokeCase{"straight left", {-100, 0}, SwipeDirection::Left},
        StrokeCase{"up, a little right", {30, 90}, SwipeDirection::Jump},
        StrokeCase{"up, a little left", {-30, 90}, SwipeDirection::Jump},
        StrokeCase{"down, a little right", {30, -90}, SwipeDirection::Duck},
        StrokeCase{"down, a little left", {-30, -90}, SwipeDirection::Duck},
        StrokeCase{"right, a little up", {90, 30}, SwipeDirection::Right},
        StrokeCase{"right, a little down", {90, -30}, SwipeDirection::Right},
        StrokeCase{"left, a little up", {-90, 30}, SwipeDirection::Left},
        StrokeCase{"left, a little down", {-90, -30}, SwipeDirection::Left},
        StrokeCase{"45 degrees up-right", {60, 60}, SwipeDirection::Null},
        StrokeCase{"45 degrees up-left", {-60, 60}, SwipeDirection::Null},
        StrokeCase{"45 degrees down-right", {60, -60}, SwipeDirection::Null},
        StrokeCase{"45 degrees down-left", {-60, -60}, SwipeDirection::Null},
        StrokeCase{"just off the diagonal, steeper", {60, 61}, SwipeDirection::Jump},
        StrokeCase{"just off the diagonal, flatter", {61, 60}, SwipeDirection::Right},
        StrokeCase{"exactly the minimum length", {36, 0}, SwipeDirection::Null},
        StrokeCase{"just past the minimum length", {36.5f, 0}, SwipeDirection::Right},
        StrokeCase{"short vertical", {0, -35}, SwipeDirection::Null},
        StrokeCase{"no stroke at all", {0, 0}, SwipeDirection::Null}));

TEST(StrokeMeasure, VerticalStrokeHasInfiniteSlopeOfItsSign) {
    Stroke up = MeasureStroke({10, 10}, {10, 50});
    Stroke down = MeasureStroke({10, 50}, {10, 10});
    // isinf accepts both signs, so the sign is tested separately: 40 up gives plus infinity, 40
    // down minus infinity.
    EXPECT_TRUE(std::isinf(up.slope) && up.slope > 0);
    EXPECT_TRUE(std::isinf(down.slope) && down.slope < 0);
    EXPECT_FLOAT_EQ(up.distance, 40);
    EXPECT_FLOAT_EQ(down.inputY, -40);
}

TEST(StrokeMeasure, SensitivitySetsTheShortestStroke) {
    // One stroke of 60 is read twice. It passes 540 / 15 = 36, but 540 / 9 = 60 only equals its
    // length, and a stroke must be longer than the limit.
    Stroke s = MeasureStroke({0, 0}, {60, 0});
    EXPECT_EQ(ClassifyStroke(s, kWidth, 15), SwipeDirection::Right);  // needs 36
    EXPECT_EQ(ClassifyStroke(s, kWidth, 9), SwipeDirection::Null);    // needs 60
}

struct BandCase {
    float y;
    int height;
    bool read;
};

// Both ends of the band are open: 0 is not read but 0.5 is, and 839.5 is read but 840 is not. A y
// below the screen is refused too.
class BandTable : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandTable, ReadsOnlyBelowTheTopEighth) {
    const BandCase& c = GetParam();
    EXPECT_EQ(InSwipeBand(c.y, c.height), c.read) << "y " << c.y << " of " << c.height;
}

// 960 / 8 = 120: the band ends at 840. 1000 / 8 = 125 (integer): it ends at 875.
INSTANTIATE_TEST_SUITE_P(Band, BandTable,
                         ::testing::Values(BandCase{480, 960, true}, BandCase{839.5f, 960, true},
                                           BandCase{840, 960, false}, BandCase{950, 960, false},
                                           BandCase{0, 960, false}, BandCase{0.5f, 960, true},
                                           BandCase{874, 1000, true}, BandCase{875, 1000, false},
                                           BandCase{-3, 960, false}));

}  // namespace
}  // namespace sb
