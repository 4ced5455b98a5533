// The whole frame through the real GL path: sky, lit ground, a panel with text, and the
// PNG written from it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <set>

#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

// Opened before any test: while it lives, SDL keeps its display connection and the GL
// driver stays loaded, however many other windows the tests open and close.
struct SharedRendererEnvironment : ::testing::Environment {
    void SetUp() override {
        if (!std::getenv("SB_EXPECT_NO_DISPLAY")) Shared();
    }
};
[[maybe_unused]] const auto* const kSharedRenderer = ::testing::AddGlobalTestEnvironment(new SharedRendererEnvironment);

constexpr Color kGround{0.30f, 0.62f, 0.22f};
constexpr Color kPanel{0.10f, 0.14f, 0.32f, 1.0f};
constexpr UiRect kPanelRect{70, 380, 400, 200};

struct SceneFixture : ::testing::Test {
    void SetUp() override {
        backend = Shared().backend.get();
        ASSERT_NE(backend, nullptr);
        ground = meshes.Add(BoxMesh({200, 1, 600}, kGround, "ground"));
        frame.environment = ClearAir();
        frame.camera.position = {0, 3, -10};
        frame.camera.rotation = Quat::Euler(10, 0, 0);  // a little down: sky above, ground below
        frame.camera.fieldOfView = 60;
        frame.items.push_back({ground, Mat4::Translation({0, -0.5f, 250}), {1, 1, 1, 1}, 0});
    }
    void AddPanelWithText() {
        UiCommand panel;
        panel.kind = UiCommand::Kind::Panel;
        panel.rect = kPanelRect;
        panel.color = kPanel;
        panel.cornerRadius = 24;
        UiCommand text;
        text.kind = UiCommand::Kind::Text;
        text.rect = kPanelRect;
        text.text = "SCORE 1234";
        text.fontSize = 48;
        text.color = {1, 1, 1, 1};
        frame.ui = {panel, text};
    }

    DesktopBackend* backend = nullptr;
    MeshLibrary& meshes = Shared().meshes;
    SpriteLibrary& sprites = Shared().sprites;
    MeshId ground = kNoMesh;
    RenderFrame frame;
};

