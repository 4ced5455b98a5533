#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/gl/render_stats.h"
#include "platform/gl/scene_renderer.h"
#include "platform/gl/ui_renderer.h"
#include "platform/deferred_audio.h"
#include "platform/log.h"
#include "platform/audio/openal_audio.h"
#include "platform/pointer_tracker.h"
#include "platform/render_scale.h"
#include "platform/web/scaled_view.h"

namespace sb {

struct WebBackend::Impl {
    std::string canvas;
    std::string folder;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    RenderStats stats;
    PointerTracker pointer;
    ScreenSize size{0, 0};
    double cssWidth = 1, cssHeight = 1;
    bool resized = false;
    // The insets in drawable pixels, read again only when the size changes (a turn of the phone).
    ScreenInsets safeArea;
    bool safeAreaRead = false;
    bool hidden = false, paused = false;
    bool wentHidden = false;  // hidden since the last Poll, even if shown again before it
    std::function<void()> onHidden;
    double lastPoll = 0;  // 0 until the first Poll
    DeferredAudioOutput audio;
    RenderScale viewScale;
    std::unique_ptr<ScaledView> view = std::make_unique<ScaledView>();  // goes before the context
    double ratio = 1;

    ~Impl() {
        ui.reset();
        scene.reset();
        view.reset();
        if (context) emscripten_webgl_destroy_context(context);
    }

    // Event positions are CSS pixels from the canvas's top-left; the game's are drawable
    // pixels from the bottom-left.
    Vec2 CssToDrawable(double x, double y) const {
        // With a 400 by 800 CSS canvas and an 800 by 1600 drawable, both scales are 2, so a touch
        // at (100, 200) becomes (200, 1200): 1600 minus 400 flips the y axis. A zero CSS size
        // falls back to a scale of 1 rather than dividing by zero.
        double sx = cssWidth > 0 ? double(size.width) / cssWidth : 1.0;
        double sy = cssHeight > 0 ? double(size.height) / cssHeight : 1.0;
        return {float(x * sx), float(double(size.height) - y * sy)};
    }

