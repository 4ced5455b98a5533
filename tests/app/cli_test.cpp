// The program as a command-line tool: flags, scripts and replays, run as a child process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/dump_reading.h"
#include "platform/store.h"

namespace {

namespace fs = std::filesystem;

// What a child process left behind. The status stays -1 when the shell could not be started or did
// not exit normally, so it matches none of the exit codes the tests expect.
struct Outcome {
    int status = -1;
    std::string out;
};

// Gives each test a temporary folder of its own and runs the built game through the shell.
// Scripts, recordings and the store file live in that folder, so tests do not see one another's
// progress, while several calls of Run within one test do share the same store.
class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("SB_BINARY_DIR");
        ASSERT_NE(bin, nullptr) << "ctest sets SB_BINARY_DIR";
        exe_ = fs::path(bin) / "src" / "switchback";
        ASSERT_TRUE(fs::exists(exe_)) << exe_;
        std::string pattern = (fs::temp_directory_path() / "switchback-cli-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs the string's own writable buffer, and
        // afterwards the pattern holds the name of the folder that was made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before a child process opens it. Writing to the same name again replaces the old
        // contents.
        std::ofstream(p) << text;
        return p;
    }
    // Runs the game with `args`, capturing standard output and error together.
    // The game with its own store in the test's folder; `before` comes first (an env prefix).
    Outcome Run(const std::string& args, const std::string& before = "") {
        // Paths are in single quotes so that the shell passes them whole; `before` and `args` go
        // in unquoted and are split by the shell. The store path is the same on each call, which
        // lets a second Run read what the first one saved.
        return Shell(before + "'" + exe_.string() + "' --store '" + (dir_ / "progress.db").string() + "' " + args);
    }
    // A shell command with its standard error joined to its output.
    static Outcome Shell(const std::string& command) {
        const std::string cmd = command + " 2>&1";
        Outcome o;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return o;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) o.out.append(buf.data(), n);
        // The loop above has read to the end of the output first, so the child cannot hang on a
        // full pipe while pclose waits for it to finish.
        int st = pclose(p);
        // pclose returns a packed wait status, not the exit code itself, so the code has to be
        // taken out with the macros, and only after a normal exit.
        o.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return o;
    }
    fs::path exe_, dir_;
};

TEST_F(Cli, AnswersHelpAndVersionLikeACommandLineProgram) {
    Outcome help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: switchback"), std::string::npos);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    Outcome version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("switchback ", 0), 0u) << version.out;
}

TEST_F(Cli, BadCommandLinesPrintUsageAndExitTwo) {
    for (const char* args : {"--bogus", "--size 12", "--size 100x", "--seed minus", "--frames", "--after -1", "--fps",
                             "--fps 4", "--fps 241", "--fps 30.5", "--fps fast", "--headless --fps 30 --replay x.rec",
                             "--jitter --soak 1", "--audio-out", "--audio-out x.wav", "--soak 1 --audio-out x.wav",
                             "--headless --audio-solo coin", "--headless --realtime"}) {
        Outcome o = Run(args);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_NE(o.out.find("usage: switchback"), std::string::npos) << args;
    }
}

