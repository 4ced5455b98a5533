/*
 * Turns font files into one single-channel glyph atlas and answers the lookups that text layout
 * needs. LoadDefault finds a directory, LoadFiles opens the faces through OpenFontFile and
 * InitFace, and PackFaces bakes them all into the same pixels. Each face holds on to its file,
 * because stb_truetype's font info points into those bytes and Kerning reads them long after the
 * bake. HalveTexels and DecodeUtf8 are independent helpers for smaller texel levels and for text
 * input.
 */
#include "platform/gl/font_atlas.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace sb {

// Mapped read-only rather than copied to the heap: once the glyphs are baked only the
// kerning tables are read again, so the pages of the outlines can be given back to the
// system (they would come back from the file, should anything read them).
struct FontFile {
    // Points into either the mapping or `copy`. Copying the struct is disabled because two owners
    // would unmap the same memory twice.
    const uint8_t* data = nullptr;
    size_t size = 0;
    void* mapping = nullptr;     // null when the bytes were read into `copy` instead
    std::vector<uint8_t> copy;

    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() {
        if (mapping) munmap(mapping, size);
    }
    // Dropping the pages loses nothing, since the mapping is never written to; a heap copy is left
    // as it is.
    void ReleasePages() {
        if (mapping) madvise(mapping, size, MADV_DONTNEED);
    }
};

namespace {

constexpr float kRegularBake = 36.0f;
constexpr float kBoldBake = 64.0f;
constexpr int kAtlasWidth = 1024;
constexpr int kGlyphPadding = 4;  // room for the mipmaps and the shadow taps

// Latin-1 plus the few symbols game texts tend to use.
std::vector<int> BakedCodepoints() {
    // PackFaces matches packed glyphs to codepoints by their position in this list, 211 entries in
    // all.
    std::vector<int> cps;
    for (int c = 32; c < 127; ++c) cps.push_back(c);
    for (int c = 160; c < 256; ++c) cps.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191,
                  0x2192, 0x2193, 0x2605, 0x2606, 0x2665, 0x266A, 0x2713, 0x2717, 0xFFFD})
        cps.push_back(c);
    return cps;
}

std::shared_ptr<FontFile> OpenFontFile(const std::string& path) {
    auto file = std::make_shared<FontFile>();
#ifndef __EMSCRIPTEN__  // a browser's mapping is a copy in the heap anyway
    if (int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        // A zero-length mapping is an error, so an empty file is not mapped.
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* m = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) {
                file->mapping = m;
                file->size = size_t(st.st_size);
                file->data = static_cast<const uint8_t*>(m);
            }
        }
        // The mapping stays valid once the descriptor is closed.
        close(fd);
        if (file->mapping) return file;
    }
#endif
    // Where mapping is not to be had, a copy.
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    file->copy.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    file->copy.shrink_to_fit();
    // An empty file counts as unreadable, so the font parser is never given a buffer without
    // bytes.
    if (file->copy.empty()) return nullptr;
    file->data = file->copy.data();
    file->size = file->copy.size();
    return file;
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

bool InitFace(FontFace& face, std::shared_ptr<FontFile> file, float bakeSize) {
    if (!file) return false;
    auto info = std::make_shared<stbtt_fontinfo>();
    // The face takes the file before parsing, because the font info will keep pointers into its
    // bytes.
    face.file = std::move(file);
    // Index 0 picks the first font when the file is a collection.
    const int offset = stbtt_GetFontOffsetForIndex(face.file->data, 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), face.file->data, offset)) return false;
    face.bakeSize = bakeSize;
    float scale = stbtt_ScaleForPixelHeight(info.get(), bakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &gap);
    // The metrics are scaled from font units to pixels at the bake size. Descent keeps
    // stb_truetype's sign, which is normally negative for below the baseline.
    face.ascent = float(ascent) * scale;
    face.descent = float(descent) * scale;
    face.lineGap = float(gap) * scale;
    // Set last, so a face that failed to parse has no info and Kerning returns 0 for it.
    face.info = info;
    return true;
}

// Packs every face into an atlas of `height` rows; false when they do not fit.
bool PackFaces(std::vector<FontFace*>& faces, int height, std::vector<uint8_t>& pixels) {
    // Cleared on each attempt, so nothing from a height that was too small remains.
    pixels.assign(size_t(kAtlasWidth) * size_t(height), 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, pixels.data(), kAtlasWidth, height, 0, kGlyphPadding, nullptr)) return false;
    std::vector<int> cps = BakedCodepoints();
    bool ok = true;
    for (FontFace* face : faces) {
        std::vector<stbtt_packedchar> chars(cps.size());
        stbtt_pack_range range{};
        range.font_size = face->bakeSize;
        range.array_of_unicode_codepoints = cps.data();
        range.num_chars = int(cps.size());
        range.chardata_for_range = chars.data();
        // Leaving by break still reaches stbtt_PackEnd, which frees the packer's own memory.
        if (!stbtt_PackFontRanges(&pc, face->file->data, 0, &range, 1)) { ok = false; break; }
        face->glyphs.clear();
        for (size_t i = 0; i < cps.size(); ++i) {
            float x = 0, y = 0;
            stbtt_aligned_quad q;
            // With the pen starting at 0, 0 the quad comes out relative to the baseline origin,
            // and x ends as the glyph's advance. The final 0 turns off snapping to whole pixels.
            stbtt_GetPackedQuad(chars.data(), kAtlasWidth, height, int(i), &x, &y, &q, 0);
            face->glyphs[uint32_t(cps[i])] = {q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x};
        }
    }
    stbtt_PackEnd(&pc);
    return ok;
}

}  // namespace

