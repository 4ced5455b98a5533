/*
 * Draws the game's icons as RGBA pixels and checks size, transparency, colour and shape, then
 * checks the library that hands them out. The drawing tests work on images straight from
 * DrawGameSprite(). The library tests use that same output as the reference for pixels painted on
 * first request, dropped on release and painted again. In the library, Peek() reads an entry
 * without painting it and Get() paints when needed, so the order of those calls is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "art/sprites.h"

namespace sb {
namespace {

// Sorts pixels by alpha: 0 is clear, 255 is solid, and anything between counts as a soft edge.
struct AlphaStats {
    size_t clear = 0, solid = 0, edge = 0;
};

AlphaStats Alpha(const SpriteImage& s) {
    AlphaStats a;
    // Pixels are four bytes in the order red, green, blue, alpha, so alpha sits at 3, 7, 11 and so
    // on.
    for (size_t i = 3; i < s.rgba.size(); i += 4) {
        if (s.rgba[i] == 0) ++a.clear;
        else if (s.rgba[i] == 255) ++a.solid;
        else ++a.edge;
    }
    return a;
}

class GameSprite : public ::testing::TestWithParam<std::string_view> {};

TEST_P(GameSprite, IsTheAskedSizeWithCleanEdges) {
    SpriteImage s = DrawGameSprite(GetParam());
    EXPECT_EQ(s.name, GetParam());
    int size = GetParam() == "white" ? 64 : 128;
    ASSERT_EQ(s.width, size);
    ASSERT_EQ(s.height, size);
    ASSERT_EQ(s.rgba.size(), size_t(size * size * 4));
    AlphaStats a = Alpha(s);
    // The white sprite is a plain solid square, so the checks for clear pixels and soft edges
    // don't apply to it.
    if (GetParam() == "white") {
        EXPECT_EQ(a.solid, size_t(size * size));
        return;
    }
    // For a 128 pixel icon this asks for more than 1638 clear and as many solid pixels, plus over
    // 128 on edges.
    EXPECT_GT(a.clear, size_t(size * size / 10));
    EXPECT_GT(a.solid, size_t(size * size / 10));
    EXPECT_GT(a.edge, size_t(size));  // anti-aliased, not jagged
    // The border stays clear so icons don't bleed into their neighbours in an atlas.
    for (int i = 0; i < size; ++i) {
        EXPECT_EQ(s.rgba[size_t(i) * 4 + 3], 0) << "top row, x=" << i;
        EXPECT_EQ(s.rgba[(size_t(size - 1) * size + size_t(i)) * 4 + 3], 0) << "bottom row, x=" << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sprites, GameSprite, ::testing::ValuesIn(kGameSpriteNames),
                         [](const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

TEST(Sprites, AllDifferFromEachOther) {
    std::map<std::string_view, SpriteImage> all;
    for (std::string_view name : kGameSpriteNames) all[name] = DrawGameSprite(name);
    for (auto i = all.begin(); i != all.end(); ++i)
        for (auto j = std::next(i); j != all.end(); ++j) {
            // Images of different widths can't be compared byte by byte, and their size already
            // sets them apart.
            if (i->second.width != j->second.width) continue;
            double diff = 0;
            for (size_t k = 0; k < i->second.rgba.size(); ++k)
                diff += std::abs(int(i->second.rgba[k]) - int(j->second.rgba[k]));
            // Turns the total into a mean difference per byte on the 0 to 255 scale. A 128 pixel
            // icon has 65536 bytes, so a pair must differ by more than 262144 in total.
            diff /= double(i->second.rgba.size());
            EXPECT_GT(diff, 4.0) << i->first << " looks like " << j->first;
        }
}

TEST(Sprites, InterfaceGlyphsAreWhiteForTinting) {
    for (std::string_view name : {"pause", "play", "sound_on", "sound_off", "shop", "lock", "arrow", "circle"}) {
        SpriteImage s = DrawGameSprite(name);
        for (size_t i = 0; i < s.rgba.size(); i += 4)
            if (s.rgba[i + 3] > 0) {
                ASSERT_GE(s.rgba[i], 250) << name;
                ASSERT_GE(s.rgba[i + 1], 250) << name;
                ASSERT_GE(s.rgba[i + 2], 250) << name;
            }
    }
    // Item icons are drawn in colour.
    SpriteImage coin = DrawGameSprite("coin");
    // Byte offset of the pixel at (64, 64): row 64 of 128 pixels plus 64 is pixel 8256, times 4 is
    // 33024.
    size_t pixel = (64 * 128 + 64) * 4;
    EXPECT_GT(coin.rgba[pixel], coin.rgba[pixel + 2] + 60);  // gold: far more red than blue
}

TEST(Sprites, CircleIsRoundAndFull) {
    SpriteImage s = DrawGameSprite("circle");
    double covered = 0;
    // Adds alpha as a fraction, so a half covered rim pixel counts as half a pixel and the sum
    // approximates the area.
    for (size_t i = 3; i < s.rgba.size(); i += 4) covered += s.rgba[i] / 255.0;
    // For a width of 128 the radius is 62.72 and the area about 12358 pixels; the sum may be off
    // by 1%, roughly 124 pixels.
    const double r = 0.49 * s.width;
    EXPECT_NEAR(covered / (3.14159265 * r * r), 1.0, 0.01);
    EXPECT_EQ(s.rgba[(64 * 128 + 64) * 4 + 3], 255);
    EXPECT_EQ(s.rgba[(4 * 128 + 4) * 4 + 3], 0);  // corners stay clear
}

TEST(Sprites, ArrowPointsRight) {
    SpriteImage s = DrawGameSprite("arrow");
    // Counts the pixels in one column that are more than half opaque.
    auto columnCover = [&](int x) {
        int n = 0;
        for (int y = 0; y < s.height; ++y) n += s.rgba[(size_t(y) * s.width + size_t(x)) * 4 + 3] > 128;
        return n;
    };
    // Tall head on the right, thin shaft on the left.
    EXPECT_GT(columnCover(s.width * 55 / 100), columnCover(s.width * 25 / 100) * 2);
    EXPECT_EQ(columnCover(s.width * 95 / 100), 0);
}

TEST(Sprites, UnknownNameIsEmpty) {
    SpriteImage s = DrawGameSprite("trophy");
    EXPECT_EQ(s.width, 0);
    EXPECT_TRUE(s.rgba.empty());
}

TEST(Sprites, LibraryGetsEveryIconByName) {
    SpriteLibrary lib;
    AddGameSprites(lib);
    // The library holds one entry more than the named icons.
    EXPECT_EQ(lib.Count(), kGameSpriteNames.size() + 1);
    for (std::string_view name : kGameSpriteNames) {
        SpriteId id = lib.Find(std::string(name));
        ASSERT_NE(id, kNoSprite) << name;
        EXPECT_EQ(lib.Get(id).name, name);
        EXPECT_GT(lib.Get(id).width, 0);
    }
}

// Icons in the library are painted when a renderer first asks: the size is there before,
// the pixels after are the ones drawn directly.
TEST(Sprites, LibraryPaintsEachIconOnFirstUseAsDrawn) {
    SpriteLibrary lib;
    AddGameSprites(lib);
    for (std::string_view name : kGameSpriteNames) {
        SCOPED_TRACE(std::string(name));
        const SpriteId id = lib.Find(std::string(name));
        const SpriteImage drawn = DrawGameSprite(name);
        // Everything up to Get() must leave the icon unpainted, so these checks have to come
        // first; a single Get() would make them fail.
        EXPECT_FALSE(lib.IsPainted(id));
        EXPECT_EQ(lib.Peek(id).width, drawn.width);
        EXPECT_EQ(lib.Peek(id).height, drawn.height);
        EXPECT_TRUE(lib.Peek(id).rgba.empty());
        EXPECT_FALSE(lib.IsPainted(id)) << "a size is known without painting";
        EXPECT_TRUE(lib.Get(id).rgba == drawn.rgba);
        EXPECT_TRUE(lib.IsPainted(id));
    }
}

// Once a renderer has packed them, painted pixels may go; asked for again, they are painted
// again as they were, while pixels given as pixels are never dropped.
TEST(Sprites, ReleasedIconsArePaintedAgainAsDrawnAndGivenPixelsStay) {
    SpriteLibrary lib;
    AddGameSprites(lib);
    int paints = 0;
    // The painter counts its own calls, which shows when the library really paints. Two pixels of
    // four bytes make the 8 bytes it returns.
    const SpriteId counted = lib.AddPainted("counted", 2, 1, [&] {
        ++paints;
        return SpriteImage{"counted", 2, 1, std::vector<uint8_t>(8, 7)};
    });
    const SpriteId given = lib.Add(SpriteImage{"given", 1, 1, {1, 2, 3, 4}});
    // Asks for each entry once, so there are painted pixels for the release below to drop.
    for (size_t i = 1; i < lib.Count(); ++i) lib.Get(SpriteId(i));
    ASSERT_EQ(paints, 1);

    lib.ReleasePaintedPixels();
    EXPECT_EQ(paints, 1) << "releasing paints nothing";
    for (std::string_view name : kGameSpriteNames) {
        SCOPED_TRACE(std::string(name));
        const SpriteId id = lib.Find(std::string(name));
        EXPECT_FALSE(lib.IsPainted(id));
        EXPECT_TRUE(lib.Peek(id).rgba.empty());
        EXPECT_EQ(lib.Peek(id).width, GameSpriteSize(name)) << "the size is still known";
        EXPECT_TRUE(lib.Get(id).rgba == DrawGameSprite(name).rgba);
        EXPECT_TRUE(lib.IsPainted(id));
    }
    // These pixels came without a painter, so nothing could bring them back if a release dropped
    // them.
    EXPECT_TRUE(lib.IsPainted(given));
    EXPECT_EQ(lib.Peek(given).rgba, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(lib.Get(counted).rgba, std::vector<uint8_t>(8, 7));
    // One paint before the release and one after it: the request painted again exactly once.
    EXPECT_EQ(paints, 2);
    lib.ReleasePaintedPixels();
    lib.ReleasePaintedPixels();  // twice is harmless
    EXPECT_EQ(lib.Get(counted).rgba.size(), 8u);
    // The second release in a row found nothing left to drop, so only one more paint was needed.
    EXPECT_EQ(paints, 3);
}

TEST(Sprites, PaintedSpriteThatMissesItsSizeHasNoPixels) {
    SpriteLibrary lib;
    int paints = 0;
    const SpriteId fits = lib.AddPainted("fits", 2, 1, [&] {
        ++paints;
        return SpriteImage{"fits", 2, 1, std::vector<uint8_t>(8, 9)};
    });
    // Promises 4 by 4 but paints 3 by 3, which is 36 bytes. The promised size stands and the
    // pixels are thrown away, so callers that laid out space by the size aren't surprised.
    const SpriteId misses = lib.AddPainted("misses", 4, 4, [&] {
        ++paints;
        return SpriteImage{"misses", 3, 3, std::vector<uint8_t>(36, 9)};
    });
    EXPECT_EQ(lib.Get(fits).rgba.size(), 8u);
    EXPECT_EQ(lib.Get(fits).rgba.size(), 8u);
    EXPECT_TRUE(lib.Get(misses).rgba.empty());
    EXPECT_EQ(lib.Get(misses).width, 4);
    // Four calls to Get(), two paints: the good sprite is kept, and the failed one isn't tried
    // again. Empty pixels therefore don't mean that a sprite is still waiting to be painted.
    EXPECT_EQ(paints, 2);
}

}  // namespace
}  // namespace sb
