#pragma once
// The soak: a seeded random player plays whole games headless for a length of game time —
// swipes, taps, double taps and every shown button pressed at random, revives when it has
// keys, quits and starts again — while the debug log, the scene's object count and the
// saved progress are watched.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace sb {

struct SoakOptions {
    double minutes = 1;      // game time to play
    uint64_t seed = 1;
    std::string storePath;   // empty: a fresh store in a temporary folder, removed afterwards
    ScreenSize screen;
};

struct SoakReport {
    double gameSeconds = 0, wallSeconds = 0;
    long long frames = 0;
    int runs = 0;        // runs that went live from the start
    int deaths = 0;      // game overs (each revive offer)
    int revives = 0;
    int restarts = 0;    // the player quit and started the game again
    int storeChecks = 0;
    size_t peakObjects = 0;
    std::vector<size_t> runStartObjects;  // the scene's objects as each run went live
    int logLines = 0, missingReferenceLines = 0, errorLines = 0;
    std::vector<std::string> faultLines;  // the first few of the lines above that are faults
    std::set<std::string> buttonsPressed;
    std::vector<std::string> faults;  // empty: the soak passed
};

SoakReport RunSoak(const SoakOptions& options);

// What a debug log line tells of the game: a missing reference, another error, or neither.
enum class LogLineKind { Other, MissingReference, Error };
LogLineKind ClassifyLogLine(std::string_view line);

// The scene's objects as each run went live, in order: "" while runs late in the soak are
// no bigger than the early ones, else what grew. The first run (the tutorial's track) is
// left out; fewer than seven runs tell nothing.
std::string ObjectGrowthFault(const std::vector<size_t>& runStartObjects);
std::string SoakReportJson(const SoakReport& report);

}  // namespace sb
