#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>

namespace sb {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool demo = false;
    bool fullscreen = false;
    bool verbose = false;  // developer traces (ad calls and the like) on standard error
    int width = 540, height = 960;
    std::optional<uint64_t> seed;
    std::string date;        // YYYY-MM-DD of the daily track; empty: today (UTC)
    std::string store;       // empty: the default place
    std::string script;      // headless commands, one a line
    std::string screenshot;  // write a PNG after `after` seconds and exit
    float after = 3;
    std::string record;      // windowed: write seed and pointer input per frame
    std::string replay;      // headless: play a recording back
    std::optional<int> frames;  // headless without a script: frames to run
    std::optional<int> fps;     // headless frames a second for scripts and --frames (default 60)
    bool jitter = false;        // frame times vary around 1/fps, the same for the same seed
    std::optional<double> soakMinutes;  // headless: play the soak for that much game time
    std::string audioOut;    // headless: mix the game's sound into this WAV file
    std::string audioSolo;   // with audioOut: only these clips (comma-separated) are heard
    bool realtime = false;   // scripts run at the wall clock instead of as fast as they can
    std::string probeUrl;    // the connectivity probe's address; empty: no probe is sent
    bool canQuit = true;     // false where the app cannot end itself (a browser page)
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: the command line was wrong
};

ParseResult ParseOptions(int argc, const char* const* argv);
std::string UsageText();

}  // namespace sb
