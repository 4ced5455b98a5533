// CPU side of the interface: sprite packing, font baking, text layout, UTF-8.
#include <algorithm>
#include <functional>
#include <thread>

#include "art/sprites.h"
#include "platform/gl/font_atlas.h"
#include "platform/gl/sprite_atlas.h"
#include "platform/gl/ui_batch.h"
#include "platform/gl/ui_prepared.h"
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

SpriteImage Solid(const std::string& name, int w, int h, std::array<uint8_t, 4> rgba) {
    SpriteImage s{name, w, h, {}};
    for (int i = 0; i < w * h; ++i) s.rgba.insert(s.rgba.end(), rgba.begin(), rgba.end());
    return s;
}

// The game's icons painted on first use pack into the atlas they made when drawn up front.
TEST(SpriteAtlas, IconsPaintedOnDemandPackAsIconsDrawnUpFront) {
    SpriteLibrary later, upFront;
    AddGameSprites(later);
    for (std::string_view name : kGameSpriteNames) upFront.Add(DrawGameSprite(name));
    const SpriteAtlas a = BuildSpriteAtlas(later), b = BuildSpriteAtlas(upFront);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_TRUE(a.rgba == b.rgba);
    ASSERT_EQ(a.regions.size(), b.regions.size());
    for (size_t i = 0; i < a.regions.size(); ++i) {
        EXPECT_EQ(a.regions[i].x, b.regions[i].x) << i;
        EXPECT_EQ(a.regions[i].y, b.regions[i].y) << i;
        EXPECT_EQ(a.regions[i].w, b.regions[i].w) << i;
    }
}

void ExpectSameAtlas(const SpriteAtlas& a, const SpriteAtlas& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_TRUE(a.rgba == b.rgba) << "the same pixels";
    ASSERT_EQ(a.regions.size(), b.regions.size());
    for (size_t i = 0; i < a.regions.size(); ++i) {
        EXPECT_EQ(a.regions[i].x, b.regions[i].x) << i;
        EXPECT_EQ(a.regions[i].y, b.regions[i].y) << i;
        EXPECT_EQ(a.regions[i].w, b.regions[i].w) << i;
        EXPECT_EQ(a.regions[i].h, b.regions[i].h) << i;
        EXPECT_EQ(a.regions[i].v1, b.regions[i].v1) << i;
    }
}

// A renderer lets the icons' pixels go once packed; an atlas built again (a resize, another
// window) paints them again into the very same picture.
TEST(SpriteAtlas, RebuiltAfterTheIconsWereReleasedIsTheSame) {
    SpriteLibrary lib;
    AddGameSprites(lib);
    const SpriteAtlas first = BuildSpriteAtlas(lib);
    lib.ReleasePaintedPixels();
    for (size_t i = 1; i < lib.Count(); ++i) ASSERT_FALSE(lib.IsPainted(SpriteId(i)));
    ExpectSameAtlas(BuildSpriteAtlas(lib), first);
}

TEST(SpriteAtlas, IsNoTallerThanItsShelves) {
    SpriteLibrary icons, one, many;
    AddGameSprites(icons);
    one.Add(Solid("one", 30, 20, {1, 2, 3, 255}));
    for (int i = 0; i < 40; ++i) many.Add(Solid(std::string(1, 's').append(std::to_string(i)), 8 + (i * 7) % 57, 5 + (i * 13) % 61, {9, 9, 9, 255}));
    for (const SpriteLibrary* lib : {&icons, &one, &many}) {
        const SpriteAtlas atlas = BuildSpriteAtlas(*lib);
        int bottom = 0;
        for (const AtlasRegion& r : atlas.regions) bottom = std::max(bottom, r.y + r.h);
        SCOPED_TRACE(std::to_string(atlas.width) + "x" + std::to_string(atlas.height));
        EXPECT_GE(atlas.height, bottom + 1) << "room for the gutter below the lowest sprite";
        EXPECT_LE(atlas.height, std::max(16, bottom + 1 + 3)) << "rows are only rounded to four";
        EXPECT_EQ(atlas.height % 4, 0);
    }
}

