#pragma once
// The desktop platform: an SDL2 window with an OpenGL 3.3 core (or GLES 3.0) context,
// pointer input, a renderer for RenderFrames, PNG screenshots, and OpenAL sound: the
// desktop's Port. Nothing here knows about game objects: the engine hands over plain frame data.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_output.h"
#include "platform/frame_input.h"
#include "platform/mesh.h"
#include "platform/port.h"
#include "platform/render_frame.h"
#include "platform/sprite.h"
#include "platform/gl/render_stats.h"
#include "platform/audio/openal_audio.h"

namespace sb {

class ScenePreparation;
class UiPreparation;

// How edges are smoothed. A GPU takes several samples a pixel for little; a software
// rasteriser shades and stores each of them itself, so it gets the edge filter instead.
enum class EdgeSmoothing {
    Automatic,    // multisampling, or the edge filter on a software rasteriser
    Multisample,  // `multisamples` a pixel, as far as the GL goes
    Filter,       // the screen-wide edge filter
    None,         // hard edges
};

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool IsSoftwareRasterizer(std::string_view glRenderer);

struct DesktopOptions {
    int width = 540;   // window size in screen points (portrait by default)
    int height = 960;
    bool fullscreen = false;  // desktop-sized borderless fullscreen
    bool vsync = true;
    int targetFps = 60;       // SwapAndPace sleeps toward this; 0 leaves the pace to vsync alone
    bool forceGles = false;   // ask for GLES 3.0 straight away instead of trying 3.3 core first
    EdgeSmoothing smoothing = EdgeSmoothing::Automatic;
    int multisamples = 4;     // per pixel when multisampling; below 2 draws without
    // Meshes are handed over in slices of this many triangles (see SceneRenderer); -1 lets
    // the renderer decide: slices on a software rasteriser, whole frames on a GPU.
    int trianglesPerSlice = -1;
    // The meshes it draws come from one library no other window draws: their vertex copies
    // are freed once uploaded.
    bool releaseUploadedMeshes = false;
    // The interface's font and atlas, and the meshes the first frame draws, made ahead on
    // other threads (see onDisplay).
    std::shared_ptr<UiPreparation> preparedUi;
    std::shared_ptr<ScenePreparation> preparedScene;
    // Called once the display answers, before the window and its GL context are made (the
    // slow part): work that needs no window can start on another thread meanwhile.
    std::function<void()> onDisplay;
    std::string title = "Switchback";
};

// Parses the "WxH" argument of --size; nullopt unless both are in 64..16384.
std::optional<ScreenSize> ParseWindowSize(std::string_view text);

enum class GraphicsApi { GlCore33, Gles30 };

class DesktopBackend final : public Port {
public:
    // Opens the window and the GL context. Returns null with a one-line reason, e.g. when
    // there is no display (the caller should suggest a desktop session, xvfb-run or --headless).
    static std::unique_ptr<DesktopBackend> Create(const DesktopOptions& options, std::string& error);
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Drains the window's events. `pointer` gets this frame's primary pointer (the mouse or
    // the first finger; the arrow keys play swipes) and the keys' main button (Enter, Space)
    // and back (Escape) signals, `signals` quit / pause / resize.
    // F11 and Alt+Enter toggle fullscreen here.
    void PollEvents(PointerFrame& pointer, AppSignals& signals);
    // The port: PollEvents with the drawable size and the time since the last Poll
    // (at most kLongestFrame: a longer stall is not caught up); Render then SwapAndPace;
    // OpenAL sound (or silence), opened on first use; SDL's preferred save folder.
    static constexpr float kLongestFrame = 0.1f;
    void Poll(PortInput& in) override;
    void Present(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites) override;
    AudioOutput* audio() override;
    std::string saveFolder() const override;

    // Escape (or a phone's back key) went down during the last PollEvents.
    bool BackPressed() const;

    // Size of the drawable in pixels: the viewport, and the space of UI rects and pointers.
    ScreenSize DrawableSize() const;

    // Draws the frame into the back buffer. Meshes and sprites are uploaded the first time
    // they are seen; the libraries' ids must not change meaning afterwards.
    void Render(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites);
    const RenderStats& LastFrameStats() const;

    // Reads back the frame Render just drew, as RGBA rows from the top. Call it (or
    // SaveScreenshot) after Render and before SwapAndPace.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    bool SaveScreenshot(const std::string& pngPath);

    // Shows the frame and, when the swap did not wait for the display, sleeps out the
    // rest of the frame time at options.targetFps.
    void SwapAndPace();
    // Waits until the GPU has finished every command (for measurements).
    void Finish();

    void SetFullscreen(bool on);
    bool IsFullscreen() const;

    GraphicsApi Api() const;
    std::string RendererName() const;  // the GL_RENDERER string
    int Multisamples() const;          // per pixel the frames are drawn with; 0 when single-sampled
    EdgeSmoothing Smoothing() const;   // what the last frame used: Multisample, Filter or None

    struct Impl;

private:
    explicit DesktopBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The folder DesktopBackend::saveFolder names, without a backend (any thread).
std::string DesktopSaveFolder();

// OpenAL when a device opens; otherwise one log line and a silent NullAudioOutput.
std::unique_ptr<AudioOutput> CreateDesktopAudioOrSilent();

}  // namespace sb
