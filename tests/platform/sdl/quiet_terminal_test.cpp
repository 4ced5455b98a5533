// The libraries under the window keep their own logs off the terminal: which video drivers
// SDL is told to try, and a windowed run whose sound device cannot be opened.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/library_logs.h"
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

namespace fs = std::filesystem;

TEST(QuietLibraries, WaylandIsReachableOnlyWithASocketToTry) {
    struct Case {
        const char *socket, *display, *runtimeDir;
        bool reachable;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false},
        {nullptr, "wayland-0", nullptr, false},
        {nullptr, "wayland-0", "", false},
        {nullptr, "wayland-0", "run/user/1000", false},  // not a path: the library refuses it
        {nullptr, nullptr, "/run/user/1000", true},       // the library's default display name
        {nullptr, "wayland-1", "/run/user/1000", true},
        {nullptr, "/tmp/wl-socket", nullptr, true},
        {"5", nullptr, nullptr, true},
        {"", "wayland-0", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaylandReachable(c.socket, c.display, c.runtimeDir), c.reachable)
            << (c.socket ? c.socket : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.runtimeDir ? c.runtimeDir : "-");
}

TEST(QuietLibraries, WaylandIsLeftOutOnlyWhenUnreachableAndTheUserChoseNothing) {
    const std::vector<std::string> drivers{"x11", "wayland", "KMSDRM", "offscreen", "dummy"};
    EXPECT_EQ(VideoDriversToTry(drivers, nullptr, false), "x11,KMSDRM,offscreen,dummy");
    EXPECT_EQ(VideoDriversToTry(drivers, "", false), "x11,KMSDRM,offscreen,dummy");
    EXPECT_EQ(VideoDriversToTry(drivers, nullptr, true), "") << "reachable: SDL's own order";
    EXPECT_EQ(VideoDriversToTry(drivers, "wayland", false), "") << "the user's choice stands";
    EXPECT_EQ(VideoDriversToTry({"x11", "offscreen"}, nullptr, false), "") << "nothing to leave out";
}

struct ChildRun {
    int status = -1;
    std::string out, err;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A windowed run (this suite has a display) with OpenAL sent to an ALSA card that is not
// there, the way a machine without a sound card fails.
ChildRun RunWithoutSoundCard(const fs::path& dir, const std::string& extra) {
    const char* bin = std::getenv("SB_BINARY_DIR");
    EXPECT_NE(bin, nullptr);
    std::ofstream(dir / "alsoft.conf") << "[alsa]\ndevice = hw:99\n";
    const fs::path exe = fs::path(bin ? bin : ".") / "src" / "switchback";
    const std::string cmd = "env -u ALSOFT_LOGLEVEL ALSOFT_DRIVERS=alsa ALSOFT_CONF='" + (dir / "alsoft.conf").string() +
                            "' ASAN_OPTIONS=detect_leaks=0 '" + exe.string() + "' --store '" +
                            (dir / "progress.db").string() + "' --size 270x480 --after 0 --screenshot '" +
                            (dir / "shot.png").string() + "' " + extra + " >'" + (dir / "out.txt").string() +
                            "' 2>'" + (dir / "err.txt").string() + "'";
    ChildRun r;
    const int st = std::system(cmd.c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = ReadAll(dir / "out.txt");
    r.err = ReadAll(dir / "err.txt");
    return r;
}

TEST(QuietLibraries, WithoutASoundCardTheGameSaysSoInOneLine) {
    const fs::path dir = fs::temp_directory_path() / ("switchback-quiet-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const ChildRun quiet = RunWithoutSoundCard(dir, "");
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "audio: no output device; running silent\n");
    EXPECT_EQ(quiet.out.rfind("screenshot ", 0), 0u) << quiet.out;

    // --verbose leaves the libraries alone: their lines show the quiet run was tried the same way.
    const ChildRun verbose = RunWithoutSoundCard(dir, "--verbose");
    EXPECT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("ALSA lib "), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("audio: no output device; running silent"), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("ads: Initialise"), std::string::npos) << verbose.err;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace sb::test
