#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/recording.h"
#include "app/run.h"
#include "app/script.h"
#include "platform/engine.h"
#include "platform/headless/headless_port.h"
#include "platform/shared_fields.h"

namespace sb {

namespace {

bool ReadFile(const std::string& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "switchback: %s\n", message.c_str());
    return 2;
}

}  // namespace

int RunHeadless(const Options& given) {
    Options o = given;
    std::string text, error;
    Recording recording;
    if (!o.replay.empty()) {
        if (!ReadFile(o.replay, text, error)) return Fail(error);
        if (std::string e = ParseRecording(text, recording); !e.empty()) return Fail(o.replay + ": " + e);
        o.seed = recording.seed;
        o.width = recording.screen.width;
        o.height = recording.screen.height;
    }
    std::string script;
    if (!o.script.empty() && !ReadFile(o.script, script, error)) return Fail(error);

    HeadlessPort port({o.width, o.height});
    std::unique_ptr<GameSession> session = StartSession(o, nullptr, port.audio());
    Engine& engine = *session->engine;
    Automation automation(engine, *session->fields);

    if (!o.replay.empty()) {
        RenderFrame frame;
        for (const RecordedFrame& f : recording.frames) {
            port.Feed(f.pointer, f.seconds);
            RunPortFrame(engine, port, frame);
        }
        std::cout << automation.Dump() << std::endl;
        return 0;
    }
    if (!o.script.empty()) {
        ScriptParse parsed = ParseScript(script, *session->fields);
        if (!parsed.error.empty()) return Fail(o.script + ": " + parsed.error);
        if (std::string e = automation.Run(parsed.commands, std::cout); !e.empty()) return Fail(o.script + ": " + e);
        return 0;
    }
    automation.RunFrames(o.frames.value_or(600));
    std::cout << automation.Dump() << std::endl;
    return 0;
}

}  // namespace sb
