#include <cstdio>

#include "app/run.h"

#ifndef SB_HAVE_SDL
namespace sb {
int RunWindowed(const Options&) {
    std::fprintf(stderr, "switchback: this build has no window; run it with --headless\n");
    return 1;
}
}  // namespace sb
#else

#include <fstream>
#include <future>
#include <iostream>

#include "app/recording.h"
#include "app/script.h"
#include "daily/DailyRun.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/port.h"
#include "platform/shared_fields.h"
#include "platform/gl/mesh_preparation.h"
#include "platform/gl/ui_prepared.h"
#include "platform/sdl/desktop_backend.h"

namespace sb {

int RunWindowed(const Options& o) {
    DesktopOptions desk;
    desk.width = o.width;
    desk.height = o.height;
    desk.fullscreen = o.fullscreen;
    desk.releaseUploadedMeshes = true;  // the session's meshes are drawn by this window only
    // The game is built on a thread of its own while the window and its GL context are
    // made; it needs neither. The sound device outlives the session that plays on it.
    std::unique_ptr<AudioOutput> audio;
    std::future<std::unique_ptr<GameSession>> starting;
    // The interface's font and icons are made there too, and the meshes the first frame
    // draws, so that the first draw only uploads.
    auto preparedUi = std::make_shared<UiPreparation>();
    auto preparedScene = std::make_shared<ScenePreparation>();
    desk.preparedUi = preparedUi;
    desk.preparedScene = preparedScene;
    desk.onDisplay = [&] {
        preparedUi->StartFont();
        starting = std::async(std::launch::async, [&] {
            audio = CreateDesktopAudioOrSilent();
            const std::string pref = DesktopSaveFolder();
            std::unique_ptr<GameSession> session = StartSession(o, pref.empty() ? nullptr : pref.c_str(), audio.get());
            RenderFrame first;
            BuildRenderFrame(*session->engine, first);
            std::vector<MeshId> drawn;
            for (const DrawItem& item : first.items) drawn.push_back(item.mesh);
            // The icons and the meshes are apart (each reads only its own library): side by side.
            auto packing = std::async(std::launch::async, [&] { preparedUi->PackSprites(session->engine->sprites()); });
            preparedScene->Prepare(session->engine->meshes(), drawn);
            packing.wait();
            return session;
        });
    };
    std::string error;
    std::unique_ptr<DesktopBackend> backend = DesktopBackend::Create(desk, error);
    if (!backend) {
        if (starting.valid()) starting.wait();
        std::fprintf(stderr,
                     "switchback: cannot open a window: %s\n"
                     "To run without a window: switchback --headless (./dev play --headless)\n",
                     error.c_str());
        return 1;
    }
    std::unique_ptr<GameSession> session = starting.get();
    Engine& engine = *session->engine;
    engine.screen() = backend->DrawableSize();  // the window's, which a high-density screen may scale

    std::ofstream record;
    if (!o.record.empty()) {
        record.open(o.record, std::ios::binary | std::ios::trunc);
        if (!record) {
            std::fprintf(stderr, "switchback: cannot write the recording '%s'\n", o.record.c_str());
            return 2;
        }
        Recording header;
        header.seed = session->seed;
        header.screen = engine.screen();
        header.date = DailyRun::Today();
        record << FormatRecordingHeader(header);
    }

    const bool screenshot = !o.screenshot.empty();
    if (screenshot && !o.script.empty()) {
        // The scripted moment first, at the fixed headless frame; the picture follows.
        std::string text, error;
        if (!ReadFile(o.script, text, error)) {
            std::fprintf(stderr, "switchback: %s\n", error.c_str());
            return 2;
        }
        ScriptParse parsed = ParseScript(text, *session->fields);
        engine.screen() = backend->DrawableSize();
        Automation automation(engine, *session->fields, ClockOf(o, session->seed));
        error = parsed.error.empty() ? automation.Run(parsed.commands, std::cout) : parsed.error;
        if (!error.empty()) {
            std::fprintf(stderr, "switchback: %s: %s\n", o.script.c_str(), error.c_str());
            return 2;
        }
    }
    RenderFrame frame;
    for (;;) {
        PortInput in;
        in.pointer.position = engine.pointer().position;
        backend->Poll(in);
        if (record && (in.screen.width != engine.screen().width || in.screen.height != engine.screen().height))
            record << FormatRecordedScreen(in.screen);
        if (!ApplyPortInput(engine, in)) break;
        // A screenshot steps whole 60 Hz frames, so what it shows does not depend on the machine.
        const float dt = screenshot ? 1.0f / 60.0f : in.seconds;
        if (record) record << FormatRecordedFrame({dt, in.pointer, in.screen, in.signals.pauseChanged, in.signals.paused});

        engine.Frame(dt);
        if (engine.quitRequested()) break;

        BuildRenderFrame(engine, frame);
        if (screenshot && engine.time().unscaledTime >= double(o.after)) {
            // Read back before the swap, so this one frame is drawn but not shown.
            backend->Render(frame, engine.meshes(), engine.sprites());
            const RenderStats& st = backend->LastFrameStats();
            bool ok = backend->SaveScreenshot(o.screenshot);
            std::printf("screenshot %s: %s (%d draw calls, %d meshes drawn, %d culled)\n", o.screenshot.c_str(),
                        ok ? "written" : "FAILED", st.drawCalls, st.instances, st.culled);
            return ok ? 0 : 1;
        }
        backend->Present(frame, engine.meshes(), engine.sprites());
    }
    return 0;
}

}  // namespace sb
#endif