// The sound a headless run makes, as a WAV at the game's clock: 16-bit mono at 44100 Hz, one
// second for 60 frames at 60 a second, 30 frames at 30; the same session twice is the same file.
TEST_F(Cli, AudioOutWritesTheRunsSoundAtItsClock) {
    struct Case { const char* args; size_t samples; };
    for (const Case& c : {Case{"--frames 60", 44100}, Case{"--fps 30 --frames 30", 44100}, Case{"--frames 390", 286650}}) {
        const fs::path wav = dir_ / "run.wav";
        Outcome o = Run(std::string("--headless --seed 3 ") + c.args + " --audio-out '" + wav.string() + "'");
        ASSERT_EQ(o.status, 0) << c.args << ": " << o.out;
        EXPECT_EQ(fs::file_size(wav), 44 + 2 * c.samples) << c.args;
    }
    // Past the loading bar the menu's music plays: the file is not silence, and is the same
    // on every run.
    auto bytes = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = bytes(dir_ / "run.wav");
    EXPECT_NE(first.find_first_not_of('\0', 44 + 2 * 44100 * 5 + 2 * 22050), std::string::npos) << "music after the loading bar";
    fs::remove(dir_ / "progress.db");
    ASSERT_EQ(Run("--headless --seed 3 --frames 390 --audio-out '" + (dir_ / "again.wav").string() + "'").status, 0);
    EXPECT_EQ(bytes(dir_ / "again.wav"), first);
    // Only the coin heard: nothing plays a coin in the menu.
    ASSERT_EQ(Run("--headless --seed 3 --frames 390 --audio-out '" + (dir_ / "coin.wav").string() + "' --audio-solo coin").status, 0);
    EXPECT_EQ(bytes(dir_ / "coin.wav").find_first_not_of('\0', 44), std::string::npos);

    Outcome nowhere = Run("--headless --frames 1 --audio-out '" + (dir_ / "no" / "such" / "x.wav").string() + "'");
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_NE(nowhere.out.find("cannot write the sound file"), std::string::npos) << nowhere.out;
}

// --realtime paces a script by the wall clock: half a second of frames takes half a second.
TEST_F(Cli, RealtimeScriptsKeepTheWallClock) {
    const auto start = std::chrono::steady_clock::now();
    Outcome o = Run("--headless --realtime --script '" + Write("s.txt", "wait 0.5\n").string() + "'");
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(480));
}

TEST_F(Cli, ScriptMistakesNameTheirLineAndExitTwo) {
    struct Case { const char* script; const char* says; };
    const Case cases[] = {
        {"frames 2\nfly away\n", "line 2: unknown command 'fly'"},
        {"# comment\n\nwait soon\n", "line 3: wait wants SECONDS"},
        {"swipe sideways\n", "line 1: swipe wants up, down, left or right"},
        {"set Nobody.field 3\n", "line 1: no shared field named 'Nobody.field'"},
        {"set Playermuving.isplay maybe\n", "line 1: 'maybe' is not a value for Playermuving.isplay"},
        {"frames 1\nframes 1\npress nosuchbutton\n", "line 3: no active, interactable button named 'nosuchbutton'"},
        {"tap 10\n", "line 1: tap wants X Y"},
        {"frames 1\nkey sideways\n", "line 2: key wants enter, space, escape, up, down, left or right"},
        {"key\n", "line 1: key wants enter"},
        {"key enter now\n", "line 1: key wants enter"},
        {"# away\nbackground maybe\n", "line 2: background wants on or off"},
        {"background\n", "line 1: background wants on or off"},
    };
    for (const Case& c : cases) {
        Outcome o = Run("--headless --script '" + Write("s.txt", c.script).string() + "'");
        EXPECT_EQ(o.status, 2) << c.script;
        EXPECT_NE(o.out.find(c.says), std::string::npos) << c.script << " printed: " << o.out;
    }
    Outcome missing = Run("--headless --script '" + (dir_ / "absent.txt").string() + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos);
}

TEST_F(Cli, DumpReportsTimeFieldsAndSetValues) {
    // Setting a field and dumping take no frame of their own, so after `frames 30` the dump still
    // says frame 30. The field is set just before the dump, with no frame between in which the
    // game could change it.
    Outcome o = Run("--headless --seed 7 --script '" +
                    Write("s.txt", "frames 30\nset Playermuving.speedmuving 12.5\ndump\n").string() + "'");
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("\"frame\":30"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"Playermuving.speedmuving\":12.5"), std::string::npos);
    EXPECT_NE(o.out.find("\"UImanager.coinforuplv\":2000"), std::string::npos) << "initial values hold";
    EXPECT_NE(o.out.find("\"store\":{"), std::string::npos);
}

