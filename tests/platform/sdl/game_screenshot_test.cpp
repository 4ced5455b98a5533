// The game's own screenshot path, end to end: the program renders the demo scene in a
// window, writes a PNG and exits; the picture must show sky, ground and the panel's text.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    // Rows counted from the top, as the file stores them.
    const unsigned char* At(int x, int y) const { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

Picture Shoot(const std::string& args, const fs::path& out) {
    const char* bin = std::getenv("SB_BINARY_DIR");
    EXPECT_NE(bin, nullptr);
    fs::path exe = fs::path(bin ? bin : ".") / "src" / "switchback";
    fs::path store = out.parent_path() / "progress.db";
    // GL and sound drivers the window loads at run time leave a few bytes behind at exit,
    // from modules already unloaded, which a leak check can neither name nor suppress.
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" + exe.string() + "' --store '" + store.string() + "' " + args + " --screenshot '" +
                      out.string() + "' >/dev/null 2>&1";
    int st = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd;
    Picture p;
    int n = 0;
    unsigned char* data = stbi_load(out.string().c_str(), &p.w, &p.h, &n, 4);
    if (!data) return p;
    p.rgba.assign(data, data + size_t(p.w) * size_t(p.h) * 4);
    stbi_image_free(data);
    return p;
}

bool Bluish(const unsigned char* c) { return c[2] > c[0] + 30 && c[2] > 150; }

TEST(GameScreenshot, DemoSceneShowsSkyGroundAndPanelText) {
    fs::path dir = fs::temp_directory_path() / ("switchback-shot-" + std::to_string(getpid()));
    fs::create_directories(dir);
    Picture p = Shoot("--demo --size 540x960 --after 1", dir / "demo.png");
    ASSERT_EQ(p.w, 540);
    ASSERT_EQ(p.h, 960);

    // Not one colour: count distinct coarse colours.
    std::set<int> colours;
    for (int y = 0; y < p.h; y += 7)
        for (int x = 0; x < p.w; x += 7) {
            const unsigned char* c = p.At(x, y);
            colours.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
        }
    EXPECT_GT(colours.size(), 40u);

    // The sky fills the top of the picture; the ground (grey gravel, brown sleepers) its bottom.
    for (int x : {20, 270, 520}) EXPECT_TRUE(Bluish(p.At(x, 15))) << "sky at x " << x;
    int groundLike = 0;
    for (int x = 10; x < 530; x += 10) {
        const unsigned char* c = p.At(x, p.h - 12);
        groundLike += !Bluish(c) && std::abs(int(c[0]) - int(c[2])) < 90 && c[0] < 220;
    }
    EXPECT_GT(groundLike, 40) << "ground colours along the bottom row";

    // The panel's title: bright yellow text on the dark panel, around 0.24 of the height
    // from the bottom plus the title's offset.
    int textPixels = 0, panelPixels = 0;
    for (int y = p.h - int(0.24f * 960) - 125; y < p.h - int(0.24f * 960) - 60; ++y)
        for (int x = 130; x < 410; ++x) {
            const unsigned char* c = p.At(x, y);
            bool yellow = c[0] > 200 && c[1] > 170 && c[2] < 120;
            bool dark = c[0] < 90 && c[1] < 100 && c[2] < 130;
            textPixels += yellow;
            panelPixels += dark;
        }
    EXPECT_GT(textPixels, 300) << "title glyphs";
    EXPECT_GT(panelPixels, 300) << "panel behind them";
    fs::remove_all(dir);
}

// A script plays in the window first, and the picture is where it ended: here a live run,
// seen from the rig behind the runner instead of the menu's view.
TEST(GameScreenshot, ScriptedRunIsShotWhereTheScriptEnds) {
    fs::path dir = fs::temp_directory_path() / ("switchback-shot-run-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "run.txt");
        script << "wait 5.2\npress btnplay\nwait 3\n";
    }
    Picture run = Shoot("--size 540x960 --script '" + (dir / "run.txt").string() + "'", dir / "run.png");
    Picture menu = Shoot("--size 540x960 --after 0.1", dir / "menu.png");
    ASSERT_EQ(run.w, 540);
    ASSERT_EQ(run.h, 960);
    ASSERT_EQ(menu.w, 540);
    for (int x : {20, 270, 520}) EXPECT_TRUE(Bluish(run.At(x, 15))) << "sky at x " << x;
    int differing = 0;
    for (int y = 0; y < run.h; y += 8)
        for (int x = 0; x < run.w; x += 8) {
            const unsigned char *a = run.At(x, y), *b = menu.At(x, y);
            differing += std::abs(int(a[0]) - int(b[0])) + std::abs(int(a[1]) - int(b[1])) + std::abs(int(a[2]) - int(b[2])) > 60;
        }
    EXPECT_GT(differing, 1000) << "the run's view, not the menu's";
    fs::remove_all(dir);
}

// A scripted moment, then the picture: a run the script starts ends up far down the track,
// so the shot differs from the one of the menu; a wrong script stops before any picture.
TEST(GameScreenshot, AScriptPlaysBeforeThePicture) {
    fs::path dir = fs::temp_directory_path() / ("switchback-shot-script-" + std::to_string(getpid()));
    fs::create_directories(dir);
    auto write = [&](const char* name, const char* text) {
        fs::path p = dir / name;
        FILE* f = std::fopen(p.string().c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        return p.string();
    };
    const std::string run = write("run.txt", "wait 5.2\npress btnplay\nwait 3\n");
    Picture still = Shoot("--size 270x480 --seed 3 --after 2", dir / "still.png");
    Picture ran = Shoot("--size 270x480 --seed 3 --after 0 --script '" + run + "'", dir / "ran.png");
    ASSERT_EQ(still.w, 270);
    ASSERT_EQ(ran.w, 270);
    ASSERT_EQ(ran.rgba.size(), still.rgba.size());
    int differing = 0;
    for (size_t i = 0; i < ran.rgba.size(); i += 4)
        differing += std::abs(int(ran.rgba[i]) - int(still.rgba[i])) + std::abs(int(ran.rgba[i + 1]) - int(still.rgba[i + 1])) > 60;
    EXPECT_GT(differing, 270 * 480 / 20) << "the run moved the view";

    const std::string bad = write("bad.txt", "wait soon\n");
    const fs::path none = dir / "none.png";
    const char* bin = std::getenv("SB_BINARY_DIR");
    std::string cmd = "ASAN_OPTIONS=detect_leaks=0 '" + (fs::path(bin ? bin : ".") / "src" / "switchback").string() +
                      "' --store '" + (dir / "progress.db").string() + "' --script '" + bad + "' --screenshot '" +
                      none.string() + "' >/dev/null 2>&1";
    int st = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 2);
    EXPECT_FALSE(fs::exists(none));
    fs::remove_all(dir);
}

// The start-up line is for measurements: printed once, on the first presented frame, and
// only when asked for through the environment.
TEST(GameScreenshot, StartupLineOnlyWhenAskedAndOnlyOnce) {
    const char* bin = std::getenv("SB_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    fs::path dir = fs::temp_directory_path() / ("switchback-trace-" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* env;
        int lines;
    };
    for (const Case& c : {Case{"SWITCHBACK_STARTUP_TRACE=1 ", 1}, Case{"SWITCHBACK_STARTUP_TRACE=0 ", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.env);
        const fs::path log = dir / "stderr.txt";
        const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 ") + c.env + "'" +
                                (fs::path(bin) / "src" / "switchback").string() + "' --store '" +
                                (dir / "progress.db").string() + "' --after 0.3 --screenshot '" +
                                (dir / "shot.png").string() + "' >/dev/null 2>'" + log.string() + "'";
        const int st = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd;
        std::ifstream in(log);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("first frame presented") != std::string::npos) {
                ++lines;
                EXPECT_NE(line.find(" ms after start-up began"), std::string::npos) << line;
            }
        EXPECT_EQ(lines, c.lines);
    }
    fs::remove_all(dir);
}

}  // namespace
