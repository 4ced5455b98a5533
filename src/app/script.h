#pragma once
// Headless automation: a script of commands, one a line, played against the engine.
//   wait SECONDS | frames N | press WIDGET | press "NAME WITH SPACES" | tap X Y
//   swipe up|down|left|right | drag X1 Y1 X2 Y2 FRAMES | doubletap | timescale VALUE
//   set Class.field VALUE | store KEY VALUE | dump
//   place TEMPLATE X Y AHEAD   a copy of a scene template at (X, Y, the runner's z + AHEAD)
#include <ostream>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sb {

class Engine;
class SharedFieldTable;
class Store;

struct ScriptCommand {
    enum class Kind { Wait, Frames, Press, Tap, Swipe, Drag, DoubleTap, TimeScale, Set, Store, Place, Dump } kind = Kind::Dump;
    int line = 0;
    float seconds = 0;  // wait; timescale's value; place's distance ahead
    int frames = 0;     // frames; drag's moving frames
    std::string name;   // widget, field, store key or swipe direction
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

// Drives the engine one fixed frame at a time, synthesising pointer input.
class Automation {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    Automation(Engine& engine, const SharedFieldTable& fields);

    // Runs every command; returns an error naming the line, or "" on success.
    std::string Run(const std::vector<ScriptCommand>& commands, std::ostream& out);
    void RunFrames(int n);
    void Tap(Vec2 screenPoint);
    void Swipe(const std::string& direction);
    // Presses at `from`, moves to `to` in `frames` even steps and releases there.
    void Drag(Vec2 from, Vec2 to, int frames);
    void DoubleTap();
    std::string Dump() const;

private:
    void Step(bool pressed, bool released, bool held, Vec2 position);
    Engine& engine_;
    const SharedFieldTable& fields_;
};

}  // namespace sb
