#pragma once
// Pointer input for one frame, as the game reads it: the primary pointer pressed and
// released this frame, whether it is held, and its position in pixels (origin bottom-left).
#include "platform/math.h"

namespace sb {

// Keys a desktop adds on top of the touch screen, for this frame: the shown screen's main
// button (Enter, Space) and back (Escape, a phone's back key).
struct ButtonSignals {
    bool main = false;
    bool back = false;
};

struct PointerFrame {
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool held = false;      // is down at the end of this frame
    Vec2 position;          // last known position
    // The frames of an arrow key's stroke: the swipe reader reads them as any stroke, the
    // widgets not at all, so a key never presses the button the stroke happens to cross.
    bool keyStroke = false;
    ButtonSignals buttons;
};

struct ScreenSize {
    int width = 540;
    int height = 960;
};

// How far in from each edge of the screen a notch, a rounded corner or a system bar covers
// it, in screen pixels.
struct ScreenInsets {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Window-level happenings a backend reports besides the pointer.
struct AppSignals {
    bool quit = false;
    bool pauseChanged = false;  // focus lost / minimised (paused = true) or back (false)
    bool paused = false;
    bool resized = false;
};

}  // namespace sb
