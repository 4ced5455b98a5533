// The app's icon at the sizes a home screen asks for: the rounded one leaves its corners
// clear, the maskable one fills every pixel and keeps its coin inside the circle a
// launcher's mask never cuts.
#include "art/app_icon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace sb {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const SpriteImage& img, int x, int y) {
    const uint8_t* p = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(AppIcon, RoundedIconHasClearCornersAndAnOpaqueMiddle) {
    for (int size : {192, 512}) {
        SCOPED_TRACE(size);
        const SpriteImage img = DrawAppIcon(size, IconShape::Rounded);
        ASSERT_EQ(img.width, size);
        ASSERT_EQ(img.height, size);
        ASSERT_EQ(img.rgba.size(), size_t(size) * size_t(size) * 4);
        EXPECT_EQ(At(img, 0, 0).a, 0);
        EXPECT_EQ(At(img, size - 1, size - 1).a, 0);
        EXPECT_EQ(At(img, size / 2, size / 2).a, 255);
        EXPECT_EQ(At(img, size / 2, size / 20).a, 255) << "the top edge's middle is the sky";
    }
}

TEST(AppIcon, MaskableIconFillsEveryPixelAndKeepsTheCoinInTheSafeCircle) {
    for (int size : {192, 512}) {
        SCOPED_TRACE(size);
        const SpriteImage img = DrawAppIcon(size, IconShape::Maskable);
        int transparent = 0, gold = 0, goldOutside = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Pixel p = At(img, x, y);
                if (p.a != 255) ++transparent;
                if (!(p.r > 200 && p.g > 140 && p.b < 90)) continue;
                ++gold;
                const float dx = (float(x) + 0.5f) / float(size) - 0.5f, dy = (float(y) + 0.5f) / float(size) - 0.5f;
                // A launcher may cut anything outside a circle of four fifths of the width.
                if (std::sqrt(dx * dx + dy * dy) > 0.4f) ++goldOutside;
            }
        EXPECT_EQ(transparent, 0);
        EXPECT_GT(gold, size * size / 20) << "the coin is a big part of the picture";
        EXPECT_EQ(goldOutside, 0);
    }
}

TEST(AppIcon, ShowsACoinOverTheTrack) {
    // A gold coin above the middle, grey ballast and steel below it: many colours, not a flat card.
    const SpriteImage img = DrawAppIcon(192, IconShape::Maskable);
    const Pixel coin = At(img, 96, 96 * 3 / 5);
    EXPECT_GT(coin.r, 180);
    EXPECT_GT(coin.g, 120);
    EXPECT_LT(coin.b, 80);
    std::set<int> colours;
    for (size_t i = 0; i < img.rgba.size(); i += 4) colours.insert(img.rgba[i] << 16 | img.rgba[i + 1] << 8 | img.rgba[i + 2]);
    EXPECT_GT(colours.size(), 200u);
}

}  // namespace
}  // namespace sb
