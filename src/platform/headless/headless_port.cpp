#include "platform/headless/headless_port.h"

namespace sb {

void HeadlessPort::Feed(const PointerFrame& pointer, float seconds, AppSignals signals) {
    queue_.push_back({pointer, seconds, signals});
}

void HeadlessPort::Poll(PortInput& in) {
    in.screen = screen_;
    in.signals = {};
    if (queue_.empty()) {
        in.pointer.pressed = in.pointer.released = false;
        in.pointer.held = held_;
        in.seconds = kFrameSeconds;
        return;
    }
    in.pointer = queue_.front().pointer;
    in.seconds = queue_.front().seconds;
    in.signals = queue_.front().signals;
    held_ = in.pointer.held;
    queue_.pop_front();
}

void HeadlessPort::Present(const RenderFrame& frame, const MeshLibrary&, const SpriteLibrary&) {
    ++presented_;
    lastDrawItems_ = frame.items.size();
    lastUiCommands_ = frame.ui.size();
}

}  // namespace sb
