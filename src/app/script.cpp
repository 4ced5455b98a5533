#include "app/script.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "app/dump.h"
#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/port.h"
#include "platform/shared_fields.h"
#include "platform/swipe_stroke.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"

namespace sb {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    std::string s;
    while (in >> s) w.push_back(s);
    return w;
}

// Words, where a double-quoted run (spaces and all) is one word. False for an unclosed quote.
bool QuotedWords(const std::string& line, std::vector<std::string>& out) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') { ++i; continue; }
        std::string word;
        // A quote opens a quoted word only where a word starts; inside a plain word it is an
        // ordinary character.
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) return false;
            // For press "Play Now" the quotes are at 6 and 15, so 8 characters are taken from
            // index 7. An empty pair of quotes gives an empty word, which store accepts as a value
            // and press refuses as a name.
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(word);
    }
    return true;
}

// The whole word must be a finite number: "3px" leaves text over and "1e99" sets errno. `out` is
// overwritten even on failure, so use it only after a true result.
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && !*end && !errno && std::isfinite(out);
}

}  // namespace

ScriptParse ParseScript(const std::string& text, const SharedFieldTable& fields) {
    ScriptParse p;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& msg) {
        p.error = "line " + std::to_string(n) + ": " + msg;
        p.commands.clear();
        return p;
    };
    while (std::getline(in, line)) {
        ++n;
        std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c;
        c.line = n;
        const std::string& verb = w[0];
        auto want = [&](size_t args) { return w.size() == args + 1; };
        if (verb == "wait") {
            if (!want(1) || !ParseFloat(w[1], c.seconds) || c.seconds < 0 || c.seconds > 86400)
                return fail("wait wants SECONDS (0 to 86400)");
            c.kind = ScriptCommand::Kind::Wait;
        } else if (verb == "frames") {
            float f;
            if (!want(1) || !ParseFloat(w[1], f) || f < 0 || f > 10000000 || f != std::floor(f))
                return fail("frames wants a whole number N");
            c.kind = ScriptCommand::Kind::Frames;
            c.frames = int(f);
        } else if (verb == "press") {
            std::vector<std::string> q;
            if (!QuotedWords(line, q)) return fail("press: the name's closing quote is missing");
            if (q.size() != 2 || q[1].empty()) return fail("press wants one WIDGET name (in double quotes if it has spaces)");
            c.kind = ScriptCommand::Kind::Press;
            c.name = q[1];
        } else if (verb == "tap") {
            if (!want(2) || !ParseFloat(w[1], c.point.x) || !ParseFloat(w[2], c.point.y))
                return fail("tap wants X Y in pixels");
            c.kind = ScriptCommand::Kind::Tap;
        } else if (verb == "swipe") {
            StrokeDirection d;
            if (!want(1) || !ParseStrokeDirection(w[1], d)) return fail("swipe wants up, down, left or right");
            c.kind = ScriptCommand::Kind::Swipe;
            c.name = w[1];
        } else if (verb == "drag") {
            float f = 0;
            if (!want(5) || !ParseFloat(w[1], c.point.x) || !ParseFloat(w[2], c.point.y) || !ParseFloat(w[3], c.to.x) ||
                !ParseFloat(w[4], c.to.y) || !ParseFloat(w[5], f) || f < 1 || f > 100000 || f != std::floor(f))
                return fail("drag wants X1 Y1 X2 Y2 in pixels and FRAMES (a whole number, 1 or more)");
            c.kind = ScriptCommand::Kind::Drag;
            c.frames = int(f);
        } else if (verb == "timescale") {
            if (!want(1) || !ParseFloat(w[1], c.seconds) || c.seconds < 0 || c.seconds > 100)
                return fail("timescale wants VALUE (0 to 100)");
            c.kind = ScriptCommand::Kind::TimeScale;
        } else if (verb == "store") {
            std::vector<std::string> q;
            if (!QuotedWords(line, q)) return fail("store: the value's closing quote is missing");
            if (q.size() != 3) return fail("store wants KEY VALUE (the value in double quotes if it has spaces)");
            c.kind = ScriptCommand::Kind::Store;
            c.name = q[1];
            c.value = q[2];
        } else if (verb == "doubletap") {
            if (!want(0)) return fail("doubletap takes nothing");
            c.kind = ScriptCommand::Kind::DoubleTap;
        } else if (verb == "set") {
            if (w.size() < 3) return fail("set wants Class.field VALUE");
            const SharedField* f = fields.Find(w[1]);
            if (!f) return fail("no shared field named '" + w[1] + "'");
            if (!f->set) return fail("'" + w[1] + "' cannot be set");
            c.kind = ScriptCommand::Kind::Set;
            c.name = w[1];
            size_t at = line.find(w[1]) + w[1].size();
            c.value = Words(line.substr(at)).size() == 1 ? w[2] : line.substr(line.find_first_not_of(" \t", at));
            FieldValue parsed;
            if (!ParseFieldValue(c.value, f->get(), parsed)) return fail("'" + c.value + "' is not a value for " + w[1]);
        } else if (verb == "place") {
            if (!want(4) || !ParseFloat(w[2], c.to.x) || !ParseFloat(w[3], c.to.y) || !ParseFloat(w[4], c.seconds))
                return fail("place wants TEMPLATE X Y AHEAD");
            c.kind = ScriptCommand::Kind::Place;
            c.name = w[1];
        } else if (verb == "key") {
            DeviceKey k;
            if (!want(1) || !ParseDeviceKey(w[1], k))
                return fail("key wants enter, space, escape, up, down, left or right");
            c.kind = ScriptCommand::Kind::Key;
            c.name = w[1];
        } else if (verb == "background") {
            if (!want(1) || (w[1] != "on" && w[1] != "off")) return fail("background wants on or off");
            c.kind = ScriptCommand::Kind::Background;
            c.on = w[1] == "on";
        } else if (verb == "dump") {
            if (!want(0)) return fail("dump takes nothing");
            c.kind = ScriptCommand::Kind::Dump;
        } else {
            return fail("unknown command '" + verb + "'");
        }
        p.commands.push_back(c);
    }
    return p;
}

