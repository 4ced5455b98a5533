// Window options: the --size argument, the requested size, and the fullscreen keys.
#include <SDL.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/sdl_test_support.h"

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

struct SmoothingCase {
    const char* name;
    EdgeSmoothing smoothing;
    int samples;
};

class Smoothing : public ::testing::TestWithParam<SmoothingCase> {};

// A red box turned against the sky, as the window shows it and as it reads back.
struct TiltedBox {
    Image img;
    Color sky;
    Color red;
    int mixed = 0;  // pixels near the middle rows that are part box, part sky
};

TiltedBox DrawTiltedBox(DesktopBackend& backend) {
    MeshLibrary meshes;
    SpriteLibrary sprites;
    const MeshId box = meshes.Add(BoxMesh({2, 2, 2}, Color{1, 0, 0}));
    RenderFrame frame;
    frame.environment = ClearAir();
    frame.camera.fieldOfView = 60;
    frame.items.push_back({box, Mat4::TRS({0, 0, 8}, Quat::AngleAxis(25, Vec3::Forward()), {1, 1, 1}), {1, 1, 1, 1}, 0});
    backend.Render(frame, meshes, sprites);
    TiltedBox out;
    out.img = Capture(backend);
    out.red = out.img.ColorAt(100, 100);
    out.sky = out.img.ColorAt(2, 100);
    for (int y = 70; y <= 130; y += 4) {
        const Color sky = out.img.ColorAt(2, y);
        for (int x = 2; x < 198; ++x) {
            const Color c = out.img.ColorAt(x, y);
            if (ColorDistance(c, sky) > 0.1f && ColorDistance(c, out.red) > 0.1f) ++out.mixed;
        }
    }
    return out;
}

