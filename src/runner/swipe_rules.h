#pragma once
// How one finger stroke reads as a swipe: pure rules, shared by the swipe reader and its tests.
#include "platform/math.h"

namespace sb {

enum class SwipeDirection : int { Null = 0, Duck = 1, Jump = 2, Right = 3, Left = 4 };

struct Stroke {
    float inputX = 0, inputY = 0;  // end minus start, pixels
    float slope = 0;               // inputY / inputX; a vertical stroke is infinite with inputY's sign
    float distance = 0;
};

Stroke MeasureStroke(Vec2 start, Vec2 end);

// Null while the stroke is no longer than screenWidth / sensitivity, and for a stroke at
// exactly 45 degrees (it fires once the finger moves off the diagonal).
SwipeDirection ClassifyStroke(const Stroke& stroke, float screenWidth, float sensitivity);

// Touches in the top eighth of the screen (the HUD's buttons) and at its very bottom edge
// are not read as strokes.
bool InSwipeBand(float pointerY, int screenHeight);

}  // namespace sb