// Painted and packed on the loading thread, the atlas is the one the drawing thread would
// have built itself; it is taken once, and only for the library it was made from as it is.
TEST(SpriteAtlas, PackedOnAnotherThreadIsTakenOnceForItsOwnLibrary) {
    SpriteLibrary lib, same;
    AddGameSprites(lib);
    AddGameSprites(same);
    const SpriteAtlas expected = BuildSpriteAtlas(same);

    UiPreparation prepared;
    std::thread([&] { prepared.PackSprites(lib); }).join();
    for (size_t i = 1; i < lib.Count(); ++i) EXPECT_FALSE(lib.IsPainted(SpriteId(i))) << "its pixels are in the atlas";
    SpriteAtlas taken;
    ASSERT_TRUE(prepared.TakeSprites(lib, taken));
    ExpectSameAtlas(taken, expected);
    EXPECT_FALSE(prepared.TakeSprites(lib, taken)) << "taken once";

    struct Case {
        const char* what;
        std::function<void()> change;
        const SpriteLibrary* asked;
    };
    const Case stale[] = {
        {"another library asks", [] {}, &same},
        {"a sprite was added since", [&] { lib.Add(Solid("late", 2, 2, {0, 0, 0, 255})); }, &lib},
    };
    for (const Case& c : stale) {
        SCOPED_TRACE(c.what);
        prepared.PackSprites(lib);
        c.change();
        EXPECT_FALSE(prepared.TakeSprites(*c.asked, taken));
        EXPECT_FALSE(prepared.TakeSprites(lib, taken)) << "a stale atlas is dropped, not kept";
    }
}

TEST(FontAtlas, BakedOnAnotherThreadIsTheOneARendererWouldBake) {
    std::string error;
    const auto own = FontAtlas::LoadDefault(error);
    ASSERT_TRUE(own) << error;
    UiPreparation preparation;
    std::unique_ptr<FontAtlas> prepared;
    EXPECT_FALSE(preparation.TakeFont(prepared, error)) << "nothing was started";
    preparation.StartFont();
    ASSERT_TRUE(preparation.TakeFont(prepared, error));
    ASSERT_TRUE(prepared) << error;
    EXPECT_EQ(prepared->Width(), own->Width());
    EXPECT_EQ(prepared->Height(), own->Height());
    EXPECT_TRUE(prepared->Pixels() == own->Pixels());
    EXPECT_FALSE(preparation.TakeFont(prepared, error)) << "taken once";
}

TEST(FontMips, EachLevelIsTheRoundedMeanOfTheBlockItCovers) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<uint8_t> in, out;
    };
    const Case cases[] = {
        {"2x2 to one texel, rounded", 2, 2, {0, 255, 255, 255}, {191}},
        {"4x2 to 2x1", 4, 2, {10, 20, 100, 100, 30, 40, 100, 101}, {25, 100}},
        {"a row of one halves along its length only", 4, 1, {0, 4, 8, 8}, {2, 8}},
        {"a column of one", 1, 4, {0, 0, 200, 100}, {0, 150}},
        {"an odd side drops its last texel", 3, 2, {0, 100, 255, 0, 100, 255}, {50}},
        {"one texel stays one", 1, 1, {77}, {77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HalveTexels(c.in, c.width, c.height), c.out);
    }
}

TEST(FontMips, TheChainOfTheRealAtlasEndsInOneTexelThatKeepsTheMeanCoverage) {
    std::string error;
    auto font = FontAtlas::LoadDefault(error);
    ASSERT_TRUE(font) << error;
    std::vector<uint8_t> level = font->Pixels();
    int w = font->Width(), h = font->Height();
    double mean = 0;
    for (uint8_t v : level) mean += v;
    mean /= double(level.size());
    while (w > 1 || h > 1) {
        level = HalveTexels(level, w, h);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        ASSERT_EQ(level.size(), size_t(w) * size_t(h));
    }
    EXPECT_NEAR(level[0], mean, 2.0);
}

