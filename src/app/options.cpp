#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/script.h"
#include "daily/daily_date.h"
#include "platform/services.h"

namespace sb {

std::string UsageText() {
    return "usage: switchback [OPTIONS]\n"
           "Run along three railway lanes, dodge trains and barriers, collect coins.\n"
           "\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --size WxH             screen size in pixels, windowed or headless (default 540x960)\n"
           "  --fullscreen           start in desktop fullscreen (toggle with F11)\n"
           "  --store PATH           keep progress in PATH instead of the default place\n"
           "  --seed N               seed the random source (runs replay exactly)\n"
           "  --date YYYY-MM-DD      the day whose track the daily run lays (default: today, UTC)\n"
           "  --headless             run without a window at 60 frames a second, silent but for\n"
           "                         --audio-out; with no --script, --replay or --frames it plays\n"
           "                         600 frames (10 s of the loading screen and menu) and prints\n"
           "                         the state dump (JSON: screens, buttons, runner, store, render\n"
           "                         counts)\n"
           "  --fps N                headless: N frames a second for scripts and --frames\n"
           "                         (5 to 240, default 60; replays keep their own)\n"
           "  --jitter               headless: frame times vary by up to 40% around 1/fps,\n"
           "                         the same for the same --seed (also --fps-jitter)\n"
           "  --script FILE          headless: run the commands in FILE (with --screenshot:\n"
           "                         in the window, then shoot where the script ended)\n"
           "  --frames N             headless: run N frames, print the state dump, exit\n"
           "  --record FILE          windowed: record seed and pointer input to FILE\n"
           "  --replay FILE          headless: play back a recording made with --record\n"
           "  --screenshot FILE      render, save a PNG to FILE after --after seconds, exit\n"
           "  --after SECONDS        seconds of play before the screenshot (default 3)\n"
           "  --demo                 show the content kit demo scene\n"
           "  --soak MINUTES         headless: a random player plays whole games for MINUTES of\n"
           "                         game time, watching the log, the scene and the store;\n"
           "                         prints its figures, exits 1 on a fault (with --seed, --store)\n"
           "  --audio-out FILE       headless: mix the game's sound, as a sound card would play it,\n"
           "                         into FILE (16-bit PCM WAV, 44100 Hz mono) at the game's clock\n"
           "  --audio-solo NAMES     with --audio-out: only the sounds named (comma-separated, e.g.\n"
           "                         backgroud,coin) are heard; the others still take headroom\n"
           "  --realtime             a script runs at the wall clock (a windowed one is heard as played)\n"
           "  --verbose              also print developer traces (ad calls, spawn picks)\n"
           "  --probe-url URL        http(s) address the connectivity check asks (default: none,\n"
           "                         so the game reports offline and sends nothing)\n"
           "\n"
           "Controls: swipe (or the arrow keys) left/right to change lane, up to jump,\n"
           "down to roll; double tap for a hoverboard; Enter or Space plays and continues,\n"
           "Escape pauses and backs out of a panel.\n";
}

namespace {
// Accepts a decimal number only if it uses up the whole text and lies within lo to hi, both
// included. `out` is written on success alone.
bool ParseInt(std::string_view s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    // strtoll needs a terminated string, and the view may be a slice: the 540 of "540x960" would
    // otherwise end at the x and be refused.
    std::string str(s);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would make
    // a good number fail.
    errno = 0;
    long long v = std::strtoll(str.c_str(), &end, 10);
    if (*end || errno || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

ParseResult ParseOptions(int argc, const char* const* argv) {
    ParseResult r;
    Options& o = r.options;
    bool askedHeadless = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) { r.error = std::string(a) + " needs a value"; return false; }
            out = argv[++i];
            if (out.empty()) { r.error = std::string(a) + " needs a non-empty value"; return false; }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = askedHeadless = true;
        else if (a == "--demo") o.demo = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--jitter" || a == "--fps-jitter") o.jitter = true;
        else if (a == "--realtime") o.realtime = true;
        else if (a == "--audio-out") { if (!value(o.audioOut)) return r; }
        else if (a == "--audio-solo") { if (!value(o.audioSolo)) return r; }
        else if (a == "--store") { if (!value(o.store)) return r; }
        else if (a == "--script") { if (!value(o.script)) return r; }
        else if (a == "--replay") { if (!value(o.replay)) return r; o.headless = true; }
        else if (a == "--record") { if (!value(o.record)) return r; }
        else if (a == "--probe-url") {
            if (!value(o.probeUrl)) return r;
            if (!IsAllowedWebAddress(o.probeUrl)) { r.error = "--probe-url wants an http:// or https:// address, not '" + o.probeUrl + "'"; return r; }
        }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return r; }
        else if (a == "--after") {
            if (!value(v)) return r;
            char* end = nullptr;
            float f = std::strtof(v.c_str(), &end);
            if (*end || !std::isfinite(f) || f < 0 || f > 3600) { r.error = "--after wants seconds between 0 and 3600, not '" + v + "'"; return r; }
            o.after = f;
        } else if (a == "--date") {
            if (!value(o.date)) return r;
            if (!ParseDate(o.date)) { r.error = "--date wants a day as YYYY-MM-DD, not '" + o.date + "'"; return r; }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            long long n;
            if (!ParseInt(v, 0, (1LL << 62), n)) { r.error = "--seed wants a whole number, not '" + v + "'"; return r; }
            o.seed = uint64_t(n);
        } else if (a == "--frames") {
            if (!value(v)) return r;
            long long n;
            if (!ParseInt(v, 0, 100000000, n)) { r.error = "--frames wants a whole number, not '" + v + "'"; return r; }
            o.frames = int(n);
        } else if (a == "--fps") {
            if (!value(v)) return r;
            long long n;
            if (!ParseInt(v, FrameClock::kMinFps, FrameClock::kMaxFps, n)) {
                r.error = "--fps wants a whole number of frames a second from " + std::to_string(FrameClock::kMinFps) +
                          " to " + std::to_string(FrameClock::kMaxFps) + ", not '" + v + "'";
                return r;
            }
            o.fps = int(n);
        } else if (a == "--soak") {
            if (!value(v)) return r;
            char* end = nullptr;
            double m = std::strtod(v.c_str(), &end);
            if (*end || !std::isfinite(m) || m <= 0 || m > 1440) { r.error = "--soak wants minutes above 0, up to 1440, not '" + v + "'"; return r; }
            o.soakMinutes = m;
            o.headless = true;
        } else if (a == "--size") {
            if (!value(v)) return r;
            size_t x = v.find('x');
            long long w, h;
            if (x == std::string::npos || !ParseInt(std::string_view(v).substr(0, x), 160, 8192, w) ||
                !ParseInt(std::string_view(v).substr(x + 1), 160, 8192, h)) {
                r.error = "--size wants WIDTHxHEIGHT (160 to 8192 each), not '" + v + "'";
                return r;
            }
            o.width = int(w);
            o.height = int(h);
        } else {
            r.error = "unknown option '" + std::string(a) + "'";
            return r;
        }
    }
    // A script with a screenshot plays in the window and shoots what it ends on.
    if (!o.screenshot.empty() && !o.script.empty() && o.replay.empty() && !askedHeadless) o.headless = false;
    if (o.soakMinutes && (!o.script.empty() || !o.replay.empty() || !o.screenshot.empty()))
        r.error = "--soak plays on its own; it takes no --script, --replay or --screenshot";
    if ((o.fps || o.jitter) && (!o.replay.empty() || o.soakMinutes))
        r.error = "--fps and --jitter set the clock of scripts and --frames; a replay keeps its recorded frame times and the soak its own";
    if (!o.audioOut.empty() && (!o.headless || o.soakMinutes))
        r.error = "--audio-out mixes a headless run (a script, --frames or a replay); a window plays through the sound card";
    if (!o.audioSolo.empty() && o.audioOut.empty()) r.error = "--audio-solo picks the sounds --audio-out mixes; give --audio-out FILE too";
    if (o.realtime && o.script.empty()) r.error = "--realtime paces a script; give --script FILE too";
    if (!o.record.empty() && o.headless) r.error = "--record is for windowed play; use --replay to play one back headless";
    return r;
}

}  // namespace sb
