// Window options: the --size argument, the requested size, and the fullscreen keys.
#include <SDL.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "sdl/sdl_test_support.h"

namespace sb::test {
namespace {

TEST(DesktopOptionsParsing, WindowSizeArgument) {
    struct Case {
        const char* text;
        std::optional<ScreenSize> expected;
    };
    const Case cases[] = {{"540x960", ScreenSize{540, 960}}, {"1920X1080", ScreenSize{1920, 1080}},
                          {"64x64", ScreenSize{64, 64}},     {"540", std::nullopt},
                          {"x960", std::nullopt},            {"540x", std::nullopt},
                          {"-540x960", std::nullopt},        {"540x960px", std::nullopt},
                          {"63x960", std::nullopt},          {"540x99999", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<ScreenSize> got = ParseWindowSize(c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->width, c.expected->width);
            EXPECT_EQ(got->height, c.expected->height);
        }
    }
}

TEST(DesktopWindow, OpensAtTheRequestedSizeAndTogglesFullscreen) {
    DesktopOptions options;
    options.width = 300;
    options.height = 500;
    auto backend = OpenBackend(options);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->DrawableSize().width, 300);
    EXPECT_EQ(backend->DrawableSize().height, 500);
    EXPECT_FALSE(backend->IsFullscreen());
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    PointerFrame pointer;
    AppSignals signals;
    backend->PollEvents(pointer, signals);
    EXPECT_TRUE(backend->IsFullscreen());
    SDL_Event altEnter = f11;
    altEnter.key.keysym.sym = SDLK_RETURN;
    altEnter.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&altEnter);
    backend->PollEvents(pointer, signals);
    EXPECT_FALSE(backend->IsFullscreen());
}

struct SampleCase {
    const char* name;
    int asked;
};

class Multisampling : public ::testing::TestWithParam<SampleCase> {};

// Whatever is asked for, a window opens and draws; where the GL gave samples, edges are
// smooth (pixels part box, part sky) in what is shown and read back, and without them hard.
TEST_P(Multisampling, AnyRequestGivesAWorkingWindowAndSmoothEdgesWhenItHasSamples) {
    DesktopOptions options;
    options.width = 200;
    options.height = 200;
    options.multisamples = GetParam().asked;
    auto backend = OpenBackend(options);
    ASSERT_NE(backend, nullptr);
    const int samples = backend->Multisamples();
    if (GetParam().asked <= 0) {
        EXPECT_EQ(samples, 0);
    }
    EXPECT_LE(samples, std::max(GetParam().asked, 0)) << "at most what was asked, at most what the GL offers";
    MeshLibrary meshes;
    SpriteLibrary sprites;
    const MeshId box = meshes.Add(BoxMesh({2, 2, 2}, Color{1, 0, 0}));
    RenderFrame frame;
    frame.environment = ClearAir();
    frame.camera.fieldOfView = 60;
    frame.items.push_back({box, Mat4::TRS({0, 0, 8}, Quat::AngleAxis(25, Vec3::Forward()), {1, 1, 1}), {1, 1, 1, 1}, 0});
    backend->Render(frame, meshes, sprites);
    Image img = Capture(*backend);
    const Color red = img.ColorAt(100, 100);
    EXPECT_GT(red.r, 0.4f);
    EXPECT_LT(red.g, 0.2f);
    int mixed = 0;
    for (int y = 70; y <= 130; y += 4) {
        const Color sky = img.ColorAt(2, y);
        for (int x = 2; x < 198; ++x) {
            const Color c = img.ColorAt(x, y);
            if (ColorDistance(c, sky) > 0.1f && ColorDistance(c, red) > 0.1f) ++mixed;
        }
    }
    if (samples > 0) {
        EXPECT_GE(mixed, 10) << samples << " samples, yet the edges are hard";
    } else {
        EXPECT_EQ(mixed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, Multisampling,
                         ::testing::Values(SampleCase{"None", 0}, SampleCase{"Four", 4},
                                           SampleCase{"MoreThanTheGlOffers", 256}),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kNoDisplayMarker = "no-display child: window creation checked";

// SDL's video is already up in this process, so the check runs in a child copy of this
// runner with the display variables removed.
TEST(DesktopWindow, WithoutADisplayCreateFailsAndSaysHowToRun) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SB_EXPECT_NO_DISPLAY=1 '" + self +
                          "' --gtest_filter=NoDisplayChild.* --gtest_also_run_disabled_tests 2>&1";
    // A filter that matches nothing exits 0 too: the child's marker says its checks ran.
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    int status = pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find(kNoDisplayMarker), std::string::npos) << out;
}

// Only run by the test above.
TEST(NoDisplayChild, DISABLED_CreateFails) {
    ASSERT_NE(std::getenv("SB_EXPECT_NO_DISPLAY"), nullptr);
    std::string error;
    auto backend = DesktopBackend::Create(DesktopOptions{}, error);
    EXPECT_EQ(backend, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    std::printf("%s\n", kNoDisplayMarker);
}

}  // namespace
}  // namespace sb::test
