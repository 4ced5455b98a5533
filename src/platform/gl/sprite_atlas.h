#pragma once
// Packs every sprite of a SpriteLibrary into one premultiplied RGBA image for the GPU.
#include <cstdint>
#include <vector>

#include "platform/sprite.h"

namespace sb {

struct AtlasRegion {
    int x = 0, y = 0, w = 0, h = 0;  // pixels, y down from the top row
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 is the region's top edge
};

struct SpriteAtlas {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // premultiplied alpha, rows from the top
    // By SpriteId. Entry 0 (and any sprite whose pixel data does not match its size)
    // points at a white block, so "no sprite" draws a plain rectangle of the colour.
    std::vector<AtlasRegion> regions;
};

SpriteAtlas BuildSpriteAtlas(const SpriteLibrary& sprites);

}  // namespace sb