// Whatever is asked for, a window opens and draws; where it smooths (with samples or with
// the filter), edges are part box, part sky in what is shown and read back, and hard without.
TEST_P(Smoothing, AnyRequestGivesAWorkingWindowAndSmoothEdgesWhenItSmooths) {
    const SmoothingCase& c = GetParam();
    DesktopOptions options;
    options.width = 200;
    options.height = 200;
    options.smoothing = c.smoothing;
    options.multisamples = c.samples;
    auto backend = OpenBackend(options);
    ASSERT_NE(backend, nullptr);
    const int samples = backend->Multisamples();
    if (c.smoothing != EdgeSmoothing::Multisample || c.samples <= 0) {
        EXPECT_EQ(samples, 0);
    }
    EXPECT_LE(samples, std::max(c.samples, 0)) << "at most what was asked, at most what the GL offers";
    const TiltedBox box = DrawTiltedBox(*backend);
    EXPECT_GT(box.red.r, 0.4f);
    EXPECT_LT(box.red.g, 0.2f);
    const EdgeSmoothing used = backend->Smoothing();
    switch (c.smoothing) {
        case EdgeSmoothing::Automatic:
            EXPECT_EQ(used, IsSoftwareRasterizer(backend->RendererName()) ? EdgeSmoothing::Filter
                                                                          : EdgeSmoothing::Multisample)
                << backend->RendererName();
            break;
        case EdgeSmoothing::Multisample:
            EXPECT_EQ(used, samples >= 2 ? EdgeSmoothing::Multisample : EdgeSmoothing::None);
            break;
        case EdgeSmoothing::Filter:
        case EdgeSmoothing::None: EXPECT_EQ(used, c.smoothing); break;
    }
    if (used == EdgeSmoothing::None) {
        EXPECT_EQ(box.mixed, 0);
    } else {
        EXPECT_GE(box.mixed, 10) << "smoothed, yet the edges are hard";
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, Smoothing,
                         ::testing::Values(SmoothingCase{"NoSamples", EdgeSmoothing::Multisample, 0},
                                           SmoothingCase{"FourSamples", EdgeSmoothing::Multisample, 4},
                                           SmoothingCase{"MoreSamplesThanTheGlOffers", EdgeSmoothing::Multisample, 256},
                                           SmoothingCase{"EdgeFilter", EdgeSmoothing::Filter, 4},
                                           SmoothingCase{"Automatic", EdgeSmoothing::Automatic, 4},
                                           SmoothingCase{"HardEdges", EdgeSmoothing::None, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The filter blends only where brightness changes: inside the box and across the sky each
// pixel is exactly what the unfiltered frame has, and the edge pixels lie between the two.
TEST(EdgeFilter, KeepsFlatAreasExactAndBlendsOnlyAcrossEdges) {
    DesktopOptions hard, filtered;
    hard.width = filtered.width = 200;
    hard.height = filtered.height = 200;
    hard.smoothing = EdgeSmoothing::None;
    filtered.smoothing = EdgeSmoothing::Filter;
    auto plain = OpenBackend(hard);
    ASSERT_NE(plain, nullptr);
    const TiltedBox a = DrawTiltedBox(*plain);
    plain.reset();
    auto smooth = OpenBackend(filtered);
    ASSERT_NE(smooth, nullptr);
    const TiltedBox b = DrawTiltedBox(*smooth);
    ASSERT_EQ(a.img.width, b.img.width);
    ASSERT_EQ(a.img.height, b.img.height);
    int changed = 0, outside = 0;
    for (int y = 1; y < a.img.height - 1; ++y)
        for (int x = 1; x < a.img.width - 1; ++x) {
            const Color before = a.img.ColorAt(x, y), after = b.img.ColorAt(x, y);
            if (ColorDistance(before, after) < 1.0f / 255.0f) continue;
            ++changed;
            // Only pixels whose 3x3 neighbourhood in the hard frame holds both colours move.
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (ColorDistance(a.img.ColorAt(x + dx, y + dy), before) > 0.1f) edge = true;
            if (!edge) ++outside;
            // A blend of what lies along the edge: no channel beyond the hard frame's nearby
            // pixels (the filter reads at most four pixels away).
            for (float Color::*ch : {&Color::r, &Color::g, &Color::b}) {
                float lo = 1, hi = 0;
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) {
                        const int nx = std::clamp(x + dx, 0, a.img.width - 1), ny = std::clamp(y + dy, 0, a.img.height - 1);
                        lo = std::min(lo, a.img.ColorAt(nx, ny).*ch);
                        hi = std::max(hi, a.img.ColorAt(nx, ny).*ch);
                    }
                EXPECT_GE(after.*ch, lo - 2.0f / 255.0f);
                EXPECT_LE(after.*ch, hi + 2.0f / 255.0f);
            }
        }
    EXPECT_GE(changed, 20) << "the filter changed nothing";
    EXPECT_EQ(outside, 0) << "pixels away from every edge changed";
}

// Handing a frame's meshes over in slices is only about when the rasteriser starts: a crowd
// of boxes (near ones hiding far ones, a mirrored one, a see-through one) comes out the same
// to the byte whether the frame goes whole or a few boxes at a time.
TEST(MeshSlices, ASlicedFrameIsTheWholeFramesPicture) {
    struct Drawn {
        Image img;
        int slices = 0;
    };
    auto draw = [](int trianglesPerSlice) {
        DesktopOptions options;
        options.width = options.height = 200;
        options.smoothing = EdgeSmoothing::Filter;
        options.trianglesPerSlice = trianglesPerSlice;
        auto backend = OpenBackend(options);
        Drawn out;
        if (!backend) return out;
        MeshLibrary meshes;
        SpriteLibrary sprites;
        RenderFrame frame;
        frame.environment = ClearAir();
        frame.camera.fieldOfView = 60;
        for (int i = 0; i < 40; ++i) {
            const MeshId box = meshes.Add(BoxMesh({1, 1, 1}, kSideColours, "box" + std::to_string(i)));
            const float x = float(i % 8) - 3.5f, y = float(i / 8) - 2.0f, z = 6.0f + float((i * 7) % 5);
            const Vec3 scale{i == 9 ? -1.0f : 1.0f, 1, 1};
            const float alpha = i == 20 ? 0.5f : 1.0f;
            frame.items.push_back(
                {box, Mat4::TRS({x, y, z}, Quat::Euler(float(i * 17), float(i * 29), 0), scale), {1, 1, 1, alpha}, 0});
        }
        backend->Render(frame, meshes, sprites);
        out.img = Capture(*backend);
        out.slices = backend->LastFrameStats().slices;
        return out;
    };
    const Drawn whole = draw(0), sliced = draw(12);
    ASSERT_FALSE(whole.img.rgba.empty());
    ASSERT_FALSE(sliced.img.rgba.empty());
    EXPECT_EQ(whole.slices, 0);
    EXPECT_GE(sliced.slices, 10) << "the frame was not cut into slices";
    ASSERT_EQ(whole.img.rgba.size(), sliced.img.rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < whole.img.rgba.size(); ++i) differ += whole.img.rgba[i] != sliced.img.rgba[i];
    EXPECT_EQ(differ, 0u);
}

TEST(EdgeSmoothingChoice, SoftwareRasterizersAreKnownByTheirRendererString) {
    struct Case {
        const char* renderer;
        bool software;
    };
    for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                   Case{"Google SwiftShader", true}, Case{"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device), SwiftShader driver)", true},
                   Case{"Apple Software Renderer", true}, Case{"Software Rasterizer", true},
                   Case{"Microsoft Basic Render Driver", true}, Case{"GDI Generic", true},
                   Case{"Mali-G78", false}, Case{"Adreno (TM) 650", false}, Case{"AMD Radeon RX 6600 (radeonsi, navi23)", false},
                   Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false}, Case{"", false}}) {
        EXPECT_EQ(IsSoftwareRasterizer(c.renderer), c.software) << c.renderer;
    }
}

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
