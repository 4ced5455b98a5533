/*
 * Walks the commands in order and appends two triangles for each quad, so later elements land over
 * earlier ones. Each vertex carries its own mode, shape and colour, which lets panels, sprites and
 * text share one draw. Text first passes through a layout step that only measures and positions
 * glyphs; its quads then join the same list. Nothing is kept between calls.
 */
#include "platform/gl/ui_batch.h"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {

uint8_t Channel(float v) { return uint8_t(Clamp01(v) * 255.0f + 0.5f); }

struct QuadStyle {
    UiMode mode;
    UiRect element;  // the shape the local coordinates refer to
    float extra = 0;
    Color color;
};

// Local coordinates are measured from the element's centre, not the quad's, so a partly drawn
// element keeps its full shape: with x 20 and width 100, a vertex at 20 gets local x -50.
void AppendQuad(std::vector<UiVertex>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                float v1, const QuadStyle& s) {
    float cx = s.element.x + s.element.w * 0.5f, cy = s.element.y + s.element.h * 0.5f;
    auto vertex = [&](float x, float y, float u, float v) {
        out.push_back({x, y, u, v, x - cx, y - cy, float(int(s.mode)), s.element.w * 0.5f, s.element.h * 0.5f,
                       s.extra, Channel(s.color.r), Channel(s.color.g), Channel(s.color.b), Channel(s.color.a)});
    };
    // Texture rows run from the top, screen y from the bottom: the top edge takes v0.
    vertex(x0, y0, u0, v1);
    vertex(x1, y0, u1, v1);
    vertex(x1, y1, u1, v0);
    vertex(x0, y0, u0, v1);
    vertex(x1, y1, u1, v0);
    vertex(x0, y1, u0, v0);
}

void AppendImage(std::vector<UiVertex>& out, const UiCommand& c, const SpriteAtlas& sprites) {
    const UiRect& r = c.rect;
    if (sprites.regions.empty()) return;
    // An id past the table falls back to entry 0, the white block.
    const AtlasRegion& reg = sprites.regions[c.sprite < sprites.regions.size() ? c.sprite : 0];
    float fill = Clamp01(c.fillAmount);
    QuadStyle style{UiMode::Image, r, 0, c.color};
    // Position and u are cut by the same fraction, so the sprite is uncovered, not squeezed: at
    // 0.25 a 200-pixel bar draws 50 pixels and the first quarter of its region.
    if (c.fill == FillMethod::Horizontal) {
        if (fill <= 0) return;
        AppendQuad(out, r.x, r.y, r.x + r.w * fill, r.y + r.h, reg.u0, reg.v0, reg.u0 + (reg.u1 - reg.u0) * fill,
                   reg.v1, style);
        return;
    }
    // The quad stays whole; the fragment shader cuts it by angle, 0.25 leaving the quarter from
    // twelve to three o'clock.
    if (c.fill == FillMethod::Radial) {
        if (fill <= 0) return;
        style.mode = UiMode::RadialImage;
        style.extra = fill;
    }
    AppendQuad(out, r.x, r.y, r.x + r.w, r.y + r.h, reg.u0, reg.v0, reg.u1, reg.v1, style);
}

void AppendText(std::vector<UiVertex>& out, const UiCommand& c, const FontAtlas& font) {
    TextLayout layout = LayoutText(font, c.text, c.fontSize, c.rect, c.align, c.bold);
    if (layout.quads.empty()) return;
    // A soft dark copy under the glyphs keeps light text readable over the bright sky.
    float o = std::max(1.0f, c.fontSize * 0.05f);
    QuadStyle shadow{UiMode::GlyphShadow, c.rect, 0, Color{0, 0, 0, 0.5f * c.color.a}};
    // Every shadow goes in before the first glyph, or one letter's shadow could darken its
    // neighbour.
    for (const GlyphQuad& q : layout.quads)
        AppendQuad(out, q.x0 + o, q.y0 - o, q.x1 + o, q.y1 - o, q.u0, q.v0, q.u1, q.v1, shadow);
    QuadStyle glyph{UiMode::Glyph, c.rect, 0, c.color};
    for (const GlyphQuad& q : layout.quads) AppendQuad(out, q.x0, q.y0, q.x1, q.y1, q.u0, q.v0, q.u1, q.v1, glyph);
}

}  // namespace