// A codepoint that was not baked falls back to U+FFFD, then to a question mark, and gives null
// only when the face has neither.
const Glyph* FontFace::Find(uint32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    if (it != glyphs.end()) return &it->second;
    it = glyphs.find(0xFFFD);
    if (it != glyphs.end()) return &it->second;
    it = glyphs.find('?');
    return it != glyphs.end() ? &it->second : nullptr;
}

float FontFace::Kerning(uint32_t left, uint32_t right) const {
    const auto* fi = static_cast<const stbtt_fontinfo*>(info.get());
    if (!fi) return 0;
    // The pair packs into one key with the left codepoint in the high half, so AV and VA are
    // cached apart.
    uint64_t key = uint64_t(left) << 32 | right;
    auto it = kerningCache_.find(key);
    if (it != kerningCache_.end()) return it->second;
    // The table holds font units, so the value is scaled to pixels at bakeSize; text drawn at
    // another size has to scale it again.
    float k = float(stbtt_GetCodepointKernAdvance(fi, int(left), int(right))) * stbtt_ScaleForPixelHeight(fi, bakeSize);
    kerningCache_.emplace(key, k);
    return k;
}

std::unique_ptr<FontAtlas> FontAtlas::LoadDefault(std::string& error) {
    std::vector<std::string> dirs;
    // The environment's directory is searched before the built-in ones; unset and empty are
    // treated alike.
    if (const char* env = std::getenv("SB_FONT_DIR"); env && *env) dirs.emplace_back(env);
    for (const char* d : {"assets/fonts", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                          "/usr/share/fonts/dejavu", "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"})
        dirs.emplace_back(d);
    for (const std::string& dir : dirs) {
        std::string regular = dir + "/DejaVuSans.ttf";
        // The first directory with the regular face decides: if loading from it fails, the later
        // ones are not tried.
        if (FileExists(regular)) return LoadFiles(regular, dir + "/DejaVuSans-Bold.ttf", error);
    }
    error = "font: DejaVuSans.ttf not found (install fonts-dejavu-core or set SB_FONT_DIR); texts are not drawn";
    return nullptr;
}

std::unique_ptr<FontAtlas> FontAtlas::LoadFiles(const std::string& regularPath, const std::string& boldPath,
                                                std::string& error) {
    auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
    if (!InitFace(atlas->regular_, OpenFontFile(regularPath), kRegularBake)) {
        error = "font: cannot read " + regularPath;
        return nullptr;
    }
    // Bold is optional: when it cannot be read, the atlas is built from the regular face alone and
    // FaceFor returns that at every size.
    atlas->hasBold_ = !boldPath.empty() && InitFace(atlas->bold_, OpenFontFile(boldPath), kBoldBake);
    std::vector<FontFace*> faces{&atlas->regular_};
    if (atlas->hasBold_) faces.push_back(&atlas->bold_);
    // The atlas doubles from 512 rows to at most 4096, and each attempt bakes every glyph again
    // from scratch.
    for (int height = 512; height <= 4096; height *= 2) {
        if (PackFaces(faces, height, atlas->pixels_)) {
            atlas->width_ = kAtlasWidth;
            atlas->height_ = height;
            // Only after a successful pack are the outlines finished with; a failed attempt needs
            // them for the next height.
            for (FontFace* face : faces) face->file->ReleasePages();
            return atlas;
        }
    }
    error = "font: glyphs do not fit a 1024x4096 atlas";
    return nullptr;
}

const FontFace& FontAtlas::FaceFor(float pixelSize) const {
    return hasBold_ && pixelSize >= kBoldFromPixels ? bold_ : regular_;
}

std::vector<uint8_t> HalveTexels(const std::vector<uint8_t>& pixels, int width, int height) {
    // A side never drops below 1, so a 4x1 strip goes to 2x1 and then 1x1. An odd side rounds
    // down: of 5 columns, the last does not contribute.
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> out(size_t(w) * size_t(h));
    // Bad sizes or too few pixels give a zero-filled result of the halved size, with no read past
    // the input.
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height)) return out;
    auto at = [&](int x, int y) {
        return unsigned(pixels[size_t(std::min(y, height - 1)) * size_t(width) + size_t(std::min(x, width - 1))]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = width > 1 ? x * 2 : 0, sy = height > 1 ? y * 2 : 0;
            // Along a side of length 1 the same texel is read twice, so dividing by 4 still gives
            // a true average.
            const int dx = width > 1 ? 1 : 0, dy = height > 1 ? 1 : 0;
            const unsigned sum = at(sx, sy) + at(sx + dx, sy) + at(sx, sy + dy) + at(sx + dx, sy + dy);
            // Adding 2 rounds to nearest: a sum of 42 gives 11, where plain division would give
            // 10.
            out[size_t(y) * size_t(w) + size_t(x)] = uint8_t((sum + 2) / 4);
        }
    return out;
}

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b = uint8_t(text[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text is caught here, before the loop below could
        // read past it.
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = uint8_t(text[i + size_t(k)]);
            if ((c >> 6) != 2) { ok = false; break; }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the
            // euro sign.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Only the lead byte is skipped, so a valid character that interrupts a broken sequence is
        // still decoded.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

}  // namespace sb
