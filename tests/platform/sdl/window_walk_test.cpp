// The whole loop walked in a real window, at whatever frame rate the machine's renderer
// gives (a software one under Xvfb), each frame drawn and shown; at the steps a player
// would look at, the frame is read back and judged by its pixels. The pictures stay in
// the build folder (window-walk/) for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/run.h"
#include "support/loop_walk.h"
#include "support/run_state.h"
#include "platform/engine.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/store.h"
#include "sdl_test_support.h"

namespace sb::test {
namespace {

namespace fs = std::filesystem;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // rows from the top
    const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

bool SkyLike(const uint8_t* c) { return c[2] > c[0] + 30 && c[2] > 150; }

// What a player calls a drawn world: the middle of the screen holds many colours and is
// mostly not sky. An empty world is a pale gradient there.
std::string JudgeWorld(const Picture& p) {
    std::set<int> colours;
    int sky = 0, all = 0;
    for (int y = p.h * 35 / 100; y < p.h * 80 / 100; y += 5)
        for (int x = p.w / 10; x < p.w * 9 / 10; x += 5) {
            const uint8_t* c = p.At(x, y);
            colours.insert((c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4));
            sky += SkyLike(c);
            ++all;
        }
    if (colours.size() < 40 || sky * 2 > all)
        return std::to_string(colours.size()) + " colours in the middle, " + std::to_string(100 * sky / all) +
               "% of it sky: no world drawn";
    return "";
}

// Screens whose middle shows the world (the rest are cards over it).
bool ShowsWorld(const std::string& step) {
    for (const char* s : {"menu", "run", "revive", "play again", "last run", "menu after the shop", "menu after the characters"})
        if (step == s) return true;
    return false;
}

TEST(WindowWalk, TheLoopAsAPlayerSeesItInAWindow) {
    const char* bin = std::getenv("SB_BINARY_DIR");
    const fs::path shots = fs::path(bin ? bin : fs::temp_directory_path().string()) / "window-walk";
    fs::create_directories(shots);
    const fs::path store = shots / ("progress-" + std::to_string(getpid()) + ".db");
    fs::remove(store);

    DesktopOptions desk;
    desk.width = 540;
    desk.height = 960;
    desk.vsync = false;
    desk.targetFps = 0;  // as fast as the renderer goes, which is what a player's machine gives
    std::string error;
    std::unique_ptr<DesktopBackend> backend = DesktopBackend::Create(desk, error);
    ASSERT_NE(backend, nullptr) << error;

    Options options;
    options.store = store.string();
    options.seed = 3;
    {
        // A returning player with keys for revives and coins for the shop.
        ResetSharedRunState();
        std::unique_ptr<GameSession> first = StartSession(options, nullptr, nullptr, backend->DrawableSize());
        Store& s = *first->engine->store();
        s.SetInt("hd", 1);
        s.SetInt("key", 9);
        s.SetInt("coin", 100000);
        s.Save();
    }
    ResetSharedRunState();
    std::unique_ptr<GameSession> session = StartSession(options, nullptr, nullptr, backend->DrawableSize());
    Engine& engine = *session->engine;

    RenderFrame frame;
    int frames = 0;
    float seconds = 0;
    WalkOptions walk;
    walk.frameSeconds = [&] {
        PortInput in;
        in.pointer.position = engine.pointer().position;
        backend->Poll(in);  // the window's own clock; its events are not the walk's
        ++frames;
        seconds += in.seconds;
        return in.seconds;
    };
    walk.afterFrame = [&] {
        BuildRenderFrame(engine, frame);
        backend->Present(frame, engine.meshes(), engine.sprites());
    };
    walk.look = [&](const std::string& step) -> std::string {
        BuildRenderFrame(engine, frame);
        backend->Render(frame, engine.meshes(), engine.sprites());
        Picture p;
        if (!backend->ReadPixels(p.rgba, p.w, p.h)) return "the frame could not be read back";
        std::string file;
        for (char c : step)
            if (std::isalnum(static_cast<unsigned char>(c))) file += c;
            else if (!file.empty() && file.back() != '-') file += '-';
        backend->SaveScreenshot((shots / (file + ".png")).string());
        backend->SwapAndPace();
        return ShowsWorld(step) ? JudgeWorld(p) : "";
    };
    const WalkReport report = WalkTheLoop(engine, walk);
    std::printf("window walk: %d frames in %.1f s of frame time (%.0f fps)\n%s", frames, seconds,
                seconds > 0 ? frames / seconds : 0.0, report.Summary().c_str());
    EXPECT_TRUE(report.ok()) << report.Summary();
    session.reset();
    for (const char* part : {"", "-wal", "-shm", "-journal", ".lock"}) fs::remove(store.string() + part);
}

}  // namespace
}  // namespace sb::test