TEST_F(SceneFixture, ScreenshotShowsSkyGroundAndPanelText) {
    AddPanelWithText();
    ASSERT_EQ(backend->DrawableSize().width, 540);
    ASSERT_EQ(backend->DrawableSize().height, 960);
    backend->Render(frame, meshes, sprites);
    std::string path = TempPath("sb_sdl_scene_test.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    backend->SwapAndPace();

    Image img;
    int channels = 0;
    uint8_t* data = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
    ASSERT_NE(data, nullptr) << "the screenshot is not a readable PNG";
    img.rgba.assign(data, data + size_t(img.width) * size_t(img.height) * 4);
    stbi_image_free(data);
    std::filesystem::remove(path);
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);

    std::set<uint32_t> colours;
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        colours.insert(uint32_t(img.rgba[i]) << 16 | uint32_t(img.rgba[i + 1]) << 8 | img.rgba[i + 2]);
    EXPECT_GT(colours.size(), 50u) << "the frame is (nearly) one colour";

    // The top looks 20 degrees above the horizon: a colour between the horizon and the zenith.
    const Environment& env = frame.environment;
    Color top = img.ColorAt(270, 955);
    for (int c = 0; c < 3; ++c) {
        float a = (&env.skyTop.r)[c], b = (&env.skyHorizon.r)[c];
        EXPECT_GE((&top.r)[c], std::min(a, b) - 0.03f) << "channel " << c;
        EXPECT_LE((&top.r)[c], std::max(a, b) + 0.03f) << "channel " << c;
    }
    EXPECT_LT(ColorDistance(top, env.skyTop), ColorDistance(top, env.skyHorizon)) << "top should lean to the zenith";

    // The bottom looks down at the ground a few metres ahead: lit green.
    Color bottom = img.ColorAt(270, 40);
    EXPECT_GT(bottom.g, bottom.r + 0.1f);
    EXPECT_GT(bottom.g, bottom.b + 0.1f);

    // Inside the panel: its own colour at the left edge, bright text pixels in the middle.
    EXPECT_LT(ColorDistance(img.ColorAt(int(kPanelRect.x) + 8, int(kPanelRect.y + kPanelRect.h / 2)), kPanel), 0.02f);
    int bright = 0, minX = 10000, maxX = -1, minY = 10000, maxY = -1;
    for (int y = int(kPanelRect.y); y < int(kPanelRect.y + kPanelRect.h); ++y)
        for (int x = int(kPanelRect.x); x < int(kPanelRect.x + kPanelRect.w); ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                ++bright;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    EXPECT_GT(bright, 1500) << "no text drawn in the panel";
    float textCentreX = (minX + maxX) * 0.5f, textCentreY = (minY + maxY) * 0.5f;
    EXPECT_NEAR(textCentreX, kPanelRect.x + kPanelRect.w / 2, 8) << "centred text should sit mid-panel";
    EXPECT_NEAR(textCentreY, kPanelRect.y + kPanelRect.h / 2, 8);
    EXPECT_GT(maxX - minX, 200) << "ten glyphs at 48 px are wider than this";
    EXPECT_LT(maxY - minY, 48) << "one line of 48 px capitals";
    // The rounded corner lets the scene show through.
    EXPECT_GT(ColorDistance(img.ColorAt(int(kPanelRect.x) + 1, int(kPanelRect.y) + 1), kPanel), 0.1f);
}

TEST_F(SceneFixture, FogFadesFarMeshesTowardTheHorizon) {
    frame.environment.fogStart = 20;
    frame.environment.fogEnd = 110;
    MeshId box = meshes.Add(BoxMesh({6, 6, 6}, Color{0.9f, 0.1f, 0.1f}));
    frame.camera.rotation = Quat::Identity();
    frame.camera.position = {0, 3, 0};
    // The distance to the horizon colour at the box's face, `z - 3` metres away.
    auto haze = [&](float z) {
        frame.items.resize(1);
        frame.items.push_back({box, Mat4::Translation({0, 3, z}), {1, 1, 1, 1}, 0});
        backend->Render(frame, meshes, sprites);
        return ColorDistance(Capture(*backend).ColorAt(270, 480), frame.environment.skyHorizon);
    };
    float near = haze(10), middle = haze(68), far = haze(115);
    EXPECT_GT(near, 0.4f);
    EXPECT_NEAR(middle, near * 0.5f, 0.08f);
    EXPECT_LT(far, 0.02f);
}

TEST_F(SceneFixture, GlowingGoldStaysBrightInShadeAndHaze) {
    frame.environment.fogStart = 20;
    frame.environment.fogEnd = 110;
    frame.camera.rotation = Quat::Identity();
    frame.camera.position = {0, 3, 0};
    const Color gold = Color::Hex(0xffc81e);
    MeshData plain = BoxMesh({3, 3, 3}, gold, "plain_gold");
    MeshData shining = BoxMesh({3, 3, 3}, gold, "glowing_gold");
    for (Vertex& v : shining.vertices) v.glow = 255;
    const MeshId a = meshes.Add(plain), b = meshes.Add(shining);
    // The face toward the camera looks away from the sun: the plain box shows it shaded.
    auto look = [&](MeshId mesh, float z) {
        frame.items.resize(1);
        frame.items.push_back({mesh, Mat4::Translation({0, 3, z}), {1, 1, 1, 1}, 0});
        backend->Render(frame, meshes, sprites);
        return Capture(*backend).ColorAt(270, 480);
    };
    const Color nearPlain = look(a, 12), nearGlowing = look(b, 12);
    EXPECT_GT(nearGlowing.r + nearGlowing.g, nearPlain.r + nearPlain.g + 0.3f);
    EXPECT_GT(nearGlowing.r, 0.9f);
    EXPECT_GT(nearGlowing.r - nearGlowing.b, 0.6f) << "bright gold, not washed white";
    const Color farPlain = look(a, 90), farGlowing = look(b, 90);
    EXPECT_GT(ColorDistance(farGlowing, frame.environment.skyHorizon),
              ColorDistance(farPlain, frame.environment.skyHorizon) + 0.2f)
        << "glowing gold shines through the haze";
}

// Glowing meshes have a program of their own; whatever comes after one is lit as before.
TEST_F(SceneFixture, PlainMeshesAfterAGlowingOneLookAsWithoutIt) {
    frame.camera.rotation = Quat::Identity();
    frame.camera.position = {0, 3, 0};
    MeshData shining = BoxMesh({2, 2, 2}, Color::Hex(0xffc81e), "glowing_between");
    for (Vertex& v : shining.vertices) v.glow = 255;
    const MeshId glowing = meshes.Add(shining);
    const MeshId red = meshes.Add(BoxMesh({3, 3, 3}, Color{0.9f, 0.1f, 0.1f}, "plain_after"));
    frame.items.push_back({red, Mat4::Translation({0, 3, 20}), {1, 1, 1, 1}, 0});
    frame.items.push_back({red, Mat4::Translation({3, 3, 20}), {1, 1, 1, 0.5f}, 0});  // translucent pass
    backend->Render(frame, meshes, sprites);
    const Image alone = Capture(*backend);
    // Nearer, so drawn first, and off to the left where it covers neither box.
    frame.items.push_back({glowing, Mat4::Translation({-2.5f, 3, 10}), {1, 1, 1, 1}, 0});
    frame.items.push_back({glowing, Mat4::Translation({-2.5f, 6, 10}), {1, 1, 1, 0.5f}, 0});
    backend->Render(frame, meshes, sprites);
    const Image withGlow = Capture(*backend);
    EXPECT_GT(ColorDistance(withGlow.ColorAt(70, 480), alone.ColorAt(70, 480)), 0.2f) << "the glowing box is drawn";
    const int spots[][2] = {{270, 480}, {351, 480}, {270, 100}, {270, 900}};  // boxes, sky, ground
    for (const auto& s : spots) {
        SCOPED_TRACE(testing::Message() << "pixel " << s[0] << "," << s[1]);
        EXPECT_LT(ColorDistance(withGlow.ColorAt(s[0], s[1]), alone.ColorAt(s[0], s[1])), 1e-6f);
    }
}

TEST_F(SceneFixture, BlobShadowDarkensTheGround) {
    frame.ui.clear();
    backend->Render(frame, meshes, sprites);
    Color plain = Capture(*backend).ColorAt(270, 200);
    // That pixel looks at the ground about 5.5 m ahead of the camera.
    frame.shadows.push_back({{0, 0, -4.5f}, 2.0f, 0.6f});
    backend->Render(frame, meshes, sprites);
    Color shaded = Capture(*backend).ColorAt(270, 200);
    EXPECT_LT(shaded.g, plain.g * 0.8f);
    EXPECT_GT(shaded.g, plain.g * 0.2f) << "a blob shadow is translucent";
    EXPECT_EQ(backend->LastFrameStats().drawCalls, 3);  // ground, shadows, sky
}

TEST_F(SceneFixture, ReadPixelsNeedsAFrameSinceTheLastSwap) {
    backend->Render(frame, meshes, sprites);
    backend->SwapAndPace();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_FALSE(backend->ReadPixels(rgba, w, h));
    EXPECT_FALSE(backend->SaveScreenshot(TempPath("sb_sdl_never_written.png")));
    EXPECT_FALSE(std::filesystem::exists(TempPath("sb_sdl_never_written.png")));
}

}  // namespace
}  // namespace sb::test
