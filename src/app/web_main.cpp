// The browser build's entry: reads the save folder in, then starts the game on the page's
// canvas with the browser's animation frames as the main loop.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include "app/dump.h"
#include "app/options.h"
#include "app/run.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/port.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "platform/vibration.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_storage.h"

namespace {

struct WebGame {
    std::unique_ptr<sb::WebBackend> backend;
    std::unique_ptr<sb::GameSession> session;
    sb::RenderFrame frame;
    unsigned frames = 0;
    bool running = false;  // a run is live, as the page last heard
    std::string dump;
};

WebGame* game = nullptr;

// The page learns of the first drawn frame (for its loading screen and the timing).
EM_JS(void, sb_first_frame, (), {
    Module.sbFirstFrameAt = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, sb_tell_page, (const char* what, const char* text), {
    if (Module.onNotice) Module.onNotice(UTF8ToString(what), UTF8ToString(text));
});

// A phone's browser buzzes; one without a motor, or a desktop, ignores it.
EM_JS(void, sb_vibrate, (int ms), {
    if (navigator.vibrate) navigator.vibrate(ms);
});

// The page keeps the screen awake while a run is live.
EM_JS(void, sb_run_live, (int live), {
    if (Module.onRunLive) Module.onRunLive(!!live);
});

bool RunIsLive() {
    const sb::SharedField* f = game->session->fields->Find("Playermuving.isplay");
    if (!f) return false;
    const sb::FieldValue v = f->get();
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

void Frame(void*) {
    if (!sb::RunPortFrame(*game->session->engine, *game->backend, game->frame)) {
        emscripten_cancel_main_loop();
        return;
    }
    if (++game->frames == 1) sb_first_frame();
    if (const bool live = RunIsLive(); live != game->running) {
        game->running = live;
        sb_run_live(live);
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sb_storage_ready(int persistent) {
    if (game) return;
    const std::string folder = persistent ? sb::kWebSaveFolder : sb::kWebMemoryFolder;
    if (!persistent) {
        sb_tell_page("storage", "This browser does not keep progress: you can play, but coins and scores are not saved.");
        EM_ASM({ try { FS.mkdir(UTF8ToString($0)); } catch (e) {} }, sb::kWebMemoryFolder);
    }
    std::string error;
    auto backend = sb::WebBackend::Create("#canvas", folder, error);
    if (!backend) {
        sb_tell_page("fatal", error.c_str());
        return;
    }
    game = new WebGame;
    sb::SetVibrator(sb_vibrate);
    game->backend = std::move(backend);
    sb::Options options;
    options.store = folder + "progress.db";
    options.canQuit = false;  // a page cannot close itself, and a stopped loop would freeze it
    game->session = sb::StartSession(options, nullptr, game->backend->audio(), game->backend->DrawableSize());
    if (persistent) game->session->store->SetSavedListener(sb::FlushSaveFolder);
    game->backend->SetHiddenListener([] { Frame(nullptr); });
    emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
}

// The page's test hook: the automation dump of this moment, as JSON text.
EMSCRIPTEN_KEEPALIVE const char* sb_dump() {
    if (!game) return "null";
    game->dump = sb::DumpState(*game->session->engine, *game->session->fields);
    return game->dump.c_str();
}

// The page's test hook: where a button is, as JSON [x, y, w, h] in drawable pixels from the
// bottom-left, with the drawable's [width, height]; null when no such button is shown.
EMSCRIPTEN_KEEPALIVE const char* sb_button_rect(const char* name) {
    static std::string out;
    out = "null";
    if (!game) return out.c_str();
    sb::Engine& engine = *game->session->engine;
    sb::GameObject* button = engine.FindButton(name);
    sb::Widget* widget = button ? button->GetComponent<sb::Widget>() : nullptr;
    if (!widget) return out.c_str();
    sb::UiRect r = widget->ScreenRect();
    char text[160];
    std::snprintf(text, sizeof text, "{\"rect\":[%.1f,%.1f,%.1f,%.1f],\"screen\":[%d,%d]}", r.x, r.y, r.w, r.h,
                  engine.screen().width, engine.screen().height);
    out = text;
    return out.c_str();
}

// The page's first touch, click or key: a browser lets sound start only from one.
EMSCRIPTEN_KEEPALIVE void sb_sound_allowed() {
    if (game) game->backend->AllowSound();
}

EMSCRIPTEN_KEEPALIVE unsigned sb_frames() { return game ? game->frames : 0; }

}  // extern "C"

int main() {
    sb::MountSaveFolder();
    return 0;
}