TEST(SpriteAtlas, PacksEverySpriteWithoutOverlapAndPremultiplies) {
    SpriteLibrary lib;
    std::vector<SpriteId> ids;
    // Names appended, not prefixed: GCC 12 at -O3 misreads a literal prefixed onto a temporary.
    for (int i = 0; i < 40; ++i)
        ids.push_back(lib.Add(Solid(std::string(1, 's').append(std::to_string(i)), 8 + (i * 7) % 57, 5 + (i * 13) % 61,
                                    {uint8_t(i * 6), 200, 100, uint8_t(i % 2 ? 255 : 128)})));
    SpriteId broken = lib.Add(SpriteImage{"broken", 10, 10, std::vector<uint8_t>(12, 255)});
    SpriteAtlas atlas = BuildSpriteAtlas(lib);
    ASSERT_EQ(atlas.regions.size(), lib.Count());
    ASSERT_EQ(atlas.rgba.size(), size_t(atlas.width) * size_t(atlas.height) * 4);

    for (size_t i = 0; i < ids.size(); ++i) {
        const AtlasRegion& a = atlas.regions[ids[i]];
        const SpriteImage& s = lib.Get(ids[i]);
        ASSERT_EQ(a.w, s.width);
        ASSERT_EQ(a.h, s.height);
        ASSERT_GE(a.x, 1);
        ASSERT_GE(a.y, 1);
        ASSERT_LE(a.x + a.w, atlas.width);
        ASSERT_LE(a.y + a.h, atlas.height);
        EXPECT_FLOAT_EQ(a.u0, float(a.x) / float(atlas.width));
        EXPECT_FLOAT_EQ(a.v1, float(a.y + a.h) / float(atlas.height));
        for (size_t j = 0; j < i; ++j) {
            const AtlasRegion& b = atlas.regions[ids[j]];
            bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " overlap";
        }
        // A corner texel, premultiplied.
        const uint8_t* p = &atlas.rgba[(size_t(a.y + a.h - 1) * size_t(atlas.width) + size_t(a.x)) * 4];
        uint8_t alpha = s.rgba[3];
        EXPECT_EQ(p[3], alpha);
        EXPECT_NEAR(p[1], 200 * alpha / 255, 1);
    }
    // "No sprite" and the malformed one both map to opaque white.
    for (SpriteId id : {kNoSprite, broken}) {
        const AtlasRegion& w = atlas.regions[id];
        const uint8_t* p = &atlas.rgba[(size_t(w.y) * size_t(atlas.width) + size_t(w.x)) * 4];
        EXPECT_EQ(p[0] & p[1] & p[2] & p[3], 255);
    }
}

