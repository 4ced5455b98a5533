#pragma once
// The two ways to run the game: headless (tests, automation, replays) and windowed.
#include <cstdint>
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/frame_input.h"

namespace sb {

class Engine;
class AudioOutput;
class Store;
class SharedFieldTable;
struct Services;

// Everything a run needs besides the backend, built the same way for both.
struct GameSession {
    std::unique_ptr<Store> store;
    std::unique_ptr<Services> services;
    std::unique_ptr<SharedFieldTable> fields;
    std::unique_ptr<Engine> engine;
    uint64_t seed = 0;
    ~GameSession();
};

// Opens the store, makes the content and loads the first scene. `prefPath` is the
// platform's preferred save folder, if it has one; `audio` the sound device (null: silent);
// `screen` the drawable size (none given: the options' size).
std::unique_ptr<GameSession> StartSession(const Options& options, const char* prefPath,
                                          AudioOutput* audio = nullptr, ScreenSize screen = {0, 0});

struct RecordedFrame;
// Steps the engine through recorded frames: each one's screen, pointer and frame time.
void ReplayFrames(Engine& engine, const RecordedFrame* frames, size_t count);

// A script or recording file, whole; false with a message for a folder or an unreadable file.
bool ReadFile(const std::string& path, std::string& out, std::string& error);

struct FrameClock;
// The script clock the options ask for, jittered (if at all) from the session's seed.
FrameClock ClockOf(const Options& options, uint64_t seed);

int RunHeadless(const Options& options);
int RunWindowed(const Options& options);

}  // namespace sb
