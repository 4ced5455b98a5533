#pragma once
// The one synthetic swipe stroke, played alike by the arrow keys and scripted swipes (and so
// by replays of either): pressed at its start, moved over a few frames, released at its end.
#include <cstdint>
#include <string_view>

#include "platform/frame_input.h"

namespace sb {

enum class StrokeDirection : uint8_t { Up, Down, Left, Right };

// Frames the pointer moves after the press; the release comes on the frame after the last.
constexpr int kStrokeMoveFrames = 3;

// Where the pointer is at `step` of a stroke: 0 is the press, kStrokeMoveFrames the end
// (steps past it stay at the end). It starts a little below the middle, inside the band
// where strokes are read, and travels 0.4 of the height or 0.25 of the width: longer than
// the shortest stroke (a fifteenth of the width) on any screen up to six times as wide as
// high, and never into the HUD's top eighth or off an edge.
Vec2 StrokePoint(ScreenSize screen, StrokeDirection direction, int step);

// "up", "down", "left", "right".
bool ParseStrokeDirection(std::string_view word, StrokeDirection& out);

}  // namespace sb