    void FitCanvas() {
        emscripten_get_element_css_size(canvas.c_str(), &cssWidth, &cssHeight);
        ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
        ScreenSize want{std::max(1, int(std::lround(cssWidth * ratio))), std::max(1, int(std::lround(cssHeight * ratio)))};
        if (want.width == size.width && want.height == size.height) return;
        emscripten_set_canvas_element_size(canvas.c_str(), want.width, want.height);
        size = want;
        resized = true;
    }
};

namespace {

// The page's probe element carries env(safe-area-inset-*) as its padding: CSS pixels in the
// order left, right, top, bottom.
EM_JS(void, sb_read_safe_area, (double* out), {
    var probe = document.getElementById("safearea");
    var s = probe ? getComputedStyle(probe) : null;
    var edges = ["paddingLeft", "paddingRight", "paddingTop", "paddingBottom"];
    for (var i = 0; i < 4; i++) HEAPF64[(out >> 3) + i] = s ? parseFloat(s[edges[i]]) || 0 : 0;
});

WebBackend::Impl& Of(void* user) { return *static_cast<WebBackend::Impl*>(user); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    WebBackend::Impl& m = Of(user);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not take part in this event; skipping them keeps a
        // resting finger from being pressed or lifted again.
        if (!t.isChanged) continue;
        Vec2 at = m.CssToDrawable(double(t.targetX), double(t.targetY));
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: m.pointer.Down(int64_t(t.identifier), at); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: m.pointer.Move(int64_t(t.identifier), at); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: m.pointer.Up(int64_t(t.identifier), at); break;
            case EMSCRIPTEN_EVENT_TOUCHCANCEL: m.pointer.Cancel(); break;
            default: break;
        }
    }
    // Handled here, so the page neither scrolls, zooms on a double tap, nor makes mouse events.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    WebBackend::Impl& m = Of(user);
    // Only the left button presses and releases. Moves pass regardless, since the button field
    // carries no meaning for them.
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    Vec2 at = m.CssToDrawable(double(e->targetX), double(e->targetY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN: m.pointer.Down(PointerTracker::kMouse, at); break;
        case EMSCRIPTEN_EVENT_MOUSEUP: m.pointer.Up(PointerTracker::kMouse, at); break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: m.pointer.Move(PointerTracker::kMouse, at); break;
        default: break;
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    WebBackend::Impl& m = Of(user);
    if (e->repeat) return EM_TRUE;
    const std::string key = e->key;
    if (key == "ArrowUp" || key == "w" || key == "W") m.pointer.Key(DeviceKey::Up);
    else if (key == "ArrowDown" || key == "s" || key == "S") m.pointer.Key(DeviceKey::Down);
    else if (key == "ArrowLeft" || key == "a" || key == "A") m.pointer.Key(DeviceKey::Left);
    else if (key == "ArrowRight" || key == "d" || key == "D") m.pointer.Key(DeviceKey::Right);
    else if (key == "Enter") m.pointer.Key(DeviceKey::Enter);
    else if (key == " ") m.pointer.Key(DeviceKey::Space);
    else if (key == "Escape") m.pointer.Key(DeviceKey::Escape);
    else return EM_FALSE;  // the browser's own keys stay the browser's
    return EM_TRUE;
}

// A hidden tab gets no animation frames, so waiting for the next one would pause the game
// only once the player is back (and, hidden and shown between two frames, not at all): the
// page runs one frame at once instead, which takes the pause and silences the sound.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    WebBackend::Impl& m = Of(user);
    m.hidden = e->hidden != 0;
    if (!m.hidden) return EM_FALSE;
    m.wentHidden = true;
    if (m.onHidden) m.onHidden();
    return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void*) {
    LogLine("web: the WebGL context was lost; reload the page");
    return EM_FALSE;
}

}  // namespace

