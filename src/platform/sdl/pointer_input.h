#pragma once
// The primary pointer of a desktop or touch screen, fed with events in drawable pixels
// (origin bottom-left), plus the arrow keys turned into swipe strokes.
#include <cstdint>
#include <deque>

#include "platform/input.h"
#include "platform/swipe_stroke.h"

namespace sb {

// An arrow key plays the same stroke as a scripted swipe.
using SwipeKey = StrokeDirection;

constexpr size_t kKeySwipeQueue = 4;

class PointerTracker {
public:
    static constexpr int64_t kMouse = -1;  // source id of the mouse; fingers use their own ids

    void Down(int64_t source, Vec2 position);
    void Up(int64_t source, Vec2 position);
    void Move(int64_t source, Vec2 position);
    // Releases a held pointer, e.g. when the window loses focus mid-stroke.
    void Cancel();
    void QueueSwipe(SwipeKey key);

    // Call after each frame's events: advances a key stroke, then hands out the frame
    // and clears its pressed / released flags for the next one.
    PointerFrame EndFrame(ScreenSize screen);

private:
    void StepKeyStroke(ScreenSize screen);

    PointerFrame frame_;
    int64_t source_ = kMouse;
    std::deque<SwipeKey> swipes_;
    bool stroking_ = false;  // a key stroke owns the pointer
    int strokeStep_ = 0;
    SwipeKey strokeKey_ = SwipeKey::Up;
};

}  // namespace sb