Automation::Automation(Engine& engine, const SharedFieldTable& fields, FrameClock clock)
    : engine_(engine), fields_(fields), clock_(clock), jitterState_(clock.seed ^ 0x6a09e667f3bcc908ull) {}

float Automation::NextFrameSeconds() {
    const float nominal = 1.0f / float(clock_.fps);
    if (!clock_.jitter) return nominal;
    // splitmix64: its own sequence, so the game's random source draws as at a steady clock.
    uint64_t z = (jitterState_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    const float u = float(z >> 40) / float(1 << 24) * 2 - 1;  // [-1, 1)
    return nominal * (1 + FrameClock::kJitterShare * u);
}

// Every frame goes in as a port's does: its pointer, the screen, the app's signals.
void Automation::StepFrame(const PointerFrame& pointer) {
    PortInput in;
    in.pointer = pointer;
    in.screen = engine_.screen();
    in.safeArea = engine_.safeArea();
    in.signals.pauseChanged = pauseChanged_;
    in.signals.paused = away_;
    pauseChanged_ = false;
    ApplyPortInput(engine_, in);
    const float seconds = NextFrameSeconds();
    if (frameStep_) frameStep_(engine_, seconds);
    else engine_.Frame(seconds);
    if (clock_.realtime) {
        using Clock = std::chrono::steady_clock;
        const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        if (wallStart_ < 0) wallStart_ = now - engine_.time().unscaledTime;
        const double ahead = wallStart_ + engine_.time().unscaledTime - now;
        if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
}

void Automation::Step(bool pressed, bool released, bool held, Vec2 position) {
    PointerFrame p;
    p.pressed = pressed;
    p.released = released;
    p.held = held;
    p.position = position;
    StepFrame(p);
}

void Automation::RunSeconds(double seconds) {
    // Whole frames; the game's own time scale applies inside.
    const Vec2 pos = engine_.pointer().position;
    const bool held = engine_.pointer().held;
    double elapsed = 0;
    while (elapsed < seconds - 1e-6) {
        const double before = engine_.time().unscaledTime;
        Step(false, false, held, pos);
        elapsed += engine_.time().unscaledTime - before;
    }
}

void Automation::Key(DeviceKey key) {
    const PointerFrame& now = engine_.pointer();
    if (!now.held) keys_.Move(PointerTracker::kMouse, now.position);
    keys_.Key(key);
    do StepFrame(keys_.EndFrame(engine_.screen()));
    while (!keys_.idle());
}

void Automation::Background(bool away) {
    pauseChanged_ = true;
    away_ = away;
    RunFrames(1);
}

// Keeps the pointer where it is and as held as it was, but clears pressed and released so an
// earlier click is not repeated. Zero runs nothing.
void Automation::RunFrames(int n) {
    Vec2 pos = engine_.pointer().position;
    bool held = engine_.pointer().held;
    for (int i = 0; i < n; ++i) Step(false, false, held, pos);
}

// Press and release fall in two successive frames, so the engine sees each change separately.
void Automation::Tap(Vec2 point) {
    Step(true, false, true, point);
    Step(false, true, false, point);
}

void Automation::Swipe(const std::string& dir) {
    StrokeDirection d = StrokeDirection::Up;
    ParseStrokeDirection(dir, d);
    // A copy, so the whole stroke is laid out for one size even if the engine's size changes on
    // the way.
    const ScreenSize s = engine_.screen();
    Step(true, false, true, StrokePoint(s, d, 0));
    for (int i = 1; i <= kStrokeMoveFrames; ++i) Step(false, false, true, StrokePoint(s, d, i));
    Step(false, true, false, StrokePoint(s, d, kStrokeMoveFrames));
}

void Automation::Drag(Vec2 from, Vec2 to, int frames) {
    Step(true, false, true, from);
    // Starts at 1 because the press already used `from`. From x 0 to 100 in 4 frames the pointer
    // is at 25, 50, 75 and 100, and with press and release the drag takes 6 frames. With no moving
    // frames the loop is skipped, so there is no division by zero.
    for (int i = 1; i <= frames; ++i) Step(false, false, true, from + (to - from) * (float(i) / float(frames)));
    Step(false, true, false, to);
}

void Automation::DoubleTap() {
    const ScreenSize& s = engine_.screen();
    // The centre of the width and 45% of the height: (270, 432) on a 540x960 screen. The two taps
    // and the idle frame between them take five frames in all.
    Vec2 c{s.width * 0.5f, s.height * 0.45f};
    Tap(c);
    Step(false, false, false, c);
    Tap(c);
}

std::string Automation::Dump() const { return DumpState(engine_, fields_); }

std::string Automation::Run(const std::vector<ScriptCommand>& commands, std::ostream& out) {
    for (const ScriptCommand& c : commands) {
        switch (c.kind) {
            case ScriptCommand::Kind::Wait: RunSeconds(c.seconds); break;
            case ScriptCommand::Kind::Frames: RunFrames(c.frames); break;
            case ScriptCommand::Kind::Press:
                if (GameObject* b = engine_.FindButton(c.name); !b || !engine_.PressButton(*b))
                    return "line " + std::to_string(c.line) + ": no active, interactable button named '" + c.name + "'";
                RunFrames(1);
                break;
            case ScriptCommand::Kind::Tap: Tap(c.point); break;
            case ScriptCommand::Kind::Swipe: Swipe(c.name); break;
            case ScriptCommand::Kind::Drag: Drag(c.point, c.to, c.frames); break;
            case ScriptCommand::Kind::DoubleTap: DoubleTap(); break;
            case ScriptCommand::Kind::TimeScale: engine_.time().timeScale = c.seconds; break;
            case ScriptCommand::Kind::Store: {
                if (!managerdata::manager)
                    return "line " + std::to_string(c.line) + ": there is no saved-progress component in this scene";
                if (std::string e = managerdata::manager->WriteKey(c.name, c.value); !e.empty())
                    return "line " + std::to_string(c.line) + ": " + e;
                break;
            }
            case ScriptCommand::Kind::Set: {
                const SharedField* f = fields_.Find(c.name);
                FieldValue v;
                ParseFieldValue(c.value, f->get(), v);
                f->set(v);
                break;
            }
            case ScriptCommand::Kind::Place: {
                const GameObject* templ = engine_.scene().FindAny(c.name);
                if (!templ) return "line " + std::to_string(c.line) + ": no template named '" + c.name + "'";
                const float z = Playermuving::player ? Playermuving::player->transform().position().z : 0;
                engine_.scene().Instantiate(*templ, Vec3{c.to.x, c.to.y, z + c.seconds}).SetActive(true);
                break;
            }
            case ScriptCommand::Kind::Key: {
                DeviceKey k = DeviceKey::Enter;
                ParseDeviceKey(c.name, k);
                Key(k);
                break;
            }
            case ScriptCommand::Kind::Background: Background(c.on); break;
            case ScriptCommand::Kind::Dump: out << Dump() << '\n'; break;
        }
    }
    out.flush();
    return "";
}

}  // namespace sb
