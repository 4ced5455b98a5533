#pragma once
// The soak: a seeded random player plays whole games headless for a length of game time —
// swipes, taps, double taps and every shown button pressed at random, revives when it has
// keys, quits and starts again — while the debug log, the scene's object count and the
// saved progress are watched.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame_input.h"

namespace sb {

class Engine;

struct SoakOptions {
    double minutes = 1;      // game time to play
    uint64_t seed = 1;
    std::string storePath;   // empty: a fresh store in a temporary folder, removed afterwards
    ScreenSize screen;
    // Called after every frame with the game time played so far; tests plant faults with it.
    std::function<void(Engine&, double)> afterFrame;
    // Runs each engine frame in place of Engine::Frame (empty: the frame as it is).
    std::function<void(Engine&, float seconds)> frameStep;
    // Called whenever the store has put changes on disk.
    std::function<void()> onSaved;
    // A player who goes for what the track offers: steers to the lane of the next power-up,
    // presses the gauge when it is full, and keeps boards and head starts in stock.
    bool goesForPowerUps = false;
};

// What a run can give the runner, in the order SoakReport::powerUps counts them.
enum class SoakPowerUp { Jetpack, Magnet, Sneakers, DoubleCoins, Hoverboard, LongJetpack, Count };
// Their names in the report and the benchmark's counters, in that order.
inline constexpr const char* kSoakPowerUpNames[int(SoakPowerUp::Count)] = {
    "jetpacks", "magnets", "sneakers", "double_coins", "boards", "long_jetpacks"};

struct SoakReport {
    double gameSeconds = 0, wallSeconds = 0;
    long long frames = 0;
    int runs = 0;        // runs that went live from the start
    int deaths = 0;      // game overs (each revive offer)
    int revives = 0;
    int restarts = 0;    // the player quit and started the game again
    int storeChecks = 0;
    int bursts = 0;        // speed bursts of the gauge
    int sceneLoads = 0;    // the scene built anew without a restart (going home)
    int shopVisits = 0;
    int powerUps[int(SoakPowerUp::Count)] = {};  // each one's starts
    size_t peakObjects = 0;
    std::vector<size_t> runStartObjects;  // the scene's objects as each run went live
    // Objects gained from one run's start to the next's in the same scene (play again),
    // where nothing is rebuilt in between.
    std::vector<long> runToRunGrowth;
    int logLines = 0, missingReferenceLines = 0, errorLines = 0;
    std::vector<std::string> faultLines;  // the first few of the lines above that are faults
    std::set<std::string> buttonsPressed;
    std::vector<std::string> faults;  // empty: the soak passed
};

SoakReport RunSoak(const SoakOptions& options);

// What a debug log line tells of the game: a missing reference, another error, or neither.
enum class LogLineKind { Other, MissingReference, Error };
LogLineKind ClassifyLogLine(std::string_view line);

// "" while the scene does not grow from run to run, else what grew: the typical (median)
// gain from one run's start to the next's, play again after play again, is more than the four
// objects two run starts may differ by. Fewer than five such pairs tell nothing.
std::string ObjectGrowthFault(const std::vector<long>& runToRunGrowth);
std::string SoakReportJson(const SoakReport& report);

}  // namespace sb
