#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/recording.h"
#include "app/run.h"
#include "app/script.h"
#include "app/soak.h"
#include "platform/audio/software_mixer.h"
#include "platform/audio/wav_file.h"
#include "platform/engine.h"
#include "platform/headless/headless_port.h"
#include "platform/shared_fields.h"

namespace sb {

bool ReadFile(const std::string& path, std::string& out, std::string& error) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux and fail only on reading, so it is caught
    // here. A missing path gives false and is reported by the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "'" + path + "' is a folder, not a file";
        return false;
    }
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

FrameClock ClockOf(const Options& o, uint64_t seed) {
    FrameClock clock;
    clock.fps = o.fps.value_or(FrameClock::kDefaultFps);
    clock.jitter = o.jitter;
    clock.seed = seed;
    clock.realtime = o.realtime;
    return clock;
}

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "switchback: %s\n", message.c_str());
    return 2;
}

}  // namespace

// Replays run through the headless port, as a live run goes through its window's.
void ReplayFrames(Engine& engine, const RecordedFrame* frames, size_t count) {
    HeadlessPort port(engine.screen());
    RenderFrame frame;
    for (size_t i = 0; i < count; ++i) {
        port.SetScreen(frames[i].screen);
        AppSignals signals;
        signals.pauseChanged = frames[i].pauseChanged;
        signals.paused = frames[i].paused;
        port.Feed(frames[i].pointer, frames[i].seconds, signals);
        RunPortFrame(engine, port, frame);
    }
}

static int RunSoakCommand(const Options& o) {
    SoakOptions soak;
    // Dereferenced without a test: the caller must have checked that soakMinutes is set, as
    // RunHeadless does.
    soak.minutes = *o.soakMinutes;
    soak.seed = o.seed.value_or(1);
    soak.storePath = o.store;
    soak.screen = ScreenSize{o.width, o.height};
    const SoakReport report = RunSoak(soak);
    std::cout << SoakReportJson(report) << std::endl;
    for (const std::string& fault : report.faults) std::fprintf(stderr, "switchback: soak: %s\n", fault.c_str());
    for (const std::string& line : report.faultLines) std::fprintf(stderr, "switchback: soak: logged: %s\n", line.c_str());
    return report.faults.empty() ? 0 : 1;
}

static int RunHeadlessSession(const Options& o, const Recording& recording, const std::string& script,
                              AudioOutput* audio) {
    // The screen is the one asked for (or the recording's own), not a window's.
    std::unique_ptr<GameSession> session = StartSession(o, nullptr, audio, ScreenSize{o.width, o.height});
    Engine& engine = *session->engine;
    Automation automation(engine, *session->fields, ClockOf(o, session->seed));

    if (!o.replay.empty()) {
        ReplayFrames(engine, recording.frames.data(), recording.frames.size());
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

int RunHeadless(const Options& given) {
    Options o = given;
    if (o.soakMinutes) return RunSoakCommand(o);
    std::string text, error;
    Recording recording;
    if (!o.replay.empty()) {
        if (!ReadFile(o.replay, text, error)) return Fail(error);
        if (std::string e = ParseRecording(text, recording); !e.empty()) return Fail(o.replay + ": " + e);
        o.seed = recording.seed;
        if (o.date.empty()) o.date = recording.date;  // a daily run replays on its own day
        o.width = recording.screen.width;
        o.height = recording.screen.height;
    }
    std::string script;
    if (!o.script.empty() && !ReadFile(o.script, script, error)) return Fail(error);

    // The sound card's stand-in outlives the session that plays on it.
    WavWriter wav;
    std::unique_ptr<SoftwareMixer> mixer;
    if (!o.audioOut.empty()) {
        if (!wav.Open(o.audioOut, SoftwareMixer::kDefaultRate, error)) return Fail(error);
        mixer = std::make_unique<SoftwareMixer>([&wav](const int16_t* s, size_t n) { wav.Write(s, n); });
        std::vector<std::string> solo;
        std::stringstream names(o.audioSolo);
        for (std::string name; std::getline(names, name, ',');)
            if (!name.empty()) solo.push_back(name);
        mixer->Solo(std::move(solo));
    }
    const int status = RunHeadlessSession(o, recording, script, mixer.get());
    if (mixer && !wav.Close() && status == 0) return Fail("cannot finish the sound file '" + o.audioOut + "'");
    return status;
}

}  // namespace sb
