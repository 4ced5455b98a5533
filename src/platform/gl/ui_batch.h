#pragma once
// Turns the frame's UiCommands into one vertex list (six vertices a quad) that the UI
// shader draws in a single call, in command order.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render_frame.h"
#include "platform/gl/font_atlas.h"
#include "platform/gl/sprite_atlas.h"

namespace sb {

enum class UiMode : uint8_t { Panel = 0, Image = 1, RadialImage = 2, Glyph = 3, GlyphShadow = 4 };

struct UiVertex {
    float x, y;            // pixels, origin bottom-left
    float u, v;
    float localX, localY;  // offset from the element's centre, pixels
    float mode, halfW, halfH, extra;  // extra: corner radius or radial fill amount
    uint8_t r, g, b, a;
};

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, y up; y1 is the top
    float u0, v0, u1, v1;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    float left = 0, right = 0;  // pen extent of the widest line
    float baseline = 0;         // of the first line
};

// Lays text out in `rect`: aligned horizontally, centred vertically; '\n' breaks lines.
// `bold` asks for the bold face at any size; otherwise the size picks it.
TextLayout LayoutText(const FontAtlas& font, std::string_view text, float fontSize, const UiRect& rect,
                      TextAlign align, bool bold = false);

// Appends the vertices of `commands`. Without a font, texts are skipped.
void BuildUiVertices(const std::vector<UiCommand>& commands, const SpriteAtlas& sprites, const FontAtlas* font,
                     std::vector<UiVertex>& out);

}  // namespace sb