// "hd" is the one key the game writes itself, not through a setter: a script stores it to set
// up a returning player, whose next start lays no tutorial.
TEST_F(Cli, StoreMarksTheFirstRunPlayed) {
    Outcome first = Run("--headless --script '" + Write("h.txt", "frames 1\nstore hd 1\n").string() + "'");
    ASSERT_EQ(first.status, 0) << first.out;
    // Uses the same store file as the run before, so this start finds the key already saved and
    // must come up with isnewgame false.
    Outcome next = Run("--headless --script '" + Write("n.txt", "frames 2\ndump\n").string() + "'");
    EXPECT_NE(next.out.find("\"hd\":1"), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("\"Makesupway.isnewgame\":false"), std::string::npos) << next.out;
}

TEST_F(Cli, StoreWritesSavedKeysAsTheGameWould) {
    Outcome o = Run("--headless --script '" +
                    Write("s.txt", "frames 1\nstore coin 250000\nstore key 9\nstore nowcharacter \"nvgau\"\n"
                                   "store coinmuving -3\ndump\n")
                        .string() +
                    "'");
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("\"coin\":250000"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"key\":9"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"nowcharacter\":\"nvgau\""), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"coinmuving\":-3"), std::string::npos) << o.out;
    // Written through to the file: the next start reads it back.
    Outcome again = Run("--headless --script '" + Write("t.txt", "frames 1\ndump\n").string() + "'");
    EXPECT_NE(again.out.find("\"coin\":250000"), std::string::npos) << again.out;

    struct Case { const char* script; const char* says; };
    // The first case puts a good line ahead of the bad one to show that the line number is right.
    // 99999999999 consists of digits only but is beyond a 32-bit int, whose largest value is
    // 2147483647, so it is refused like a word would be.
    const Case cases[] = {
        {"frames 1\nstore gems 5\n", "line 2: no saved key named 'gems'"},
        {"store coin lots\n", "line 1: 'coin' wants a whole number, not 'lots'"},
        {"store coin 1.5\n", "line 1: 'coin' wants a whole number, not '1.5'"},
        {"store coin 99999999999\n", "line 1: 'coin' wants a whole number"},
        {"store coin\n", "line 1: store wants KEY VALUE"},
        {"store nowcharacter \"nv gau\n", "line 1: store: the value's closing quote is missing"},
    };
    for (const Case& c : cases) {
        Outcome bad = Run("--headless --script '" + Write("s.txt", c.script).string() + "'");
        EXPECT_EQ(bad.status, 2) << c.script;
        EXPECT_NE(bad.out.find(c.says), std::string::npos) << c.script << " printed: " << bad.out;
    }
}

TEST_F(Cli, AFileSizeLimitStopsSavesButNotTheGame) {
    Outcome before = Run("--headless --script '" + Write("a.txt", "frames 1\nstore key 9\n").string() + "'");
    ASSERT_EQ(before.status, 0) << before.out;
    // Room for the file and its index (32 KiB), not for the log of the saves between two
    // copies of it into the file: saves are refused whenever the log reaches the limit. In
    // bytes, since the shell's ulimit -f counts 512- or 1024-byte blocks, by shell. Each
    // store is its own commit: the game leaving the screen waits for its save.
    std::string script = "frames 1\n";
    for (int coin = 1; coin <= 40; ++coin)
        script += "store coin " + std::to_string(coin * 1000) + "\nbackground on\nbackground off\n";
    script += "frames 120\ndump\n";
    Outcome limited = Run("--headless --script '" + Write("b.txt", script).string() + "'", "prlimit --fsize=49152 ");
    ASSERT_EQ(limited.status, 0) << limited.out;
    EXPECT_NE(limited.out.find("\"coin\":40000"), std::string::npos) << "the run lost what it holds: " << limited.out;
    const size_t said = limited.out.find("file size limit");
    ASSERT_NE(said, std::string::npos) << limited.out;
    EXPECT_EQ(limited.out.find("file size limit", said + 1), std::string::npos) << "said more than once: " << limited.out;

    Outcome after = Run("--headless --script '" + Write("c.txt", "frames 1\ndump\n").string() + "'");
    ASSERT_EQ(after.status, 0) << after.out;
    EXPECT_NE(after.out.find("\"key\":9"), std::string::npos) << after.out;
    // Saves that fitted landed whole: the coins on disk are one of the values stored.
    const size_t coin = after.out.find("\"coin\":");
    ASSERT_NE(coin, std::string::npos) << after.out;
    const int saved = std::atoi(after.out.c_str() + coin + 7);
    EXPECT_TRUE(saved % 1000 == 0 && saved >= 1000 && saved <= 40000) << saved;
}

