// User-interface commands drawn through the GL path: fills, sprites, rounded panels,
// and that a whole interface is one draw.
#include <memory>
#include <thread>

#include "platform/gl/sprite_atlas.h"
#include "platform/gl/ui_prepared.h"
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};

struct UiFixture : ::testing::Test {
    void SetUp() override {
        backend = Shared().backend.get();
        ASSERT_NE(backend, nullptr);
        // A plain black backdrop: the sky's top and horizon both black.
        frame.environment.skyTop = frame.environment.skyHorizon = {0, 0, 0};
    }
    Image Draw() {
        backend->Render(frame, meshes, sprites);
        return Capture(*backend);
    }
    UiCommand ImageCommand(UiRect rect, Color color, FillMethod fill = FillMethod::None, float amount = 1,
                    SpriteId sprite = kNoSprite) {
        UiCommand c;
        c.kind = UiCommand::Kind::Image;
        c.rect = rect;
        c.color = color;
        c.fill = fill;
        c.fillAmount = amount;
        c.sprite = sprite;
        return c;
    }
    static bool IsRed(Color c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }
    static bool IsBlack(Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }

    DesktopBackend* backend = nullptr;
    MeshLibrary& meshes = Shared().meshes;
    SpriteLibrary& sprites = Shared().sprites;
    RenderFrame frame;
};

TEST_F(UiFixture, HorizontalFillCoversTheLeftShare) {
    frame.ui.push_back(ImageCommand({100, 100, 200, 50}, kRed, FillMethod::Horizontal, 0.5f));
    Image img = Draw();
    EXPECT_TRUE(IsRed(img.ColorAt(105, 125)));
    EXPECT_TRUE(IsRed(img.ColorAt(195, 125)));
    EXPECT_TRUE(IsBlack(img.ColorAt(205, 125)));
    EXPECT_TRUE(IsBlack(img.ColorAt(295, 125)));
}

struct RadialCase {
    float amount;
    bool topRight, bottomRight, bottomLeft, topLeft;
};

class RadialFillTest : public UiFixture, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFillTest, FillsClockwiseFromTheTop) {
    const RadialCase& c = GetParam();
    frame.ui.push_back(ImageCommand({100, 300, 200, 200}, kRed, FillMethod::Radial, c.amount));
    Image img = Draw();
    // One point mid-quadrant each: 1/8, 3/8, 5/8 and 7/8 of the way round.
    EXPECT_EQ(IsRed(img.ColorAt(250, 450)), c.topRight);
    EXPECT_EQ(IsRed(img.ColorAt(250, 350)), c.bottomRight);
    EXPECT_EQ(IsRed(img.ColorAt(150, 350)), c.bottomLeft);
    EXPECT_EQ(IsRed(img.ColorAt(150, 450)), c.topLeft);
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialFillTest,
                         ::testing::Values(RadialCase{0.0f, false, false, false, false},
                                           RadialCase{0.2f, true, false, false, false},
                                           RadialCase{0.3f, true, false, false, false},
                                           RadialCase{0.55f, true, true, false, false},
                                           RadialCase{0.8f, true, true, true, false},
                                           RadialCase{1.0f, true, true, true, true}));

TEST_F(UiFixture, SpritePixelsComeFromTheAtlasTimesTheColour) {
    // 4x2 sprite: left half green, right half blue, top row opaque, bottom row clear.
    SpriteImage s{"halves", 4, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t a = y == 0 ? 255 : 0;
            s.rgba.insert(s.rgba.end(), {0, uint8_t(x < 2 ? 255 : 0), uint8_t(x < 2 ? 0 : 255), a});
        }
    sprites.Add(SpriteImage{"decoy", 3, 3, std::vector<uint8_t>(36, 255)});
    SpriteId id = sprites.Add(s);
    frame.ui.push_back(ImageCommand({100, 100, 160, 80}, {1, 1, 1, 1}, FillMethod::None, 1, id));
    frame.ui.push_back(ImageCommand({300, 100, 160, 80}, {0.5f, 0.5f, 0.5f, 1}, FillMethod::None, 1, id));
    Image img = Draw();
    Color green = img.ColorAt(120, 160), blue = img.ColorAt(240, 160), clear = img.ColorAt(180, 110);
    EXPECT_GT(green.g, 0.95f);
    EXPECT_LT(green.b, 0.05f);
    EXPECT_GT(blue.b, 0.95f);
    EXPECT_LT(blue.g, 0.05f);
    EXPECT_TRUE(IsBlack(clear)) << "transparent sprite pixels must let the scene through";
    EXPECT_NEAR(img.ColorAt(320, 160).g, 0.5f, 0.03f) << "colour multiplies the sprite";
}

