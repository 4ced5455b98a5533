#pragma once
// The port with no window, for tests, automation and replays: the pointer and the frame
// time are what the caller feeds, the screen stays as given, frames are built but not
// drawn, sound is the engine's own silent output.
#include <cstddef>
#include <deque>

#include "platform/port.h"

namespace sb {

class HeadlessPort final : public Port {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessPort(ScreenSize screen) : screen_(screen) {}

    // Queues one frame's pointer and length. A frame with nothing queued lasts
    // kFrameSeconds and keeps the pointer where it was, held or not, with no press or release.
    // `signals` are the app's for that frame (its pause, recorded from a window).
    void Feed(const PointerFrame& pointer, float seconds = kFrameSeconds, AppSignals signals = {});
    size_t queued() const { return queue_.size(); }
    // A resized window in a recording: later frames see the new size.
    void SetScreen(ScreenSize screen) { screen_ = screen; }

    void Poll(PortInput& in) override;
    void Present(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites) override;
    AudioOutput* audio() override { return nullptr; }
    std::string saveFolder() const override { return {}; }

    // What was presented: frames so far and the last frame's mesh items and UI commands.
    size_t framesPresented() const { return presented_; }
    size_t lastDrawItems() const { return lastDrawItems_; }
    size_t lastUiCommands() const { return lastUiCommands_; }

private:
    struct Queued {
        PointerFrame pointer;
        float seconds;
        AppSignals signals;
    };
    ScreenSize screen_;
    std::deque<Queued> queue_;
    bool held_ = false;
    size_t presented_ = 0, lastDrawItems_ = 0, lastUiCommands_ = 0;
};

}  // namespace sb