// A second copy of the game on a save another holds plays from what is saved, says once that
// the save is in use, and writes nothing: a board bought there was never charged.
TEST_F(Cli, ASecondCopyOnAHeldSavePlaysWithoutSaving) {
    ASSERT_EQ(Run("--headless --script '" + Write("a.txt", "frames 1\nstore coin 4000\n").string() + "'").status, 0);
    const std::string path = (dir_ / "progress.db").string();
    auto bytes = [&] {
        std::string all;
        for (const char* suffix : {"", "-wal"}) {
            std::ifstream in(path + suffix, std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "|";
        }
        return all;
    };
    {
        std::unique_ptr<sb::Store> held = sb::Store::Open(path).store;
        ASSERT_TRUE(held->IsPersistent());
        const std::string before = bytes();
        Outcome second =
            Run("--headless --script '" + Write("b.txt", "frames 1\nstore coin 3700\nframes 5\ndump\n").string() + "'");
        EXPECT_EQ(second.status, 0) << second.out;
        EXPECT_NE(second.out.find("\"coin\":3700"), std::string::npos) << "the run keeps what it holds: " << second.out;
        const size_t said = second.out.find("in use");
        ASSERT_NE(said, std::string::npos) << second.out;
        EXPECT_EQ(second.out.find("in use", said + 1), std::string::npos) << "said more than once: " << second.out;
        EXPECT_TRUE(bytes() == before) << "the second copy wrote to the save";
        EXPECT_EQ(held->GetInt("coin"), 4000);
    }
    Outcome after = Run("--headless --script '" + Write("c.txt", "frames 1\ndump\n").string() + "'");
    ASSERT_EQ(after.status, 0) << after.out;
    EXPECT_NE(after.out.find("\"coin\":4000"), std::string::npos) << after.out;
    EXPECT_EQ(after.out.find("in use"), std::string::npos) << after.out;
}

TEST_F(Cli, AFolderAsScriptIsAnError) {
    fs::create_directory(dir_ / "scripts");
    Outcome o = Run("--headless --script '" + (dir_ / "scripts").string() + "'");
    EXPECT_EQ(o.status, 2) << o.out;
    EXPECT_NE(o.out.find("is a folder, not a file"), std::string::npos) << o.out;
    // A dump would contain this key, so its absence shows that no script output was produced.
    EXPECT_EQ(o.out.find("\"frame\""), std::string::npos) << "nothing ran";
}

TEST_F(Cli, SizeSetsTheHeadlessScreen) {
    fs::path s = Write("s.txt", "frames 1\ndump\n");
    Outcome sized = Run("--headless --size 800x600 --script '" + s.string() + "'");
    ASSERT_EQ(sized.status, 0) << sized.out;
    EXPECT_NE(sized.out.find("\"screen\":[800,600]"), std::string::npos) << sized.out;
    // The same script without --size gives the default headless screen, 540 by 960.
    Outcome plain = Run("--headless --script '" + s.string() + "'");
    EXPECT_NE(plain.out.find("\"screen\":[540,960]"), std::string::npos) << plain.out;
}

TEST_F(Cli, ReplayUsesTheRecordingsScreenSize) {
    // The frame time is a hexadecimal float, about 1/60 s, which carries the exact bits with no
    // decimal rounding. The size in the recording must win over the 300x300 on the command line.
    std::string rec = "switchback-recording 1\nseed 5\nsize 1024 768\nf 0x1.111112p-6 0 0x0p+0 0x0p+0\n";
    Outcome o = Run("--size 300x300 --replay '" + Write("r.rec", rec).string() + "'");
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("\"screen\":[1024,768]"), std::string::npos) << o.out;
    // A size line further down applies to the frames after it, so the dump at the end shows the
    // later size, 640 by 480.
    Outcome resized = Run("--replay '" + Write("r2.rec", rec + "size 640 480\nf 0x1.111112p-6 0 0x0p+0 0x0p+0\n").string() + "'");
    EXPECT_NE(resized.out.find("\"screen\":[640,480]"), std::string::npos) << resized.out;
}

