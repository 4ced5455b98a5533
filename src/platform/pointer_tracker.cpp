#include "platform/pointer_tracker.h"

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

bool ParseDeviceKey(std::string_view word, DeviceKey& out) {
    StrokeDirection d;
    if (word == "enter") out = DeviceKey::Enter;
    else if (word == "space") out = DeviceKey::Space;
    else if (word == "escape") out = DeviceKey::Escape;
    else if (!ParseStrokeDirection(word, d)) return false;
    else out = d == StrokeDirection::Up ? DeviceKey::Up
             : d == StrokeDirection::Down ? DeviceKey::Down
             : d == StrokeDirection::Left ? DeviceKey::Left
                                          : DeviceKey::Right;
    return true;
}

void PointerTracker::Key(DeviceKey key) {
    auto queue = [&](StrokeDirection d) {
        if (swipes_.size() < kKeySwipeQueue) swipes_.push_back(d);
    };
    switch (key) {
        case DeviceKey::Enter:
        case DeviceKey::Space: frame_.buttons.main = true; break;
        case DeviceKey::Escape: frame_.buttons.back = true; break;
        case DeviceKey::Up: queue(StrokeDirection::Up); break;
        case DeviceKey::Down: queue(StrokeDirection::Down); break;
        case DeviceKey::Left: queue(StrokeDirection::Left); break;
        case DeviceKey::Right: queue(StrokeDirection::Right); break;
    }
}

void PointerTracker::StepKeyStroke(ScreenSize screen) {
    if (!stroking_) {
        if (swipes_.empty() || frame_.held || frame_.released) return;
        strokeKey_ = swipes_.front();
        swipes_.pop_front();
        stroking_ = true;
        strokeStep_ = 0;
        frame_.pressed = true;
        frame_.held = true;
        frame_.keyStroke = true;
        frame_.position = StrokePoint(screen, strokeKey_, 0);
        return;
    }
    ++strokeStep_;
    if (strokeStep_ > kStrokeMoveFrames) {
        frame_.released = true;
        frame_.held = false;
        stroking_ = false;
        return;
    }
    frame_.position = StrokePoint(screen, strokeKey_, strokeStep_);
}

PointerFrame PointerTracker::EndFrame(ScreenSize screen) {
    StepKeyStroke(screen);
    PointerFrame out = frame_;
    frame_.pressed = false;
    frame_.released = false;
    frame_.buttons = {};
    // The release frame still belongs to the stroke; the next frame is the mouse's again.
    if (!stroking_) frame_.keyStroke = false;
    return out;
}

}  // namespace sb
