/*
 * Turns a stroke's direction and step into a pointer position on a straight line from a fixed
 * start, and maps words to directions.
 */
#include "platform/swipe_stroke.h"

#include <algorithm>

namespace sb {

namespace {
constexpr float kStartX = 0.5f, kStartY = 0.45f;  // shares of the width and height
constexpr float kVerticalTravel = 0.4f;           // share of the height
constexpr float kHorizontalTravel = 0.25f;        // share of the width
}  // namespace

Vec2 StrokePoint(ScreenSize screen, StrokeDirection direction, int step) {
    const float w = float(screen.width), h = float(screen.height);
    const Vec2 start{w * kStartX, h * kStartY};
    // Negative steps count as the press. Step 1 of 3 gives a third: on a screen 900 high, Up has
    // then gone from y 405 to 525.
    const float share = float(std::clamp(step, 0, kStrokeMoveFrames)) / float(kStrokeMoveFrames);
    switch (direction) {
        case StrokeDirection::Up: return start + Vec2{0, h * kVerticalTravel * share};
        case StrokeDirection::Down: return start - Vec2{0, h * kVerticalTravel * share};
        case StrokeDirection::Left: return start - Vec2{w * kHorizontalTravel * share, 0};
        case StrokeDirection::Right: return start + Vec2{w * kHorizontalTravel * share, 0};
    }
    // Reached only by a value outside the four named directions.
    return start;
}

// Matches exact lower-case words; anything else returns false and leaves `out` untouched.
bool ParseStrokeDirection(std::string_view word, StrokeDirection& out) {
    if (word == "up") out = StrokeDirection::Up;
    else if (word == "down") out = StrokeDirection::Down;
    else if (word == "left") out = StrokeDirection::Left;
    else if (word == "right") out = StrokeDirection::Right;
    else return false;
    return true;
}

}  // namespace sb