// A stroke played as a finger would, against the swipe rules: long enough, inside the band,
// off the diagonal.
TEST_F(Cli, DragPlaysAStrokeThroughTheSwipeRules) {
    struct Case { const char* drag; float x; bool jumped; };
    // The limits follow from the 540 by 960 screen: a fifteenth of the width is 36 px, so 30 px is
    // too short, and the top eighth starts at y 840, so a stroke from 900 is ignored. The 100 by
    // 100 stroke lies exactly on the diagonal and counts as neither direction.
    const Case cases[] = {
        {"drag 270 400 420 400 4", 2.5f, false},   // right, one lane
        {"drag 270 400 120 410 6", -2.5f, false},  // left, a little slanted
        {"drag 270 400 300 400 4", 0, false},      // 30 px: shorter than a fifteenth of 540
        {"drag 270 400 370 500 4", 0, false},      // exactly 45 degrees: not read
        {"drag 270 300 280 600 5", 0, true},       // up: a jump
        {"drag 270 900 420 900 4", 0, false},      // starts in the HUD's top eighth
    };
    for (const Case& c : cases) {
        // Dumps twice: 0.15 s after the stroke, while a jump is still in the air, and 0.5 s later,
        // when a lane change has finished. The height is therefore taken from the first dump and
        // the lane from the second.
        std::string script = std::string("frames 1\nset Playermuving.isplay true\nwait 0.2\n") + c.drag + "\nwait 0.15\ndump\nwait 0.5\ndump\n";
        Outcome o = Run("--headless --seed 3 --script '" + Write("d.txt", script).string() + "'");
        ASSERT_EQ(o.status, 0) << c.drag << ": " << o.out;
        size_t first = o.out.find("\"runner\":{\"position\":[");
        // If the first search failed, npos + 1 wraps round to 0 and this search fails as well, so
        // the one assertion below covers both dumps.
        size_t second = o.out.find("\"runner\":{\"position\":[", first + 1);
        ASSERT_NE(second, std::string::npos) << o.out;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_EQ(std::sscanf(o.out.c_str() + first, "\"runner\":{\"position\":[%f,%f", &x0, &y0), 2);
        ASSERT_EQ(std::sscanf(o.out.c_str() + second, "\"runner\":{\"position\":[%f,%f", &x1, &y1), 2);
        // Compared exactly, not within a tolerance: the runner has to end on the lane's own x, not
        // merely near it.
        EXPECT_EQ(x1, c.x) << c.drag;
        EXPECT_EQ(y0 > 1.5f, c.jumped) << c.drag << " height " << y0;
    }
    // The step count is missing, zero or a fraction, or a coordinate is not a number; one message
    // serves the four cases.
    for (const char* bad : {"drag 1 2 3 4\n", "drag 1 2 3 4 0\n", "drag 1 2 3 4 2.5\n", "drag a 2 3 4 5\n"}) {
        Outcome o = Run("--headless --script '" + Write("d.txt", bad).string() + "'");
        EXPECT_EQ(o.status, 2) << bad;
        EXPECT_NE(o.out.find("line 1: drag wants X1 Y1 X2 Y2"), std::string::npos) << bad << o.out;
    }
}

TEST_F(Cli, ARelativeStoreIsTheCallersFolder) {
    fs::create_directory(dir_ / "caller");
    // Built by hand because Run passes an absolute store path. The shell changes folder first, so
    // rel.db must appear where the caller stood and not beside the program.
    std::string cmd = "cd '" + (dir_ / "caller").string() + "' && '" + exe_.string() +
                      "' --headless --frames 2 --store rel.db >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir_ / "caller" / "rel.db"));
}

