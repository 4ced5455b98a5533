/*
 * Turns two points into a stroke and the stroke into a direction, using its length first and then
 * its slope and signs.
 */
#include "runner/swipe_rules.h"

#include <cmath>
#include <limits>

namespace sb {

Stroke MeasureStroke(Vec2 start, Vec2 end) {
    Stroke s;
    s.inputX = end.x - start.x;
    s.inputY = end.y - start.y;
    // Dividing by a zero inputX is avoided; the signed infinity still passes the steep-slope tests
    // for Jump and Duck.
    if (s.inputX != 0) s.slope = s.inputY / s.inputX;
    else s.slope = std::copysign(std::numeric_limits<float>::infinity(), s.inputY);
    s.distance = std::sqrt(s.inputX * s.inputX + s.inputY * s.inputY);
    return s;
}

SwipeDirection ClassifyStroke(const Stroke& s, float screenWidth, float sensitivity) {
    if (s.distance <= screenWidth / sensitivity) return SwipeDirection::Null;
    const float x = s.inputX, y = s.inputY, m = s.slope;
    // Steep strokes are vertical moves and shallow ones sideways: (30, 90) has slope 3 and is a
    // Jump, (-90, 30) has slope -0.33 and is Left.
    if ((x >= 0 && y > 0 && m > 1) || (x <= 0 && y > 0 && m < -1)) return SwipeDirection::Jump;
    if (x > 0 && ((y >= 0 && m >= 0 && m < 1) || (y <= 0 && m > -1 && m <= 0))) return SwipeDirection::Right;
    if (x < 0 && ((y >= 0 && m > -1 && m <= 0) || (y <= 0 && m >= 0 && m < 1))) return SwipeDirection::Left;
    if ((x >= 0 && y < 0 && m < -1) || (x <= 0 && y < 0 && m > 1)) return SwipeDirection::Duck;
    return SwipeDirection::Null;
}

// For a height of 1080 the band runs from above 0 to below 945; both ends are excluded.
bool InSwipeBand(float pointerY, int screenHeight) {
    return pointerY < float(screenHeight - screenHeight / 8) && pointerY > 0;
}

}  // namespace sb
