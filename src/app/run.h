#pragma once
// The two ways to run the game: headless (tests, automation, replays) and windowed.
#include <memory>
#include <string>

#include "app/options.h"

namespace sb {

class Engine;
class Store;
class SharedFieldTable;
struct Services;

// Everything a run needs besides the backend, built the same way for both.
struct GameSession {
    std::unique_ptr<Store> store;
    std::unique_ptr<Services> services;
    std::unique_ptr<SharedFieldTable> fields;
    std::unique_ptr<Engine> engine;
    ~GameSession();
};

// Opens the store, makes the content and loads the first scene. `prefPath` is the
// platform's preferred save folder, if it has one.
std::unique_ptr<GameSession> StartSession(const Options& options, const char* prefPath);

int RunHeadless(const Options& options);
int RunWindowed(const Options& options);

}  // namespace sb