WebBackend::WebBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Removes the callbacks that hold the Impl pointer before impl_ is destroyed, which happens after
// this body. The targets must match those in Create, so mouseup and keydown come off the window.
WebBackend::~WebBackend() {
    const char* c = impl_->canvas.c_str();
    emscripten_set_touchstart_callback(c, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(c, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(c, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(c, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousedown_callback(c, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(c, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

std::unique_ptr<WebBackend> WebBackend::Create(const char* canvas, std::string saveFolder, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->canvas = canvas;
    impl->folder = std::move(saveFolder);
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    // The 3D view has its own depth and multisampled buffers; the canvas only shows them.
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    impl->context = emscripten_webgl_create_context(canvas, &attrs);
    // The page may ask for another cap (?renderscale=N) or floor (?minscale=N), to compare.
    RenderScaleDesc scale;
    scale.cap = float(EM_ASM_DOUBLE({ return Module.sbRenderScaleCap || 0; }));
    scale.floor = std::max(scale.floor, float(EM_ASM_DOUBLE({ return Module.sbRenderScaleFloor || 0; })));
    impl->viewScale = RenderScale(scale);
    if (impl->context <= 0) {
        error = "this browser gives no WebGL 2 context";
        return nullptr;
    }
    emscripten_webgl_make_context_current(impl->context);
    impl->FitCanvas();
    EM_ASM({ Module.sbRenderScale = $0; }, impl->viewScale.For(float(impl->ratio)));
    impl->scene = std::make_unique<SceneRenderer>();
    if (!impl->scene->Init(GlslDialect::Es300, error)) return nullptr;
    impl->scene->SetReleaseUploadedMeshes(true);  // the page draws the game's one library
    impl->ui = std::make_unique<UiRenderer>();
    if (!impl->ui->Init(GlslDialect::Es300, error)) return nullptr;

    Impl* m = impl.get();
    emscripten_set_touchstart_callback(canvas, m, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, m, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, m, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, m, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(canvas, m, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(canvas, m, EM_FALSE, OnMouse);
    // A press that leaves the canvas still ends where the button comes up.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, m, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, m, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(m, EM_FALSE, OnVisibility);
    emscripten_set_webglcontextlost_callback(canvas, m, EM_FALSE,
                                             reinterpret_cast<em_webgl_context_callback>(OnContextLost));
    return std::unique_ptr<WebBackend>(new WebBackend(std::move(impl)));
}

void WebBackend::Poll(PortInput& in) {
    Impl& m = *impl_;
    in.signals.quit = false;
    m.FitCanvas();
    in.signals.resized = m.resized;
    if (m.resized || !m.safeAreaRead) {
        double css[4];
        sb_read_safe_area(css);
        const double sx = m.cssWidth > 0 ? double(m.size.width) / m.cssWidth : 1.0;
        const double sy = m.cssHeight > 0 ? double(m.size.height) / m.cssHeight : 1.0;
        m.safeArea = {int(std::lround(css[0] * sx)), int(std::lround(css[1] * sx)), int(std::lround(css[2] * sy)),
                      int(std::lround(css[3] * sy))};
        m.safeAreaRead = true;
    }
    m.resized = false;
    // A hide the page has not run a frame for still pauses, on the first frame after it.
    const bool hidden = m.hidden || (m.wentHidden && !m.paused);
    m.wentHidden = false;
    if (hidden != m.paused) {
        m.paused = hidden;
        in.signals.pauseChanged = true;
        in.signals.paused = m.paused;
        if (m.paused) m.pointer.Cancel();
    }
    in.pointer = m.pointer.EndFrame(m.size);
    in.screen = m.size;
    in.safeArea = m.safeArea;
    const double now = emscripten_get_now();
    // The first frame stands for one nominal 60 Hz frame, not the loading before it.
    in.seconds = m.lastPoll > 0 ? float((now - m.lastPoll) / 1000.0) : 1.0f / 60.0f;
    if (m.lastPoll > 0 && !m.paused && m.viewScale.Frame(in.seconds, float(m.ratio)))
        EM_ASM({ Module.sbRenderScale = $0; }, m.viewScale.For(float(m.ratio)));
    in.seconds = std::clamp(in.seconds, 0.0f, kLongestFrame);
    m.lastPoll = now;
}

void WebBackend::SetHiddenListener(std::function<void()> listener) { impl_->onHidden = std::move(listener); }

void WebBackend::Present(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites) {
    Impl& m = *impl_;
    m.stats = {};
    if (m.size.width <= 0 || m.size.height <= 0) return;
    emscripten_webgl_make_context_current(m.context);
    const double share = double(m.viewScale.For(float(m.ratio))) / m.ratio;
    const int w = std::max(1, int(std::lround(m.size.width * share)));
    const int h = std::max(1, int(std::lround(m.size.height * share)));
    if (m.view->Prepare(w, h)) {
        m.view->Bind();
        m.scene->Draw(frame, meshes, w, h, m.stats);
        m.view->Show(m.size.width, m.size.height);
    } else {
        m.scene->Draw(frame, meshes, m.size.width, m.size.height, m.stats);
    }
    m.ui->Draw(frame.ui, sprites, m.size.width, m.size.height, m.stats);
    // The browser shows the canvas when this animation frame returns.
}

AudioOutput* WebBackend::audio() { return &impl_->audio; }

void WebBackend::AllowSound() {
    if (impl_->audio.open()) return;
    std::string error;
    if (auto out = OpenALAudioOutput::Create(error)) return impl_->audio.Open(std::move(out));
    LogLine("web: no sound (" + error + ")");
    impl_->audio.Open(std::make_unique<NullAudioOutput>());
}

std::string WebBackend::saveFolder() const { return impl_->folder; }

ScreenSize WebBackend::DrawableSize() const { return impl_->size; }

}  // namespace sb
