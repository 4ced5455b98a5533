#include "platform/sdl/desktop_backend.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/log.h"
#include "platform/store.h"
#include "platform/gl/gl_api.h"
#include "platform/gl/edge_filter.h"
#include "platform/gl/multisample_target.h"
#include "platform/sdl/library_logs.h"
#include "platform/pointer_tracker.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/ui_renderer.h"
#include "platform/png_file.h"

namespace sb {

using namespace gl;

struct DesktopBackend::Impl {
    DesktopOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GraphicsApi api = GraphicsApi::GlCore33;
    bool vsyncOn = false;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<MultisampleTarget> smooth;  // frames draw here first when the GL can
    std::unique_ptr<EdgeFilter> filter;         // or here, on a software rasteriser
    EdgeSmoothing smoothing = EdgeSmoothing::None;  // the way chosen for this GL
    EdgeSmoothing inUse = EdgeSmoothing::None;      // the way the last frame took
    RenderStats stats;
    PointerTracker pointer;
    bool backPressed = false;
    bool focused = true, minimised = false, paused = false;
    bool renderedSinceSwap = false;
    bool trimmed = false;  // the heap was handed back once the start-up copies were freed
    // The next frame's deadline is measured from here: the last swap, or that swap's own deadline
    // when it came early.
    Uint64 lastSwap = 0;
    Uint64 lastPoll = 0;  // 0 until the first Poll
    std::unique_ptr<AudioOutput> audio;
    // Start-up marks for SWITCHBACK_STARTUP_TRACE: asked, window and context, renderers,
    // first draw begun; 0 once the line is printed (or when nobody asked).
    Uint64 traceStart = 0, traceContext = 0, traceRenderers = 0, traceDraw = 0;

    // GL objects can only be deleted with their context current, so it is bound first and the
    // renderers go before it; the context then goes before its window. After a failed Create some
    // pointers are still null, and their resets do nothing.
    ~Impl() {
        if (context) SDL_GL_MakeCurrent(window, context);
        smooth.reset();
        filter.reset();
        ui.reset();
        scene.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // One line on the first presented frame, for start-up measurements; the clock starts
    // when the backend is asked for, so the process's own loading comes before it.
    void ReportStartup(Uint64 presented) {
        const double ms = 1000.0 / double(SDL_GetPerformanceFrequency());
        auto span = [&](Uint64 from, Uint64 to) { return double(to - from) * ms; };
        // The four parts share their end points, so they add up to the total: marks at 0, 120,
        // 180, 200 and 230 ms print 230.0, then 120.0, 60.0, 20.0 and 30.0.
        std::fprintf(stderr,
                     "switchback: first frame presented %.1f ms after start-up began (window and GL context "
                     "%.1f, renderers %.1f, game %.1f, first draw and swap %.1f)\n",
                     span(traceStart, presented), span(traceStart, traceContext), span(traceContext, traceRenderers),
                     span(traceRenderers, traceDraw), span(traceDraw, presented));
        traceStart = 0;
    }

    // Another window's context may have been made current since (tests open several).
    void MakeCurrent() const { SDL_GL_MakeCurrent(window, context); }

    Vec2 WindowToDrawable(float x, float y) const {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        float sx = ww > 0 ? float(dw) / float(ww) : 1.0f, sy = wh > 0 ? float(dh) / float(wh) : 1.0f;
        return {x * sx, float(dh) - y * sy};
    }
    Vec2 FingerToDrawable(float nx, float ny) const {
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        return {nx * float(dw), (1.0f - ny) * float(dh)};
    }
    void UpdatePause(AppSignals& signals) {
        bool now = !focused || minimised;
        if (now == paused) return;
        paused = now;
        signals.pauseChanged = true;
        signals.paused = now;
        if (now) pointer.Cancel();
    }
    void HandleKey(const SDL_KeyboardEvent& key, DesktopBackend& self) {
        if (key.repeat) return;
        SDL_Keycode k = key.keysym.sym;
        if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT))) {
            self.SetFullscreen(!self.IsFullscreen());
            return;
        }
        switch (k) {
            case SDLK_UP: case SDLK_w: pointer.Key(DeviceKey::Up); break;
            case SDLK_DOWN: case SDLK_s: pointer.Key(DeviceKey::Down); break;
            case SDLK_LEFT: case SDLK_a: pointer.Key(DeviceKey::Left); break;
            case SDLK_RIGHT: case SDLK_d: pointer.Key(DeviceKey::Right); break;
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: pointer.Key(DeviceKey::Escape); break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: pointer.Key(DeviceKey::Enter); break;
            case SDLK_SPACE: pointer.Key(DeviceKey::Space); break;
            default: break;
        }
    }
};