// An icon painted and packed on the loading thread is drawn from that atlas by the window it
// was handed to: the drawing thread only uploads it, painting nothing again.
TEST(UiPrepared, IconsPackedAheadAreDrawnWithoutPaintingAgain) {
    int paints = 0;
    SpriteLibrary own;
    const SpriteId id = own.AddPainted("ahead", 4, 4, [&paints] {
        ++paints;
        SpriteImage s{"ahead", 4, 4, {}};
        for (int i = 0; i < 16; ++i) s.rgba.insert(s.rgba.end(), {0, 255, 0, 255});
        return s;
    });
    auto prepared = std::make_shared<UiPreparation>();
    std::thread([&] { prepared->PackSprites(own); }).join();
    ASSERT_EQ(paints, 1);
    DesktopOptions options;
    options.width = 320;
    options.height = 240;
    options.preparedUi = prepared;
    auto backend = OpenBackend(options);
    ASSERT_NE(backend, nullptr);
    MeshLibrary meshes;
    RenderFrame frame;
    frame.environment.skyTop = frame.environment.skyHorizon = {0, 0, 0};
    UiCommand icon;
    icon.kind = UiCommand::Kind::Image;
    icon.rect = {100, 100, 80, 80};
    icon.color = {1, 1, 1, 1};
    icon.sprite = id;
    frame.ui.push_back(icon);
    backend->Render(frame, meshes, own);
    Image img = Capture(*backend);
    Color c = img.ColorAt(140, 140);
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.r, 0.05f);
    EXPECT_EQ(paints, 1) << "painted again on the drawing thread";
    SpriteAtlas left;
    EXPECT_FALSE(prepared->TakeSprites(own, left)) << "the window took it";
}

TEST_F(UiFixture, MissingSpriteDrawsAPlainRectangle) {
    frame.ui.push_back(ImageCommand({100, 100, 50, 50}, kRed, FillMethod::None, 1, SpriteId(60000)));
    frame.ui.push_back(ImageCommand({200, 100, 50, 50}, kRed));
    Image img = Draw();
    EXPECT_TRUE(IsRed(img.ColorAt(125, 125)));
    EXPECT_TRUE(IsRed(img.ColorAt(225, 125)));
}

TEST_F(UiFixture, PanelsAreRoundedAndTranslucent) {
    UiCommand panel;
    panel.kind = UiCommand::Kind::Panel;
    panel.rect = {100, 100, 200, 100};
    panel.color = {1, 0, 0, 0.5f};
    panel.cornerRadius = 30;
    frame.ui.push_back(panel);
    Image img = Draw();
    EXPECT_NEAR(img.ColorAt(200, 150).r, 0.5f, 0.02f);
    EXPECT_TRUE(IsBlack(img.ColorAt(102, 102))) << "corner outside the rounding";
    EXPECT_NEAR(img.ColorAt(102, 150).r, 0.5f, 0.02f) << "straight edge";
    EXPECT_NEAR(img.ColorAt(200, 198).r, 0.5f, 0.02f);
}

// Elements of one kind in a row are one draw; the order of the commands is the order seen.
TEST_F(UiFixture, CommandsDrawInOrderOneCallForARunOfOneKind) {
    UiCommand under;
    under.kind = UiCommand::Kind::Panel;
    under.rect = {100, 100, 100, 100};
    under.color = {0, 0, 1, 1};
    UiCommand beside = under;
    beside.rect = {300, 100, 100, 100};
    UiCommand text;
    text.kind = UiCommand::Kind::Text;
    text.rect = {100, 100, 100, 100};
    text.text = "Go";
    UiCommand over = under;
    over.rect = {300, 100, 40, 40};
    over.color = {0, 1, 0, 1};
    frame.ui = {under, beside, ImageCommand({120, 120, 60, 60}, kRed), text, ImageCommand({300, 100, 50, 50}, kRed),
                over};
    Image img = Draw();
    EXPECT_TRUE(IsRed(img.ColorAt(125, 125))) << "the later image covers the panel";
    EXPECT_GT(img.ColorAt(105, 105).b, 0.95f);
    EXPECT_GT(img.ColorAt(395, 195).b, 0.95f);
    EXPECT_TRUE(IsRed(img.ColorAt(345, 145))) << "the image covers the panel before it";
    EXPECT_GT(img.ColorAt(310, 110).g, 0.95f) << "the last panel covers the image before it";
    EXPECT_EQ(backend->LastFrameStats().drawCalls, 6);  // sky; two panels; image; text; image; panel
}

}  // namespace
}  // namespace sb::test
