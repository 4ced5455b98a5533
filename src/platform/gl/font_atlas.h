#pragma once
// DejaVu Sans baked into one alpha texture with stb_truetype: the regular face for body
// text and the bold face for large text (titles, scores, buttons), both scaled to size.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sb {

struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad around the pen at bake size, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
};

// A font file's bytes, mapped from the file where that works (see font_atlas.cpp).
struct FontFile;

struct FontFace {
    float bakeSize = 0;                  // pixel height the glyphs were rasterised at
    float ascent = 0, descent = 0;       // at bake size; descent is negative
    float lineGap = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
    std::shared_ptr<FontFile> file;     // the .ttf, kept for kerning look-ups
    std::shared_ptr<void> info;         // stbtt_fontinfo over `file`
    const Glyph* Find(uint32_t codepoint) const;
    float Kerning(uint32_t left, uint32_t right) const;  // at bake size

private:
    // Kerning look-ups walk the font's tables; the same pairs come back every frame.
    mutable std::unordered_map<uint64_t, float> kerningCache_;
};

// Text of this many pixels and more uses the bold face.
constexpr float kBoldFromPixels = 30.0f;

class FontAtlas {
public:
    // Looks for the DejaVu files in SB_FONT_DIR, ./assets/fonts and the usual system
    // font folders. Returns null with a one-line reason when none is found.
    static std::unique_ptr<FontAtlas> LoadDefault(std::string& error);
    // `boldPath` may be empty or missing: the regular face then serves every size.
    static std::unique_ptr<FontAtlas> LoadFiles(const std::string& regularPath, const std::string& boldPath,
                                                std::string& error);

    const FontFace& FaceFor(float pixelSize) const;
    // The bold face (the regular one when there is no bold file).
    const FontFace& Bold() const { return hasBold_ ? bold_ : regular_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }  // one byte per texel, rows from the top
    // Frees the pixels once they are uploaded; glyphs and sizes stay.
    void ReleasePixels() { std::vector<uint8_t>().swap(pixels_); }

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    FontFace regular_, bold_;
    bool hasBold_ = false;
};

// The next smaller mip level of a one-byte-a-texel image, as the GL would make it: each
// texel the rounded mean of the 2x2 block it covers (a side of one texel stays one). Made
// on the CPU because a software GL takes far longer to generate mipmaps itself.
std::vector<uint8_t> HalveTexels(const std::vector<uint8_t>& pixels, int width, int height);

// Decodes UTF-8, turning malformed bytes into U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace sb
