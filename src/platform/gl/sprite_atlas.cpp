#include "platform/gl/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sb {

namespace {

// A transparent gutter around each sprite, filled with its edge pixels, so linear
// filtering never pulls in a neighbour.
constexpr int kPad = 1;
constexpr int kWhiteSize = 4;
constexpr int kRowAlign = 4;

int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

bool Usable(const SpriteImage& s) {
    return s.width > 0 && s.height > 0 && s.rgba.size() == size_t(s.width) * size_t(s.height) * 4;
}

struct Placement {
    int x = 0, y = 0;
};

void Blit(SpriteAtlas& atlas, const SpriteImage& s, int x0, int y0) {
    // Premultiply and extrude the border into the gutter.
    for (int y = -kPad; y < s.height + kPad; ++y) {
        int sy = std::clamp(y, 0, s.height - 1);
        for (int x = -kPad; x < s.width + kPad; ++x) {
            int sx = std::clamp(x, 0, s.width - 1);
            const uint8_t* src = &s.rgba[(size_t(sy) * size_t(s.width) + size_t(sx)) * 4];
            uint8_t* dst = &atlas.rgba[(size_t(y0 + y) * size_t(atlas.width) + size_t(x0 + x)) * 4];
            unsigned a = src[3];
            dst[0] = uint8_t((src[0] * a + 127) / 255);
            dst[1] = uint8_t((src[1] * a + 127) / 255);
            dst[2] = uint8_t((src[2] * a + 127) / 255);
            dst[3] = uint8_t(a);
        }
    }
}

}  // namespace

SpriteAtlas BuildSpriteAtlas(const SpriteLibrary& sprites) {
    const size_t count = sprites.Count();
    std::vector<size_t> order;
    long long area = (kWhiteSize + 2 * kPad) * (kWhiteSize + 2 * kPad);
    int widest = kWhiteSize + 2 * kPad;
    for (size_t i = 1; i < count; ++i) {
        const SpriteImage& s = sprites.Get(SpriteId(i));
        if (!Usable(s)) continue;
        order.push_back(i);
        area += (long long)(s.width + 2 * kPad) * (s.height + 2 * kPad);
        widest = std::max(widest, s.width + 2 * kPad);
    }
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sprites.Get(SpriteId(a)).height > sprites.Get(SpriteId(b)).height;
    });

    SpriteAtlas atlas;
    atlas.width = std::max(NextPow2(widest), NextPow2(int(std::ceil(std::sqrt(double(area))))));
    atlas.width = std::max(atlas.width, 64);

    // Shelf packing: the white block first, then the sprites from the tallest down.
    std::vector<Placement> placed(count);
    int shelfX = kWhiteSize + 2 * kPad, shelfY = 0, shelfH = kWhiteSize + 2 * kPad;
    for (size_t i : order) {
        const SpriteImage& s = sprites.Get(SpriteId(i));
        int w = s.width + 2 * kPad, h = s.height + 2 * kPad;
        if (shelfX + w > atlas.width) {
            shelfY += shelfH;
            shelfX = 0;
            shelfH = 0;
        }
        placed[i] = {shelfX + kPad, shelfY + kPad};
        shelfX += w;
        shelfH = std::max(shelfH, h);
    }
    // As tall as the shelves need and no taller: the texture is sampled without mipmaps, so a
    // side that is no power of two costs nothing, while rounding up would nearly double it.
    atlas.height = std::max((shelfY + shelfH + kRowAlign - 1) / kRowAlign * kRowAlign, 16);
    atlas.rgba.assign(size_t(atlas.width) * size_t(atlas.height) * 4, 0);

    auto region = [&](int x, int y, int w, int h) {
        AtlasRegion r{x, y, w, h, float(x) / float(atlas.width), float(y) / float(atlas.height),
                      float(x + w) / float(atlas.width), float(y + h) / float(atlas.height)};
        return r;
    };
    for (int y = 0; y < kWhiteSize; ++y)
        std::fill_n(&atlas.rgba[(size_t(y + kPad) * size_t(atlas.width) + kPad) * 4], kWhiteSize * 4, uint8_t(255));
    // Sample the middle of the white block only: its edges are filtered against the gutter.
    AtlasRegion white = region(kPad + 1, kPad + 1, kWhiteSize - 2, kWhiteSize - 2);
    atlas.regions.assign(count == 0 ? 1 : count, white);
    for (size_t i : order) {
        const SpriteImage& s = sprites.Get(SpriteId(i));
        Blit(atlas, s, placed[i].x, placed[i].y);
        atlas.regions[i] = region(placed[i].x, placed[i].y, s.width, s.height);
    }
    return atlas;
}

}  // namespace sb
