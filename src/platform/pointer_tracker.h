#pragma once
// The primary pointer of a desktop or touch screen, fed with events in drawable pixels
// (origin bottom-left), and the keys a desktop adds: the arrows play swipe strokes, Enter,
// Space and Escape the shown screen's buttons. The window, the browser page and scripts
// all feed one of these, so a key means the same wherever it comes from.
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/frame_input.h"
#include "platform/swipe_stroke.h"

namespace sb {

enum class DeviceKey : uint8_t { Enter, Space, Escape, Up, Down, Left, Right };

// "enter", "space", "escape", "up", "down", "left", "right".
bool ParseDeviceKey(std::string_view word, DeviceKey& out);

constexpr size_t kKeySwipeQueue = 4;

class PointerTracker {
public:
    static constexpr int64_t kMouse = -1;  // source id of the mouse; fingers use their own ids

    void Down(int64_t source, Vec2 position);
    void Up(int64_t source, Vec2 position);
    void Move(int64_t source, Vec2 position);
    // Releases a held pointer, e.g. when the window loses focus mid-stroke.
    void Cancel();
    // An arrow queues its stroke; Enter / Space and Escape signal the next frame's buttons.
    void Key(DeviceKey key);

    // Call after each frame's events: advances a key stroke, then hands out the frame
    // and clears its pressed / released flags and key signals for the next one.
    PointerFrame EndFrame(ScreenSize screen);
    // No key stroke under way or queued.
    bool idle() const { return !stroking_ && swipes_.empty(); }

private:
    void StepKeyStroke(ScreenSize screen);

    PointerFrame frame_;
    int64_t source_ = kMouse;
    std::deque<StrokeDirection> swipes_;
    bool stroking_ = false;  // a key stroke owns the pointer
    int strokeStep_ = 0;
    StrokeDirection strokeKey_ = StrokeDirection::Up;
};

}  // namespace sb