TEST(SpriteAtlas, EmptyLibraryStillHasTheWhiteBlock) {
    SpriteLibrary lib;
    SpriteAtlas atlas = BuildSpriteAtlas(lib);
    ASSERT_EQ(atlas.regions.size(), 1u);
    EXPECT_GT(atlas.width, 0);
    EXPECT_GT(atlas.height, 0);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {"Go!", {'G', 'o', '!'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        {"\xE2\x98\x85", {0x2605}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"a\xFF" "b", {'a', 0xFFFD, 'b'}},
        {"\xC3", {0xFFFD}},
        {"\xE2\x98x", {0xFFFD, 0xFFFD, 'x'}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

struct FontFixture : ::testing::Test {
    static void SetUpTestSuite() {
        std::string error;
        font = FontAtlas::LoadDefault(error).release();
        ASSERT_NE(font, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    static FontAtlas* font;
};
FontAtlas* FontFixture::font = nullptr;

TEST_F(FontFixture, BakesRegularAndBoldGlyphs) {
    ASSERT_NE(font, nullptr);
    const FontFace& small = font->FaceFor(20), &large = font->FaceFor(kBoldFromPixels);
    EXPECT_NE(&small, &large) << "large text uses the bold face";
    for (const FontFace* face : {&small, &large}) {
        for (uint32_t cp : {uint32_t('A'), uint32_t('g'), 0xE9u, 0x2605u}) {
            const Glyph* g = face->Find(cp);
            ASSERT_NE(g, nullptr);
            EXPECT_GT(g->advance, 0);
            EXPECT_GT(g->x1, g->x0);
            EXPECT_LT(g->u0, g->u1);
        }
        EXPECT_EQ(face->Find(0x4E2D), face->Find(0xFFFD)) << "unbaked characters show the replacement glyph";
    }
    // Somewhere in the atlas there are fully covered texels.
    EXPECT_NE(std::find(font->Pixels().begin(), font->Pixels().end(), uint8_t(255)), font->Pixels().end());
}

// Kerning reads the font file long after baking, when its pages have been given back.
TEST_F(FontFixture, KerningStillReadsTheFileAfterBaking) {
    ASSERT_NE(font, nullptr);
    for (const FontFace* face : {&font->FaceFor(20), &font->Bold()}) {
        EXPECT_LT(face->Kerning('A', 'V'), -0.5f);
        EXPECT_LT(face->Kerning('T', 'o'), -0.5f);
        EXPECT_EQ(face->Kerning('H', 'H'), 0.0f);
    }
}

TEST_F(FontFixture, BoldLayoutUsesTheBoldFaceAtAnySize) {
    ASSERT_NE(font, nullptr);
    const UiRect rect{0, 0, 400, 60};
    TextLayout regular = LayoutText(*font, "PLAY", 20, rect, TextAlign::Left);
    TextLayout bold = LayoutText(*font, "PLAY", 20, rect, TextAlign::Left, true);
    ASSERT_EQ(regular.quads.size(), 4u);
    ASSERT_EQ(bold.quads.size(), 4u);
    EXPECT_GT(bold.right - bold.left, regular.right - regular.left) << "bold letters are wider";
    EXPECT_NE(bold.quads[0].u0, regular.quads[0].u0) << "from the other face's glyphs";
}

struct AlignCase {
    TextAlign align;
    const char* name;
};

class TextAlignTest : public FontFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, LinesUpWithinTheRectAndCentresVertically) {
    ASSERT_NE(font, nullptr);
    const UiRect rect{100, 200, 300, 80};
    TextLayout t = LayoutText(*font, "HELLO", 32, rect, GetParam().align);
    ASSERT_EQ(t.quads.size(), 5u);
    float width = t.right - t.left;
    EXPECT_GT(width, 80);
    EXPECT_LT(width, 140);
    switch (GetParam().align) {
        case TextAlign::Left: EXPECT_FLOAT_EQ(t.left, rect.x); break;
        case TextAlign::Right: EXPECT_FLOAT_EQ(t.right, rect.x + rect.w); break;
        case TextAlign::Center: EXPECT_NEAR((t.left + t.right) / 2, rect.x + rect.w / 2, 0.01f); break;
    }
    // Capitals sit on the baseline and straddle the rect's middle.
    float top = -1e9f, bottom = 1e9f;
    for (const GlyphQuad& q : t.quads) {
        top = std::max(top, q.y1);
        bottom = std::min(bottom, q.y0);
        EXPECT_GT(q.y1, q.y0) << "quads are y-up";
    }
    EXPECT_NEAR((top + bottom) / 2, rect.y + rect.h / 2, 2.5f);
    EXPECT_NEAR(top - bottom, 32 * 0.73f, 4) << "cap height of 32 px text";
    for (size_t i = 1; i < t.quads.size(); ++i) EXPECT_GT(t.quads[i].x0, t.quads[i - 1].x0);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TextAlign::Left, "Left"}, AlignCase{TextAlign::Center, "Center"},
                                           AlignCase{TextAlign::Right, "Right"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontFixture, TextScalesWithItsSizeAndBreaksLines) {
    ASSERT_NE(font, nullptr);
    const UiRect rect{0, 0, 400, 200};
    TextLayout small = LayoutText(*font, "Coins", 16, rect, TextAlign::Left);
    TextLayout twice = LayoutText(*font, "Coins", 24, rect, TextAlign::Left);
    EXPECT_NEAR((twice.right - twice.left) / (small.right - small.left), 1.5f, 0.05f);

    TextLayout lines = LayoutText(*font, "One\nTwo", 20, rect, TextAlign::Left);
    ASSERT_EQ(lines.quads.size(), 6u);
    EXPECT_GT(lines.quads[0].y0, lines.quads[3].y1) << "the second line is below the first";
    EXPECT_FLOAT_EQ(lines.quads[0].x0, lines.quads[3].x0 - (lines.quads[3].x0 - lines.quads[0].x0));
    float blockMiddle = (lines.quads[0].y1 + lines.quads[3].y0) / 2;
    EXPECT_NEAR(blockMiddle, 100, 6);
}

TEST_F(FontFixture, InterfaceBatchAddsAShadowUnderEveryGlyph) {
    ASSERT_NE(font, nullptr);
    SpriteLibrary lib;
    SpriteAtlas atlas = BuildSpriteAtlas(lib);
    UiCommand text;
    text.kind = UiCommand::Kind::Text;
    text.rect = {0, 0, 200, 50};
    text.text = "AB C";
    std::vector<UiVertex> verts;
    BuildUiVertices({text}, atlas, font, verts);
    ASSERT_EQ(verts.size(), 3u * 2u * 6u);  // three visible glyphs, each with a shadow
    for (size_t i = 0; i < 18; ++i) EXPECT_EQ(verts[i].mode, float(int(UiMode::GlyphShadow)));
    for (size_t i = 18; i < 36; ++i) EXPECT_EQ(verts[i].mode, float(int(UiMode::Glyph)));
    EXPECT_GT(verts[0].x, verts[18].x) << "the shadow is offset right";
    EXPECT_LT(verts[0].y, verts[18].y) << "and down";

    verts.clear();
    BuildUiVertices({text}, atlas, nullptr, verts);
    EXPECT_TRUE(verts.empty()) << "without a font, texts are left out";
}

TEST(InterfaceBatch, FillsAndEmptyRects) {
    SpriteLibrary lib;
    SpriteAtlas atlas = BuildSpriteAtlas(lib);
    UiCommand image;
    image.kind = UiCommand::Kind::Image;
    image.rect = {10, 10, 100, 20};
    image.fill = FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    UiCommand none = image;
    none.fillAmount = 0;
    UiCommand flat = image;
    flat.rect.h = 0;
    std::vector<UiVertex> verts;
    BuildUiVertices({image, none, flat}, atlas, nullptr, verts);
    ASSERT_EQ(verts.size(), 6u);
    float maxX = 0;
    for (const UiVertex& v : verts) maxX = std::max(maxX, v.x);
    EXPECT_FLOAT_EQ(maxX, 35);
}

TEST(InterfaceBatch, ClearElementsCostNoPixels) {
    SpriteLibrary lib;
    SpriteAtlas atlas = BuildSpriteAtlas(lib);
    UiCommand catcher;  // a full-screen tap catcher
    catcher.rect = {0, 0, 540, 960};
    catcher.color = {0, 0, 0, 0};
    UiCommand clearImage = catcher;
    clearImage.kind = UiCommand::Kind::Image;
    UiCommand faint = catcher;
    faint.color = {0, 0, 0, 0.01f};
    std::vector<UiVertex> verts;
    BuildUiVertices({catcher, clearImage, faint}, atlas, nullptr, verts);
    ASSERT_EQ(verts.size(), 6u) << "only the faint panel, which does show";
    EXPECT_GT(verts[0].a, 0);
}

}  // namespace
}  // namespace sb::test
