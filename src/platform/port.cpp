#include "platform/port.h"

#include "platform/detail/render_system.h"
#include "platform/engine.h"

namespace sb {

bool ApplyPortInput(Engine& engine, const PortInput& in) {
    if (in.signals.quit) return false;
    if (in.signals.pauseChanged) engine.SetApplicationPaused(in.signals.paused);
    engine.screen() = in.screen;
    engine.safeArea() = in.safeArea;
    engine.pointer() = in.pointer;
    return true;
}

void BuildRenderFrame(Engine& engine, RenderFrame& frame) { engine.rendering().BuildFrame(frame); }

bool RunPortFrame(Engine& engine, Port& port, RenderFrame& frame) {
    PortInput in;
    in.pointer.position = engine.pointer().position;
    in.screen = engine.screen();
    in.safeArea = engine.safeArea();
    port.Poll(in);
    if (!ApplyPortInput(engine, in)) return false;
    engine.Frame(in.seconds);
    if (engine.quitRequested()) return false;
    BuildRenderFrame(engine, frame);
    port.Present(frame, engine.meshes(), engine.sprites());
    return true;
}

}  // namespace sb