// The headless game keeps progress where the windowed one does, and takes over a file the
// windowed game of earlier builds left in its own folder.
TEST_F(Cli, HeadlessUsesTheSharedDefaultFileAndAdoptsTheOldOne) {
    const fs::path home = dir_ / "home";
    const fs::path old = home / ".local/share/switchback/switchback/progress.db";
    fs::create_directories(old.parent_path());
    {
        // Makes the old file with the game itself, by pointing --store at the earlier location, so
        // that it is a real store holding 4242 coins.
        std::string seed = "'" + exe_.string() + "' --headless --store '" + old.string() + "' --script '" +
                           Write("s.txt", "frames 1\nstore coin 4242\n").string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(seed.c_str()), 0);
    }
    ASSERT_TRUE(fs::exists(old));
    // Goes through Shell and not Run, since --store would bypass the default location. HOME points
    // into the test folder, and XDG_DATA_HOME is removed because it would otherwise take
    // precedence over HOME.
    const Outcome o = Shell("env -u XDG_DATA_HOME HOME='" + home.string() + "' '" + exe_.string() + "' --headless --script '" +
                            Write("t.txt", "frames 1\ndump\n").string() + "'");
    const std::string& out = o.out;
    ASSERT_EQ(o.status, 0) << out;
    EXPECT_NE(out.find("\"coin\":4242"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(home / ".local/share/switchback/progress.db"));
    EXPECT_FALSE(fs::exists(old)) << "moved, not copied";
}

