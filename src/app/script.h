#pragma once
// Headless automation: a script of commands, one a line, played against the engine.
//   wait SECONDS | frames N | press WIDGET | press "NAME WITH SPACES" | tap X Y
//   swipe up|down|left|right | drag X1 Y1 X2 Y2 FRAMES | doubletap | timescale VALUE
//   set Class.field VALUE | store KEY VALUE | dump
//   place TEMPLATE X Y AHEAD   a copy of a scene template at (X, Y, the runner's z + AHEAD)
//   key enter|space|escape|up|down|left|right   as the window's keys
//   background on|off          the app sent away and back, as a port reports it
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/pointer_tracker.h"

namespace sb {

class Engine;
class SharedFieldTable;
class Store;

struct ScriptCommand {
    enum class Kind { Wait, Frames, Press, Tap, Swipe, Drag, DoubleTap, TimeScale, Set, Store, Place, Key, Background, Dump };
    Kind kind = Kind::Dump;
    int line = 0;
    float seconds = 0;  // wait; timescale's value; place's distance ahead
    int frames = 0;     // frames; drag's moving frames
    std::string name;   // widget, field, store key, swipe direction or key
    bool on = false;    // background
    std::string value;  // set, store
    Vec2 point;         // tap; drag's start
    Vec2 to;            // drag's end; place's x and y
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: …" when the script is wrong
};

// Blank lines and lines starting with '#' are skipped.
ScriptParse ParseScript(const std::string& text, const SharedFieldTable& fields);

// The headless frame clock: `fps` frames a second, or with `jitter` frame times that vary
// by up to kJitterShare around 1/fps, the same from run to run for the same seed.
struct FrameClock {
    static constexpr int kMinFps = 5, kMaxFps = 240, kDefaultFps = 60;
    static constexpr float kJitterShare = 0.4f;
    int fps = kDefaultFps;
    bool jitter = false;
    uint64_t seed = 0;
    bool realtime = false;  // each frame waits for the wall clock to reach it
};

// Drives the engine one frame at a time through the port's input path, synthesising
// pointer input, keys and the app's pause signal.
class Automation {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;  // the default clock's frame
    // Runs one engine frame of the given seconds; a benchmark wraps it to time the engine alone.
    using FrameStep = std::function<void(Engine&, float seconds)>;
    Automation(Engine& engine, const SharedFieldTable& fields, FrameClock clock = {});

    void SetFrameStep(FrameStep step) { frameStep_ = std::move(step); }

    // Runs every command; returns an error naming the line, or "" on success.
    std::string Run(const std::vector<ScriptCommand>& commands, std::ostream& out);
    void RunFrames(int n);
    void Tap(Vec2 screenPoint);
    void Swipe(const std::string& direction);
    // Presses at `from`, moves to `to` in `frames` even steps and releases there.
    void Drag(Vec2 from, Vec2 to, int frames);
    void DoubleTap();
    // As the window's key: an arrow plays its stroke (frames until it is released), Enter,
    // Space and Escape take one frame.
    void Key(DeviceKey key);
    // The app sent to the background (true) or back, then one frame.
    void Background(bool away);
    // Whole frames until `seconds` of frame time have passed.
    void RunSeconds(double seconds);
    std::string Dump() const;

private:
    float NextFrameSeconds();
    void Step(bool pressed, bool released, bool held, Vec2 position);
    void StepFrame(const PointerFrame& pointer);
    Engine& engine_;
    const SharedFieldTable& fields_;
    FrameClock clock_;
    FrameStep frameStep_;  // empty: the engine's frame as it is
    uint64_t jitterState_;
    PointerTracker keys_;
    double wallStart_ = -1;  // the realtime clock's start, in steady-clock seconds
    bool pauseChanged_ = false, away_ = false;  // for the next frame
};

}  // namespace sb
