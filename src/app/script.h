#pragma once
// Headless automation: a script of commands, one a line, played against the engine.
//   wait SECONDS | frames N | press WIDGET | tap X Y | swipe up|down|left|right
//   doubletap | set Class.field VALUE | dump
#include <ostream>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sb {

class Engine;
class SharedFieldTable;
class Store;

struct ScriptCommand {
    enum class Kind { Wait, Frames, Press, Tap, Swipe, DoubleTap, Set, Dump } kind = Kind::Dump;
    int line = 0;
    float seconds = 0;
    int frames = 0;
    std::string name;   // widget, field or swipe direction
    std::string value;  // set
    Vec2 point;         // tap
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
    void DoubleTap();
    std::string Dump() const;

private:
    void Step(bool pressed, bool released, bool held, Vec2 position);
    Engine& engine_;
    const SharedFieldTable& fields_;
};

}  // namespace sb