TEST_F(Cli, WithoutADisplayItSaysHowToRun) {
    // The child gets an environment with no display at all.
    const Outcome o = Run("", "env -u DISPLAY -u WAYLAND_DISPLAY ");
    const std::string& out = o.out;
    // Exit code 1 sets a failure to start apart from the 2 that a wrong command line gives.
    EXPECT_EQ(o.status, 1) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

// A run prints what it was asked for and nothing else: the dump on standard output, not one
// trace on either stream; --verbose brings the traces back.
TEST_F(Cli, AHeadlessRunPrintsOnlyWhatItIsAskedFor) {
    const std::string script =
        Write("q.txt", "wait 5.2\npress btnplay\nwait 6\nswipe left\nwait 2\ndump\n").string();
    Outcome quiet = Run("--headless --seed 5 --script '" + script + "'");
    ASSERT_EQ(quiet.status, 0) << quiet.out;
    ASSERT_FALSE(quiet.out.empty());
    // Both streams are joined in the output, so a trace on either would show up here: the text
    // must open with the dump's brace, and its first newline must also be its last character.
    EXPECT_EQ(quiet.out.front(), '{') << quiet.out.substr(0, 200);
    EXPECT_EQ(quiet.out.find('\n'), quiet.out.size() - 1) << "one line, the dump:\n" << quiet.out.substr(0, 400);
    EXPECT_NE(quiet.out.find("\"Playermuving.isplay\":true"), std::string::npos) << "the run was under way";

    // Same seed and script, so the flag is the only difference from the quiet run.
    Outcome verbose = Run("--headless --verbose --seed 5 --script '" + script + "'");
    ASSERT_EQ(verbose.status, 0) << verbose.out;
    EXPECT_NE(verbose.out.find("ads: Initialise (no ad network on desktop)\n"), std::string::npos) << verbose.out.substr(0, 400);
    EXPECT_NE(verbose.out.find('{'), std::string::npos);
}

TEST_F(Cli, WithoutADisplayOnlyTheGameSpeaks) {
    // No display and no runtime folder either: nothing for X11 or Wayland to reach.
    const Outcome o = Run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR ASAN_OPTIONS=detect_leaks=0 ");
    const std::string& out = o.out;
    EXPECT_EQ(o.status, 1) << out;
    EXPECT_EQ(out.rfind("switchback: cannot open a window: no display", 0), 0u) << out;
    EXPECT_EQ(out.find("XDG_RUNTIME_DIR"), std::string::npos) << out;
    int lines = 0;
    for (char c : out) lines += c == '\n';
    EXPECT_EQ(lines, 2) << "the reason and how to run without a window:\n" << out;
}

// Script-set speeds no play reaches: the runner, and everything that follows it, stay at
// finite places, and the run goes on.
TEST_F(Cli, AnAbsurdSpeedLeavesTheRunnerFinite) {
    // The first two lie close to the largest float, about 3.403e38, so a little further arithmetic
    // could overflow to infinity, and infinities can then turn into NaN. The third is smaller but
    // still far outside any playable speed.
    for (const char* speed : {"3.4e38", "-3.4e38", "1e30"}) {
        const std::string script = Write("fast.txt", std::string("wait 5.2\npress btnplay\nwait 3\nset Playermuving.speedmuving ") +
                                                         speed + "\nwait 2\ndump\n")
                                       .string();
        Outcome o = Run("--headless --seed 4 --script '" + script + "'");
        ASSERT_EQ(o.status, 0) << speed << "\n" << o.out.substr(0, 400);
        const std::vector<std::string> lines = sb::DumpLines(o.out);
        ASSERT_EQ(lines.size(), 1u) << speed;
        for (const char* object : {"runner", "chaser", "camera"}) {
            // The chaser and the camera are checked as well as the runner, because a bad position
            // would spread to what follows it.
            const sb::Vec3 p = sb::Vec3After(lines[0], std::string("\"") + object + "\":{\"position\":[");
            for (float v : {p.x, p.y, p.z}) EXPECT_TRUE(std::isfinite(v)) << speed << " " << object << " " << v;
        }
        const double moved = sb::NumberAfter(lines[0], "Playermuving.speedmuving");
        // The speed read back after two seconds must be held within 1000 either way, not just be
        // finite.
        EXPECT_TRUE(std::isfinite(moved) && std::fabs(moved) <= 1000) << speed << " became " << moved;
        EXPECT_TRUE(std::isfinite(sb::NumberAfter(lines[0], "UImanager.coinmuving"))) << speed;
    }
}

TEST_F(Cli, ReplayReproducesARunExactly) {
    // A hand-made recording: a few frames of uneven length with a swipe in the middle.
    std::string rec = "switchback-recording 1\nseed 99\nsize 540 960\n";
    // The frame times repeat as 0.02, 0.015, 0.015, so 120 frames come to 2 s. The stroke covers
    // frames 40 to 44, in which y rises by 40 a frame from 430 to 590, while x stays at 270.
    for (int i = 0; i < 120; ++i) {
        float dt = i % 3 == 0 ? 0.02f : 0.015f;
        int flags = i == 40 ? 5 : (i > 40 && i < 44 ? 4 : (i == 44 ? 2 : 0));
        float y = 430 + (i >= 40 && i <= 44 ? float(i - 40) * 40 : 0);
        char line[96];
        // %a writes the value in hexadecimal without rounding, so the replay reads back the very
        // same floats; a shortened decimal could change a frame time slightly.
        std::snprintf(line, sizeof line, "f %a %d %a %a\n", double(dt), flags, 270.0, double(y));
        rec += line;
    }
    fs::path file = Write("run.rec", rec);
    Outcome a = Run("--replay '" + file.string() + "'");
    Outcome b = Run("--replay '" + file.string() + "'");
    ASSERT_EQ(a.status, 0) << a.out;
    // The whole output is compared, so a difference in any dumped value fails the test, not only
    // one in the runner's position.
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("\"frame\":120"), std::string::npos);
    Outcome bad = Run("--replay '" + Write("bad.rec", "hello\n").string() + "'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("not a switchback recording"), std::string::npos);
}

}  // namespace

namespace {

struct RunAt {
    bool live = false, lost = false;
    float speed = 0, startZ = 0, crashZ = 0;
};

}  // namespace

