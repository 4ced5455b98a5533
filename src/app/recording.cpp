#include "app/recording.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "daily/daily_date.h"

namespace sb {

namespace {
// The parser compares the whole first line with this text, so changing it makes existing
// recordings unreadable.
constexpr const char* kMagic = "switchback-recording 1";
}

std::string FormatRecordingHeader(const Recording& r) {
    std::ostringstream o;
    o << kMagic << "\nseed " << r.seed << "\nsize " << r.screen.width << ' ' << r.screen.height << '\n';
    if (!r.date.empty()) o << "date " << r.date << '\n';
    return o.str();
}

std::string FormatRecordedFrame(const RecordedFrame& f) {
    char buf[128];
    int flags = (f.pointer.pressed ? 1 : 0) | (f.pointer.released ? 2 : 0) | (f.pointer.held ? 4 : 0) |
                (f.pointer.buttons.main ? 8 : 0) | (f.pointer.buttons.back ? 16 : 0) | (f.pointer.keyStroke ? 32 : 0) |
                (f.pauseChanged ? 64 : 0) | (f.paused ? 128 : 0);
    // %a keeps every bit of the frame time, so a replay steps exactly the same.
    std::snprintf(buf, sizeof buf, "f %a %d %a %a\n", double(f.seconds), flags, double(f.pointer.position.x),
                  double(f.pointer.position.y));
    return buf;
}

std::string FormatRecordedScreen(ScreenSize screen) {
    return "size " + std::to_string(screen.width) + ' ' + std::to_string(screen.height) + '\n';
}

std::string ParseRecording(const std::string& text, Recording& out) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto bad = [&](const std::string& what) { return "line " + std::to_string(n) + ": " + what; };
    if (!std::getline(in, line) || (++n, line != kMagic)) return "line 1: not a switchback recording";
    bool haveSeed = false, haveSize = false;
    ScreenSize current;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty()) continue;
        std::istringstream w(line);
        std::string kind;
        w >> kind;
        if (kind == "seed") {
            if (!(w >> out.seed)) return bad("seed wants a number");
            haveSeed = true;
        } else if (kind == "size") {
            if (!(w >> current.width >> current.height) || current.width <= 0 || current.height <= 0)
                return bad("size wants WIDTH HEIGHT");
            if (!haveSize) out.screen = current;
            haveSize = true;
        } else if (kind == "date") {
            if (!(w >> out.date) || !ParseDate(out.date)) return bad("date wants YYYY-MM-DD");
        } else if (kind == "f") {
            if (!haveSize) return bad("a frame before the size line");
            std::string dt, x, y;
            int flags = 0;
            if (!(w >> dt >> flags >> x >> y)) return bad("a frame wants TIME FLAGS X Y");
            RecordedFrame f;
            f.seconds = std::strtof(dt.c_str(), nullptr);
            f.pointer.position = {std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr)};
            if (!std::isfinite(f.seconds) || f.seconds < 0 || f.seconds > 10 || flags < 0 || flags > 255)
                return bad("frame values out of range");
            f.pointer.pressed = flags & 1;
            f.pointer.released = flags & 2;
            f.pointer.held = flags & 4;
            f.screen = current;
            f.pointer.buttons = {(flags & 8) != 0, (flags & 16) != 0};
            f.pointer.keyStroke = flags & 32;
            f.pauseChanged = flags & 64;
            f.paused = flags & 128;
            out.frames.push_back(f);
        } else {
            return bad("unknown entry '" + kind + "'");
        }
    }
    if (!haveSeed || !haveSize) return "the recording has no seed or size line";
    return "";
}

}  // namespace sb
