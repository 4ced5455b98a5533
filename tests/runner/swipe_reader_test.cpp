// The swipe reader on the live pointer: one swipe per stroke, fired while the finger is
// still down, nothing from the top eighth, nothing along the exact diagonal.
#include <gtest/gtest.h>

#include "runner/SwipeControls.h"
#include "runner/run_rules.h"
#include "runner_fixture.h"

namespace sb {
namespace {

class SwipeReader : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
        StartRun();
    }
    SwipeControls& reader() { return *scene().FindComponent<SwipeControls>(); }
    const Vec2 start{270, 400};
};

TEST_F(SwipeReader, ShortStrokeDoesNothing) {
    PressAt(start);
    DragTo(start + Vec2{30, 0});  // the shortest that counts is 540 / 15 = 36
    ReleaseAt(start + Vec2{30, 0});
    RunSeconds(0.4f);
    EXPECT_EQ(pos().x, kLaneMiddle);
    EXPECT_EQ(reader().iTouchStateFlag, 0);
}

TEST_F(SwipeReader, FiresOnceWhileTheFingerIsDownAndNotAgainInTheSameStroke) {
    PressAt(start);
    DragTo(start + Vec2{40, 0});
    EXPECT_EQ(reader().iTouchStateFlag, 0) << "a found direction ends the stroke";
    EXPECT_GT(reader().fDistance, 36);
    DragTo(start + Vec2{200, 0});  // same stroke, much longer: no second lane
    RunSeconds(0.5f);
    ReleaseAt(start + Vec2{200, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(pos().x, kLaneRight);
}

TEST_F(SwipeReader, DiagonalFiresOnlyOnceTheFingerLeavesIt) {
    PressAt(start);
    DragTo(start + Vec2{60, 60});
    EXPECT_EQ(reader().iTouchStateFlag, 1) << "still tracking on the diagonal";
    EXPECT_FLOAT_EQ(reader().slope, 1);
    DragTo(start + Vec2{60, 90});  // now clearly up
    EXPECT_EQ(reader().iTouchStateFlag, 0);
    RunFrames(2);
    EXPECT_GT(vel().y, 5) << "the stroke became a jump";
}

TEST_F(SwipeReader, TouchesInTheTopEighthAreNotSeen) {
    const Vec2 top{270, 900};  // above 960 - 120
    PressAt(top);
    DragTo(top + Vec2{100, 0});
    ReleaseAt(top + Vec2{100, 0});
    RunSeconds(0.4f);
    EXPECT_EQ(pos().x, kLaneMiddle);
    EXPECT_EQ(reader().iTouchStateFlag, 0);
}

TEST_F(SwipeReader, AFingerLiftedInTheTopEighthLeavesTheReaderTracking) {
    PressAt(start);
    DragTo(start + Vec2{0, 20});
    DragTo({270, 900});  // into the top band: not read
    ReleaseAt({270, 900});
    EXPECT_EQ(reader().iTouchStateFlag, 1);
    // The next touch is measured from the old start, so its very first frame swipes.
    PressAt(start + Vec2{-100, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneLeft);
}

TEST_F(SwipeReader, ReleaseEndsAStrokeThatFoundNothing) {
    PressAt(start);
    DragTo(start + Vec2{10, 10});
    ReleaseAt(start + Vec2{10, 10});
    EXPECT_EQ(reader().iTouchStateFlag, 0);
}

struct DispatchCase {
    const char* swipe;
    float x;        // where the runner ends up
    bool jumped, rolled;
};

class SwipeDispatch : public SwipeReader, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(SwipeDispatch, EachDirectionMakesItsMove) {
    const DispatchCase& c = GetParam();
    Swipe(c.swipe);
    EXPECT_EQ(Param("jump"), c.jumped) << c.swipe;
    EXPECT_EQ(capsule().height() < 1.5f, c.rolled) << c.swipe;
    RunSeconds(0.4f);
    EXPECT_EQ(pos().x, c.x) << c.swipe;
    EXPECT_EQ(reader().sSwipeDirection, SwipeDirection::Null);
}

INSTANTIATE_TEST_SUITE_P(Directions, SwipeDispatch,
                         ::testing::Values(DispatchCase{"right", kLaneRight, false, false},
                                           DispatchCase{"left", kLaneLeft, false, false},
                                           DispatchCase{"up", kLaneMiddle, true, false},
                                           DispatchCase{"down", kLaneMiddle, false, true}));

}  // namespace
}  // namespace sb
