#pragma once
// The port contract: all a backend (the desktop window, the headless run, a browser canvas,
// a phone) supplies to the engine and all it gets back. A new port implements Port and runs
// its loop with RunPortFrame (or the three steps inside it); nothing else in the engine
// knows which port it runs on.
//
//   in:  the primary pointer and the screen size (pixels, origin bottom-left), the app's
//        quit / pause / focus signals, and the frame clock (real seconds per frame);
//   out: a RenderFrame plus the mesh and sprite libraries its ids name, sound through an
//        AudioOutput, and the folder where progress is saved.
#include <string>

#include "platform/audio_output.h"
#include "platform/frame_input.h"
#include "platform/mesh.h"
#include "platform/render_frame.h"
#include "platform/sprite.h"

namespace sb {

class Engine;

// What a port reports for one frame.
struct PortInput {
    PointerFrame pointer;  // arrives with last frame's position, so a still pointer keeps it
    ScreenSize screen;     // the drawable: viewport, UI and pointer space
    ScreenInsets safeArea; // the drawable's edges a notch or rounded corner covers
    AppSignals signals;    // quit, pause / focus lost or back, resize
    float seconds = 0;     // the frame clock: the real time this frame stands for
};

class Port {
public:
    virtual ~Port() = default;
    // In: this frame's pointer, screen, signals and length.
    virtual void Poll(PortInput& in) = 0;
    // Out: draws and shows the frame. Meshes and sprites upload the first time an id is
    // named; an id never changes meaning afterwards.
    virtual void Present(const RenderFrame& frame, const MeshLibrary& meshes, const SpriteLibrary& sprites) = 0;
    // Out: the sound device for the engine's lifetime; null plays nothing.
    virtual AudioOutput* audio() = 0;
    // Where this platform keeps saved progress (ending in a separator); empty leaves the
    // choice to the default store rule.
    virtual std::string saveFolder() const = 0;
};

// Hands a port's input to the engine: pointer, screen, pause / focus. False on quit.
bool ApplyPortInput(Engine& engine, const PortInput& in);
// Collects what the scene shows, for the port to draw.
void BuildRenderFrame(Engine& engine, RenderFrame& frame);
// One whole frame: poll, apply, run the engine, build and present. False when the app
// should stop (the port's quit or the game's). `frame` is reused from call to call.
bool RunPortFrame(Engine& engine, Port& port, RenderFrame& frame);

}  // namespace sb
