#include "platform/sdl/pointer_input.h"

namespace sb {

void PointerTracker::Down(int64_t source, Vec2 position) {
    if (stroking_ || frame_.held) return;  // only the first finger (or the mouse) steers
    source_ = source;
    frame_.pressed = true;
    frame_.held = true;
    frame_.position = position;
}

void PointerTracker::Up(int64_t source, Vec2 position) {
    if (stroking_ || !frame_.held || source != source_) return;
    frame_.released = true;
    frame_.held = false;
    frame_.position = position;
}

void PointerTracker::Move(int64_t source, Vec2 position) {
    if (stroking_) return;
    // A hovering mouse still reports where it is; other fingers are ignored.
    if ((frame_.held && source == source_) || (!frame_.held && source == kMouse)) frame_.position = position;
}

void PointerTracker::Cancel() {
    if (!frame_.held) return;
    frame_.held = false;
    frame_.released = true;
    stroking_ = false;
    swipes_.clear();
}

void PointerTracker::QueueSwipe(SwipeKey key) {
    // A full queue drops the new key, so a fifth waiting swipe is lost.
    if (swipes_.size() < kKeySwipeQueue) swipes_.push_back(key);
}

void PointerTracker::StepKeyStroke(ScreenSize screen) {
    if (!stroking_) {
        if (swipes_.empty() || frame_.held || frame_.released) return;
        strokeKey_ = swipes_.front();
        swipes_.pop_front();
        stroking_ = true;
        strokeStep_ = 0;
        strokeStart_ = {float(screen.width) * 0.5f, float(screen.height) * 0.5f};
        frame_.pressed = true;
        frame_.held = true;
        frame_.position = strokeStart_;
        return;
    }
    ++strokeStep_;
    if (strokeStep_ > kKeySwipeMoveFrames) {
        frame_.released = true;
        frame_.held = false;
        stroking_ = false;
        return;
    }
    float travel = float(screen.height) * kKeySwipeDistance * float(strokeStep_) / float(kKeySwipeMoveFrames);
    Vec2 dir = strokeKey_ == SwipeKey::Up     ? Vec2{0, 1}
               : strokeKey_ == SwipeKey::Down ? Vec2{0, -1}
               : strokeKey_ == SwipeKey::Left ? Vec2{-1, 0}
                                              : Vec2{1, 0};
    frame_.position = strokeStart_ + dir * travel;
}

PointerFrame PointerTracker::EndFrame(ScreenSize screen) {
    StepKeyStroke(screen);
    PointerFrame out = frame_;
    frame_.pressed = false;
    frame_.released = false;
    return out;
}

}  // namespace sb