// Splits at the first x and reads each side as a whole number: "1280x720" gives 1280 and 720.
// "540x" fails on its empty half, and "800x600x32" because "600x32" leaves characters over.
std::optional<ScreenSize> ParseWindowSize(std::string_view text) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // from_chars stops at the first character it cannot use, so `end` is checked to refuse
        // trailing text; a number too big for int comes back as an error in `ec`.
        if (ec != std::errc() || end != s.data() + s.size() || v < 64 || v > 16384) return std::nullopt;
        return v;
    };
    auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return ScreenSize{*w, *h};
}

namespace {

// A slice big enough that handing it over costs little, small enough that the rasteriser's
// threads start on a frame's nearest meshes early (measured with the game's run frame).
constexpr int kSoftwareTrianglesPerSlice = 8000;

// Smoothing draws into a target of its own, with its own depth buffer.
bool DrawsOffscreen(const DesktopOptions& options) {
    switch (options.smoothing) {
        case EdgeSmoothing::Automatic:
        case EdgeSmoothing::Filter: return true;
        case EdgeSmoothing::Multisample: return options.multisamples >= 2;
        case EdgeSmoothing::None: return false;
    }
    return false;
}

// SDL reads these attributes while it creates the window and the context, so they are set before
// both. The reset clears what an earlier attempt left, such as the core profile's flag when GLES
// is tried next.
void RequestContext(bool gles, bool windowDepth) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // With smooth edges asked for, frames draw into the offscreen target, which has a depth
    // buffer of its own; a second one in the window would only take room.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, windowDepth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    if (gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
}

