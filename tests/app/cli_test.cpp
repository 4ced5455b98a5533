// The program as a command-line tool: flags, scripts and replays, run as a child process.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
};

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("SB_BINARY_DIR");
        ASSERT_NE(bin, nullptr) << "ctest sets SB_BINARY_DIR";
        exe_ = fs::path(bin) / "src" / "switchback";
        ASSERT_TRUE(fs::exists(exe_)) << exe_;
        std::string pattern = (fs::temp_directory_path() / "switchback-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }
    // Runs the game with `args`, capturing standard output and error together.
    Outcome Run(const std::string& args) {
        std::string cmd = "'" + exe_.string() + "' --store '" + (dir_ / "progress.db").string() + "' " + args + " 2>&1";
        Outcome o;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return o;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) o.out.append(buf.data(), n);
        int st = pclose(p);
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
    for (const char* args : {"--bogus", "--size 12", "--size 100x", "--seed minus", "--frames", "--after -1"}) {
        Outcome o = Run(args);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_NE(o.out.find("usage: switchback"), std::string::npos) << args;
    }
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
    Outcome o = Run("--headless --seed 7 --script '" +
                    Write("s.txt", "frames 30\nset Playermuving.speedmuving 12.5\ndump\n").string() + "'");
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("\"frame\":30"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"Playermuving.speedmuving\":12.5"), std::string::npos);
    EXPECT_NE(o.out.find("\"UImanager.coinforuplv\":2000"), std::string::npos) << "initial values hold";
    EXPECT_NE(o.out.find("\"store\":{"), std::string::npos);
}

TEST_F(Cli, WithoutADisplayItSaysHowToRun) {
    // The child gets an environment with no display at all.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" + exe_.string() + "' --store '" +
                      (dir_ / "p.db").string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    int st = pclose(p);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

TEST_F(Cli, ReplayReproducesARunExactly) {
    // A hand-made recording: a few frames of uneven length with a swipe in the middle.
    std::string rec = "switchback-recording 1\nseed 99\nsize 540 960\n";
    for (int i = 0; i < 120; ++i) {
        float dt = i % 3 == 0 ? 0.02f : 0.015f;
        int flags = i == 40 ? 5 : (i > 40 && i < 44 ? 4 : (i == 44 ? 2 : 0));
        float y = 430 + (i >= 40 && i <= 44 ? float(i - 40) * 40 : 0);
        char line[96];
        std::snprintf(line, sizeof line, "f %a %d %a %a\n", double(dt), flags, 270.0, double(y));
        rec += line;
    }
    fs::path file = Write("run.rec", rec);
    Outcome a = Run("--replay '" + file.string() + "'");
    Outcome b = Run("--replay '" + file.string() + "'");
    ASSERT_EQ(a.status, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("\"frame\":120"), std::string::npos);
    Outcome bad = Run("--replay '" + Write("bad.rec", "hello\n").string() + "'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("not a switchback recording"), std::string::npos);
}

}  // namespace