// The same scripted run at other headless clocks: it gets live and up to speed, and hits the
// train set in its lane after the same distance, as at 60 frames a second.
TEST_F(Cli, AScriptedRunPlaysTheSameAtOtherFrameRates) {
    const std::string script =
        "store hd 1\nwait 8\npress btnplay\nwait 3\ndump\nplace tauchet1 0 1.6 12\nwait 3\ndump\n";
    const fs::path file = Write("r.txt", script);
    auto play = [&](const std::string& clock) {
        fs::remove(dir_ / "progress.db");
        Outcome o = Run("--headless --seed 4 " + clock + " --script '" + file.string() + "'");
        EXPECT_EQ(o.status, 0) << clock << ": " << o.out;
        RunAt r;
        const size_t second = o.out.find('\n') + 1;
        float x = 0, y = 0;
        size_t at = o.out.find("\"runner\":{\"position\":[");
        if (at != std::string::npos) std::sscanf(o.out.c_str() + at, "\"runner\":{\"position\":[%f,%f,%f", &x, &y, &r.startZ);
        at = o.out.find("\"runner\":{\"position\":[", second);
        if (at != std::string::npos) std::sscanf(o.out.c_str() + at, "\"runner\":{\"position\":[%f,%f,%f", &x, &y, &r.crashZ);
        const std::string first = o.out.substr(0, second), last = o.out.substr(second);
        r.live = first.find("\"Playermuving.isplay\":true") != std::string::npos;
        r.speed = first.find("\"Playermuving.speedmuving\":16") != std::string::npos ? 16 : 0;
        r.lost = last.find("\"Playermuving.isplay\":false") != std::string::npos &&
                 last.find("\"panelseleckey\"") != std::string::npos;
        return r;
    };
    const RunAt base = play("");
    ASSERT_TRUE(base.live);
    ASSERT_TRUE(base.lost) << "the train ends the run";
    for (const char* clock : {"--fps 30", "--fps 20", "--fps 20 --jitter", "--fps 30 --fps-jitter"}) {
        const RunAt r = play(clock);
        EXPECT_TRUE(r.live) << clock;
        EXPECT_EQ(r.speed, 16) << clock << ": the start ramp ran its course";
        EXPECT_GT(r.startZ, 10) << clock;
        EXPECT_TRUE(r.lost) << clock;
        EXPECT_NEAR(r.crashZ - r.startZ, base.crashZ - base.startZ, 0.3f) << clock << ": the same train, head on";
    }
}

// wait runs whole frames of the clock; jitter varies their lengths, the same way for the
// same seed.
TEST_F(Cli, TheClockSetsFrameTimesAndJitterRepeatsForASeed) {
    auto dumped = [&](const std::string& args, const std::string& script, const char* key) {
        fs::remove(dir_ / "progress.db");
        Outcome o = Run("--headless " + args + " --script '" + Write("j.txt", script).string() + "'");
        EXPECT_EQ(o.status, 0) << o.out;
        double v = -1;
        const size_t at = o.out.find(std::string("\"") + key + "\":");
        if (at != std::string::npos) std::sscanf(o.out.c_str() + at + std::strlen(key) + 3, "%lf", &v);
        return v;
    };
    EXPECT_EQ(dumped("--seed 9 --fps 30", "wait 2\ndump\n", "frame"), 60) << "two seconds at 30";
    EXPECT_EQ(dumped("--seed 9 --fps 240", "wait 2\ndump\n", "frame"), 480);
    EXPECT_EQ(dumped("--seed 9 --fps 20", "wait 0.01\ndump\n", "frame"), 1) << "a part of a frame is one frame";
    EXPECT_NEAR(dumped("--seed 9 --fps 30", "frames 10\ndump\n", "time"), 10.0 / 30, 1e-5);
    const double jittered = dumped("--seed 9 --fps 30 --jitter", "frames 10\ndump\n", "time");
    EXPECT_EQ(dumped("--seed 9 --fps 30 --jitter", "frames 10\ndump\n", "time"), jittered);
    EXPECT_NE(dumped("--seed 10 --fps 30 --jitter", "frames 10\ndump\n", "time"), jittered);
    EXPECT_GT(std::fabs(jittered - 10.0 / 30), 1e-4) << "the frames vary";
    EXPECT_GT(jittered, 10 * 0.6 / 30);
    EXPECT_LT(jittered, 10 * 1.4 / 30);
}
