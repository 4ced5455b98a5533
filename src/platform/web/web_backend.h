#pragma once
// The browser platform: a WebGL 2 canvas drawn by the shared GL renderer, touch, mouse and
// arrow keys as the primary pointer, the tab's visibility as the pause signal, sound
// through Emscripten's OpenAL (Web Audio), and a save folder the page keeps in IndexedDB.
#include <functional>
#include <memory>
#include <string>

#include "platform/port.h"

namespace sb {

class WebBackend final : public Port {
public:
    // `canvas` is the CSS selector of the page's canvas. Null with a reason when the
    // browser gives no WebGL 2 context.
    static std::unique_ptr<WebBackend> Create(const char* canvas, std::string saveFolder, std::string& error);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The browser's clock: the time since the last Poll, at most kLongestFrame (a tab that
    // was hidden does not catch up). The canvas follows its CSS size times the device
    // pixel ratio, checked every frame.
    static constexpr float kLongestFrame = 0.1f;
    void Poll(PortInput& in) override;
    void Present(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites) override;
    // Silent until AllowSound: a browser lets a page make sound only from a player's gesture.
    AudioOutput* audio() override;
    // Opens the sound device; called from the page's first touch, click or key.
    void AllowSound();
    std::string saveFolder() const override;

    ScreenSize DrawableSize() const;
    // Called as the tab is hidden, from the browser's event: the page runs one frame there.
    void SetHiddenListener(std::function<void()> listener);

    struct Impl;

private:
    explicit WebBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace sb
