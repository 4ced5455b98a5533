// The one synthetic stroke (arrow keys, scripted swipes) reads as its own direction under the
// swipe rules on every screen shape a player may have, and stays in the band all the way.
#include <gtest/gtest.h>

#include <string>

#include "platform/swipe_stroke.h"
#include "runner/swipe_rules.h"

namespace sb {
namespace {

// Walks the synthetic stroke step by step through the same measuring and classifying calls that
// judge a finger, for many screen sizes and all four directions. Each point must stay in the swipe
// band and within the screen's width, and the first direction found must be the stroke's own. A
// second test pins exact points, the steps outside the stroke and the parsing of direction names.
constexpr float kSensitivity = 15;  // the game's own

struct Size { int w, h; };

TEST(SwipeStroke, ReadsAsItsDirectionAtEveryScreenSize) {
    // Wide, low screens are the hard ones, because the shortest stroke grows with the width while
    // an upward stroke has only the height. At 960x161 it must exceed 960 / 15 = 64 pixels, and
    // the band ends at 161 - 20 = 141.
    const Size sizes[] = {{540, 960},  {1080, 2400}, {720, 1280}, {160, 160},   {160, 8192}, {8192, 8192},
                          {1920, 1080}, {2400, 1080}, {2560, 1080}, {3440, 1440}, {960, 161}, {800, 160}};
    const std::pair<StrokeDirection, SwipeDirection> directions[] = {
        {StrokeDirection::Up, SwipeDirection::Jump},
        {StrokeDirection::Down, SwipeDirection::Duck},
        {StrokeDirection::Left, SwipeDirection::Left},
        {StrokeDirection::Right, SwipeDirection::Right},
    };
    for (Size s : sizes) {
        for (auto [stroke, reads] : directions) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " direction " + std::to_string(int(stroke)));
            const ScreenSize screen{s.w, s.h};
            const Vec2 start = StrokePoint(screen, stroke, 0);
            SwipeDirection first = SwipeDirection::Null;
            for (int step = 0; step <= kStrokeMoveFrames; ++step) {
                const Vec2 p = StrokePoint(screen, stroke, step);
                EXPECT_TRUE(InSwipeBand(p.y, s.h)) << "step " << step << " at y " << p.y;
                EXPECT_GE(p.x, 0) << step;
                EXPECT_LE(p.x, float(s.w)) << step;
                SwipeDirection d = ClassifyStroke(MeasureStroke(start, p), float(s.w), kSensitivity);
                // Only the first direction is kept, since a found direction ends a live stroke; a
                // wrong early reading must not be hidden by a right one later. Step 0 has no
                // length and reads as Null.
                if (first == SwipeDirection::Null) first = d;
            }
            EXPECT_EQ(first, reads) << "the first direction read on the way is the stroke's own";
        }
    }
}

TEST(SwipeStroke, PressAtTheStartAndStaysAtTheEndAfterIt) {
    const ScreenSize s{540, 960};
    EXPECT_EQ(StrokePoint(s, StrokeDirection::Up, 0), (Vec2{270, 432}));
    // The end is at 816, still under 840, where the band ends on a screen 960 high.
    EXPECT_EQ(StrokePoint(s, StrokeDirection::Up, kStrokeMoveFrames), (Vec2{270, 432 + 384}));
    // Steps past the last one, or before 0, give the nearest end of the stroke.
    EXPECT_EQ(StrokePoint(s, StrokeDirection::Right, kStrokeMoveFrames + 5), StrokePoint(s, StrokeDirection::Right, kStrokeMoveFrames));
    EXPECT_EQ(StrokePoint(s, StrokeDirection::Left, -1), StrokePoint(s, StrokeDirection::Left, 0));
    // d starts without a value and is read only after a parse that returned true. Names must match
    // in case, and an empty one is refused.
    StrokeDirection d;
    EXPECT_TRUE(ParseStrokeDirection("down", d));
    EXPECT_EQ(d, StrokeDirection::Down);
    EXPECT_FALSE(ParseStrokeDirection("Down", d));
    EXPECT_FALSE(ParseStrokeDirection("", d));
}

}  // namespace
}  // namespace sb