TextLayout LayoutText(const FontAtlas& font, std::string_view text, float fontSize, const UiRect& rect,
                      TextAlign align, bool bold) {
    TextLayout layout;
    if (fontSize <= 0) return layout;
    const FontFace& face = bold ? font.Bold() : font.FaceFor(fontSize);
    const float scale = fontSize / face.bakeSize;
    // Starting with one line keeps lines.size() - 1 from wrapping below, even for empty text.
    std::vector<std::vector<uint32_t>> lines(1);
    for (uint32_t cp : DecodeUtf8(text)) {
        if (cp == '\n') lines.emplace_back();
        else if (cp != '\r') lines.back().push_back(cp);
    }
    const float lineHeight = (face.ascent - face.descent + face.lineGap) * scale;
    const float centreY = rect.y + rect.h * 0.5f;
    // Centres the whole block, with descent negative below the baseline. Ascent 30, descent -10,
    // no gap, scale 1, two lines and a centre of 100 give 100 + 20 - 10 = 110, then 70 for the
    // second line.
    layout.baseline = centreY + float(lines.size() - 1) * 0.5f * lineHeight - (face.ascent + face.descent) * 0.5f * scale;
    layout.left = rect.x + rect.w;
    layout.right = rect.x;
    float baseline = layout.baseline;
    for (const std::vector<uint32_t>& line : lines) {
        // Right and centred lines need their full width before the first pen position, so each
        // line is measured in unscaled face units first.
        float width = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph* g = face.Find(line[i]);
            if (g) width += g->advance;
            if (i + 1 < line.size()) width += face.Kerning(line[i], line[i + 1]);
        }
        width *= scale;
        float pen = align == TextAlign::Left     ? rect.x
                    : align == TextAlign::Right  ? rect.x + rect.w - width
                                                 : rect.x + (rect.w - width) * 0.5f;
        layout.left = std::min(layout.left, pen);
        layout.right = std::max(layout.right, pen + width);
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph* g = face.Find(line[i]);
            if (!g) continue;
            // A glyph without area, such as a space, moves the pen but adds no quad. Glyph boxes
            // run y down, so y1 becomes the quad's bottom.
            if (g->x1 > g->x0 && g->y1 > g->y0)
                layout.quads.push_back({pen + g->x0 * scale, baseline - g->y1 * scale, pen + g->x1 * scale,
                                        baseline - g->y0 * scale, g->u0, g->v0, g->u1, g->v1});
            pen += g->advance * scale;
            if (i + 1 < line.size()) pen += face.Kerning(line[i], line[i + 1]) * scale;
        }
        baseline -= lineHeight;
    }
    return layout;
}

void BuildUiVertices(const std::vector<UiCommand>& commands, const SpriteAtlas& sprites, const FontAtlas* font,
                     std::vector<UiVertex>& out) {
    for (const UiCommand& c : commands) {
        // Text uses its rectangle only for placement, so one without area still draws.
        if (c.rect.w <= 0 || c.rect.h <= 0) {
            if (c.kind != UiCommand::Kind::Text) continue;
        }
        // Screens lay clear full-screen panels to catch taps; drawn, each would cost a
        // blended pass over every pixel and change none.
        if (c.color.a <= 0) continue;
        switch (c.kind) {
            case UiCommand::Kind::Panel:
                AppendQuad(out, c.rect.x, c.rect.y, c.rect.x + c.rect.w, c.rect.y + c.rect.h, 0, 0, 0, 0,
                           {UiMode::Panel, c.rect, std::max(0.0f, c.cornerRadius), c.color});
                break;
            case UiCommand::Kind::Image: AppendImage(out, c, sprites); break;
            case UiCommand::Kind::Text:
                if (font && !c.text.empty()) AppendText(out, c, *font);
                break;
        }
    }
}

}  // namespace sb
