// The 3D view's pixels per CSS pixel: capped at 2, lowered while frames run long, raised again
// after a quick while.
#include "platform/render_scale.h"

#include <gtest/gtest.h>

namespace sb {
namespace {

void Frames(RenderScale& s, int n, float seconds, float ratio) {
    for (int i = 0; i < n; ++i) s.Frame(seconds, ratio);
}

TEST(RenderScale, StartsAtTheDeviceRatioCappedAtTwo) {
    const struct {
        float ratio, scale;
    } cases[] = {{3, 2}, {2.625f, 2}, {2, 2}, {1.5f, 1.5f}, {1, 1}, {0.5f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_FLOAT_EQ(RenderScale().For(c.ratio), c.scale);
    }
    RenderScaleDesc sharp;
    sharp.cap = 3;
    EXPECT_FLOAT_EQ(RenderScale(sharp).For(3), 3);
}

TEST(RenderScale, SlowFramesStepDownToTheFloorAndNoFurther) {
    RenderScale s;
    Frames(s, 29, 1.0f / 20, 3);
    EXPECT_FLOAT_EQ(s.For(3), 2) << "half a second of slow frames changes nothing yet";
    Frames(s, 1, 1.0f / 20, 3);
    EXPECT_FLOAT_EQ(s.For(3), 1.7f);
    Frames(s, 30, 1.0f / 20, 3);
    EXPECT_FLOAT_EQ(s.For(3), 1.445f);
    Frames(s, 30 * 20, 1.0f / 20, 3);
    EXPECT_FLOAT_EQ(s.For(3), 1) << "never fewer pixels than CSS pixels";
}

TEST(RenderScale, SteadyFramesKeepTheScale) {
    // 50 fps is neither slow nor quick; hitches (a load, a hidden tab) are not frames at all.
    const struct {
        const char* name;
        float seconds;
    } cases[] = {{"50 fps", 1.0f / 50}, {"a hitch of half a second", 0.5f}, {"60 fps", 1.0f / 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScale s;
        Frames(s, 600, c.seconds, 3);
        EXPECT_FLOAT_EQ(s.For(3), 2);
    }
}

TEST(RenderScale, QuickFramesWinBackOneStepAtATimeUpToTheCap) {
    RenderScale s;
    Frames(s, 60, 1.0f / 20, 3);
    ASSERT_FLOAT_EQ(s.For(3), 1.445f);
    Frames(s, 239, 1.0f / 60, 3);
    EXPECT_FLOAT_EQ(s.For(3), 1.445f) << "four quick seconds before a step up";
    Frames(s, 1, 1.0f / 60, 3);
    EXPECT_FLOAT_EQ(s.For(3), 1.7f);
    Frames(s, 240 * 5, 1.0f / 60, 3);
    EXPECT_FLOAT_EQ(s.For(3), 2);
}

TEST(RenderScale, ALowerRatioCapsALoweredScaleToo) {
    // A window moved to a plainer screen: the scale never exceeds its ratio.
    RenderScale s;
    EXPECT_FALSE(s.Frame(1.0f / 60, 3));
    EXPECT_FLOAT_EQ(s.For(1), 1);
    Frames(s, 30, 1.0f / 20, 1);
    EXPECT_FLOAT_EQ(s.For(1), 1);
}

}  // namespace
}  // namespace sb