// Tries one kind of context. On failure window and context are both null, so Create can call it
// again; the window is made anew because its pixel format follows the attributes.
bool OpenWindow(DesktopBackend::Impl& impl, bool gles, std::string& error) {
    RequestContext(gles, !DrawsOffscreen(impl.options));
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (impl.options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl.window = SDL_CreateWindow(impl.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   impl.options.width, impl.options.height, flags);
    if (!impl.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    impl.context = SDL_GL_CreateContext(impl.window);
    if (!impl.context) {
        error = std::string(gles ? "no GLES 3.0 context: " : "no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(impl.window);
        impl.window = nullptr;
        return false;
    }
    impl.api = gles ? GraphicsApi::Gles30 : GraphicsApi::GlCore33;
    return true;
}

// Wayland's client library prints "XDG_RUNTIME_DIR is invalid" when it has nothing to connect
// to; leave its driver out then (unless verbose), and SDL moves on to the next one.
void AvoidUnreachableWayland() {
    if (VerboseLog()) return;
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
    // With drivers x11, wayland and offscreen and no Wayland socket to try, the list is
    // "x11,offscreen". An empty list leaves the choice to SDL.
    const std::string list = VideoDriversToTry(
        drivers, SDL_getenv("SDL_VIDEODRIVER"),
        WaylandReachable(SDL_getenv("WAYLAND_SOCKET"), SDL_getenv("WAYLAND_DISPLAY"), SDL_getenv("XDG_RUNTIME_DIR")));
    if (!list.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

}  // namespace

DesktopBackend::DesktopBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DesktopBackend::~DesktopBackend() = default;

std::unique_ptr<DesktopBackend> DesktopBackend::Create(const DesktopOptions& options, std::string& error) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_SetHint("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    AvoidUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() +
                "); run it on a desktop, under xvfb-run, or with --headless";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (const char* trace = SDL_getenv("SWITCHBACK_STARTUP_TRACE"); trace && *trace && SDL_strcmp(trace, "0") != 0)
        impl->traceStart = start;
    // Without a display SDL falls back to its invisible drivers; a window nobody sees is
    // no desktop game, so those count only when asked for through SDL_VIDEODRIVER.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(requested && SDL_strstr(requested, driver))) {
        error = "no display (SDL found only its '" + std::string(driver) +
                "' driver); run it on a desktop, under xvfb-run, or with --headless";
        return nullptr;
    }
    if (options.onDisplay) {
        // One heap for every thread: what the work started here frees (the meshes' copies,
        // once uploaded) then serves the driver's own allocations instead of lying idle.
        mallopt(M_ARENA_MAX, 1);
        options.onDisplay();
    }
    impl->options = options;
    impl->options.onDisplay = nullptr;
    impl->options.preparedUi = nullptr;  // the renderers take them
    impl->options.preparedScene = nullptr;
    if (impl->options.width <= 0 || impl->options.height <= 0) {
        impl->options.width = 540;
        impl->options.height = 960;
    }
    std::string coreError;
    if (options.forceGles || !OpenWindow(*impl, false, coreError)) {
        std::string esError;
        if (!OpenWindow(*impl, true, esError)) {
            error = coreError.empty() ? esError : coreError + "; " + esError;
            return nullptr;
        }
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    if (options.vsync) impl->vsyncOn = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    else SDL_GL_SetSwapInterval(0);

    std::string_view missing;
    if (!LoadFunctions(&SDL_GL_GetProcAddress, &missing)) {
        error = "the GL driver lacks " + std::string(missing);
        return nullptr;
    }
    if (impl->traceStart) impl->traceContext = SDL_GetPerformanceCounter();
    GlslDialect dialect = impl->api == GraphicsApi::Gles30 ? GlslDialect::Es300 : GlslDialect::Core330;
    impl->scene = std::make_unique<SceneRenderer>();
    if (!impl->scene->Init(dialect, error, options.preparedScene)) return nullptr;
    impl->scene->SetReleaseUploadedMeshes(options.releaseUploadedMeshes);
    impl->ui = std::make_unique<UiRenderer>();
    if (!impl->ui->Init(dialect, error, options.preparedUi)) return nullptr;
    impl->smooth = std::make_unique<MultisampleTarget>();
    const GLubyte* rendererName = glGetString(GL_RENDERER);
    const bool software = rendererName && IsSoftwareRasterizer(reinterpret_cast<const char*>(rendererName));
    impl->scene->SetTrianglesPerSlice(options.trianglesPerSlice >= 0 ? options.trianglesPerSlice
                                      : software                     ? kSoftwareTrianglesPerSlice
                                                                     : 0);
    impl->smoothing = options.smoothing;
    if (impl->smoothing == EdgeSmoothing::Automatic)
        impl->smoothing = software ? EdgeSmoothing::Filter : EdgeSmoothing::Multisample;
    if (impl->smoothing == EdgeSmoothing::Filter) {
        impl->filter = std::make_unique<EdgeFilter>();
        if (!impl->filter->Init(dialect, error)) return nullptr;
    }
    impl->lastSwap = SDL_GetPerformanceCounter();
    if (impl->traceStart) impl->traceRenderers = impl->lastSwap;
    auto backend = std::unique_ptr<DesktopBackend>(new DesktopBackend(std::move(impl)));
    const ScreenSize size = backend->DrawableSize();
    // Asked for now, so the sample count is known before the first frame.
    if (backend->impl_->smoothing == EdgeSmoothing::Multisample && DrawsOffscreen(options))
        backend->impl_->smooth->Prepare(size.width, size.height, options.multisamples);
    return backend;
}

void DesktopBackend::PollEvents(PointerFrame& pointer, AppSignals& signals) {
    Impl& m = *impl_;
    signals.quit = false;
    signals.pauseChanged = false;
    signals.resized = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: signals.quit = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: signals.quit = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: m.focused = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: m.focused = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: m.minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: m.minimised = false; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: signals.resized = true; break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: m.minimised = true; break;
            case SDL_APP_DIDENTERFOREGROUND: m.minimised = false; break;
            case SDL_APP_TERMINATING: signals.quit = true; break;
            case SDL_KEYDOWN: m.HandleKey(e.key, *this); break;
            // Touches arrive twice: as fingers and as mouse events SDL makes from them.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    m.pointer.Down(PointerTracker::kMouse, m.WindowToDrawable(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    m.pointer.Up(PointerTracker::kMouse, m.WindowToDrawable(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    m.pointer.Move(PointerTracker::kMouse, m.WindowToDrawable(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
                m.pointer.Down(int64_t(e.tfinger.fingerId), m.FingerToDrawable(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                m.pointer.Up(int64_t(e.tfinger.fingerId), m.FingerToDrawable(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                m.pointer.Move(int64_t(e.tfinger.fingerId), m.FingerToDrawable(e.tfinger.x, e.tfinger.y));
                break;
            default: break;
        }
    }
    // Judged once per frame, so a focus lost and regained in one frame is no pause.
    m.UpdatePause(signals);
    pointer = m.pointer.EndFrame(DrawableSize());
    m.backPressed = pointer.buttons.back;
}

void DesktopBackend::Poll(PortInput& in) {
    PollEvents(in.pointer, in.signals);
    in.screen = DrawableSize();
    Impl& m = *impl_;
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first frame stands for one nominal 60 Hz frame, not the start-up time before it.
    in.seconds = m.lastPoll ? float(double(now - m.lastPoll) / double(SDL_GetPerformanceFrequency())) : 1.0f / 60.0f;
    // A 250 ms stall is passed on as 0.1 s.
    in.seconds = std::clamp(in.seconds, 0.0f, kLongestFrame);
    m.lastPoll = now;
}

void DesktopBackend::Present(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites) {
    Render(frame, meshes, sprites);
    SwapAndPace();
    Impl& m = *impl_;
    // Asked after each frame until UploadedAll first says yes, then never again.
    if (m.options.releaseUploadedMeshes && !m.trimmed && m.scene->UploadedAll()) {
        // The meshes' copies were freed in the middle of the heap; give those pages back.
        malloc_trim(0);
        m.trimmed = true;
    }
}

AudioOutput* DesktopBackend::audio() {
    // Opened on the first call and kept, so a run that never asks for sound opens no device. The
    // backend keeps ownership of what it returns.
    if (!impl_->audio) impl_->audio = CreateDesktopAudioOrSilent();
    return impl_->audio.get();
}

std::string DesktopBackend::saveFolder() const { return DesktopSaveFolder(); }

// Only where no data home is known: the save file lives in the data home, and SDL makes the
// folder it names (the old place, which adopting the file empties).
std::string DesktopSaveFolder() {
    if (!OldDefaultStorePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")).empty()) return "";
    // SDL allocates this string, so it is copied and then given back with SDL_free.
    char* p = SDL_GetPrefPath("switchback", "switchback");
    if (!p) return "";
    std::string path = p;
    SDL_free(p);
    return path;
}

bool DesktopBackend::BackPressed() const { return impl_->backPressed; }

ScreenSize DesktopBackend::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

void DesktopBackend::Render(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites) {
    Impl& m = *impl_;
    m.MakeCurrent();
    // Cleared before the size check, so a frame skipped for an empty window reports no work.
    m.stats = {};
    ScreenSize size = DrawableSize();
    if (size.width <= 0 || size.height <= 0) return;
    if (m.traceStart && !m.traceDraw) m.traceDraw = SDL_GetPerformanceCounter();
    const bool offscreen = DrawsOffscreen(m.options);
    // There are three routes: the filter's target, the multisample target or the window itself. If
    // the filter cannot prepare, the multisample target steps in with 0 samples; `filtered` and
    // `targeted` are never both true.
    const bool filtered = offscreen && m.filter && m.filter->Prepare(size.width, size.height);
    // Without the filter the window still has no depth buffer: the target serves, single-sampled.
    const int samples = m.smoothing == EdgeSmoothing::Multisample ? m.options.multisamples : 0;
    const bool targeted = offscreen && !filtered && m.smooth->Prepare(size.width, size.height, samples);
    if (filtered) m.filter->Bind();
    else if (targeted) m.smooth->Bind();
    m.scene->Draw(frame, meshes, size.width, size.height, m.stats);
    // The interface is drawn after the filter, so its text stays as sharp as it was drawn.
    if (filtered) m.filter->Apply();
    m.ui->Draw(frame.ui, sprites, size.width, size.height, m.stats);
    // Comes last so that the interface, drawn into the same target, reaches the window too.
    if (targeted) m.smooth->Resolve();
    // Records the route taken; a target that ended up with fewer than 2 samples counts as None.
    m.inUse = filtered                                ? EdgeSmoothing::Filter
              : targeted && m.smooth->samples() >= 2 ? EdgeSmoothing::Multisample
                                                     : EdgeSmoothing::None;
    m.renderedSinceSwap = true;
}

const RenderStats& DesktopBackend::LastFrameStats() const { return impl_->stats; }

bool DesktopBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!impl_->renderedSinceSwap) {
        LogLine("screenshot: nothing rendered since the last swap; read pixels after Render, before SwapAndPace");
        return false;
    }
    impl_->MakeCurrent();
    ScreenSize size = DrawableSize();
    width = size.width;
    height = size.height;
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> raw(size_t(width) * size_t(height) * 4);
    glReadBuffer(GL_BACK);
    // A row is width * 4 bytes, already a multiple of 4, so no padding falls between rows and
    // `raw` fits exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL's first row is the bottom one.
    rgba.resize(raw.size());
    const size_t row = size_t(width) * 4;
    // For height 3, output row 0 comes from raw row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(&raw[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
    // Drawing can leave any alpha in the back buffer; the picture is made opaque.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return glGetError() == GL_NO_ERROR;
}

bool DesktopBackend::SaveScreenshot(const std::string& pngPath) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) return false;
    if (!WritePng(pngPath, w, h, rgba)) {
        LogLine("screenshot: cannot write " + pngPath);
        return false;
    }
    return true;
}

void DesktopBackend::SwapAndPace() {
    Impl& m = *impl_;
    m.MakeCurrent();
    SDL_GL_SwapWindow(m.window);
    // A swap leaves the back buffer's content undefined, so ReadPixels refuses until the next
    // Render.
    m.renderedSinceSwap = false;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 now = SDL_GetPerformanceCounter();
    if (m.traceStart && m.traceDraw) m.ReportStartup(now);
    if (m.options.targetFps > 0) {
        // At 60 fps and 1,000,000,000 counter ticks a second the period is 16,666,666 ticks. With
        // 5.7 ms left, ms is 5 and the sleep asks for 4.
        const Uint64 period = freq / Uint64(m.options.targetFps);
        Uint64 due = m.lastSwap + period;
        if (now < due) {
            // Sleep in whole milliseconds and leave the last one to the next frame's work.
            Uint64 ms = (due - now) * 1000 / freq;
            if (ms > 1) SDL_Delay(Uint32(ms - 1));
            // The schedule moves on by exactly one period, so sleep errors do not add up. A late
            // frame skips this and restarts the schedule from now, so lost time is not made up by
            // a burst of short frames.
            m.lastSwap = due;
            return;
        }
    }
    m.lastSwap = now;
}

void DesktopBackend::Finish() {
    impl_->MakeCurrent();
    glFinish();
}

void DesktopBackend::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogLine(std::string("window: cannot change fullscreen: ") + SDL_GetError());
}

bool DesktopBackend::IsFullscreen() const {
    // The desktop flag includes SDL's plain fullscreen bit, so either kind counts.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

GraphicsApi DesktopBackend::Api() const { return impl_->api; }

int DesktopBackend::Multisamples() const {
    // The count comes from the target itself, which can differ from the one asked for.
    return impl_->smoothing == EdgeSmoothing::Multisample ? impl_->smooth->samples() : 0;
}

// None until the first frame has been drawn.
EdgeSmoothing DesktopBackend::Smoothing() const { return impl_->inUse; }

// Looks for known names anywhere in the string, with case mattering: "llvmpipe (LLVM, 256 bits)"
// matches. Automatic multisamples on a renderer not listed here.
bool IsSoftwareRasterizer(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "Software Renderer",
                                  "Microsoft Basic Render", "GDI Generic"})
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

std::string DesktopBackend::RendererName() const {
    impl_->MakeCurrent();
    const GLubyte* s = glGetString(GL_RENDERER);
    // glGetString gives null on failure, and a std::string must not be built from that.
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace sb
