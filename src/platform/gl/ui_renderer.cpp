#include "platform/gl/ui_renderer.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/log.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/ui_prepared.h"

namespace sb {

using namespace gl;

namespace {
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

constexpr ShaderProgramKind kKindPrograms[] = {ShaderProgramKind::UiPanel, ShaderProgramKind::UiImage,
                                               ShaderProgramKind::UiRadialImage, ShaderProgramKind::UiGlyph};

// Which program draws a vertex of this mode: a glyph and its shadow share one.
int KindOf(const UiVertex& v) {
    switch (UiMode(int(v.mode + 0.5f))) {
        case UiMode::Panel: return 0;
        case UiMode::Image: return 1;
        case UiMode::RadialImage: return 2;
        case UiMode::Glyph:
        case UiMode::GlyphShadow: return 3;
    }
    return 1;
}
}  // namespace

UiRenderer::~UiRenderer() {
    for (const KindProgram& k : programs_)
        if (k.program) glDeleteProgram(k.program);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (spriteTexture_) glDeleteTextures(1, &spriteTexture_);
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
}

bool UiRenderer::Init(GlslDialect dialect, std::string& error, std::shared_ptr<UiPreparation> prepared) {
    prepared_ = std::move(prepared);
    static_assert(std::size(kKindPrograms) == kKinds);
    for (int k = 0; k < kKinds; ++k) {
        const GLuint program = BuildProgram(kKindPrograms[k], dialect, error);
        if (!program) return false;
        programs_[k] = {program, glGetUniformLocation(program, "u_screen")};
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "u_sprites"), 0);
        glUniform1i(glGetUniformLocation(program, "u_font"), 1);
    }

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    for (GLuint a = 0; a < 5; ++a) glEnableVertexAttribArray(a);
    glBindVertexArray(0);

    std::string fontError;
    if (!prepared_ || !prepared_->TakeFont(font_, fontError)) font_ = FontAtlas::LoadDefault(fontError);
    glGenTextures(1, &fontTexture_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (font_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_->Width(), font_->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font_->Pixels().data());
        // The smaller levels down to one texel, made here rather than by glGenerateMipmap.
        std::vector<uint8_t> level = font_->Pixels();
        int w = font_->Width(), h = font_->Height();
        for (GLint mip = 1; w > 1 || h > 1; ++mip) {
            level = HalveTexels(level, w, h);
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            glTexImage2D(GL_TEXTURE_2D, mip, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, level.data());
        }
        font_->ReleasePixels();  // the texture holds them now
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        const uint8_t blank = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &blank);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        LogLine(fontError);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

    glGenTextures(1, &spriteTexture_);
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void UiRenderer::RefreshSprites(const SpriteLibrary& sprites) {
    // The atlas is reused while the same library holds the same number of sprites. An atlas
    // without regions is built again each time.
    if (packedLibrary_ == &sprites && packedCount_ == sprites.Count() && !atlas_.regions.empty()) return;
    const bool taken = prepared_ && prepared_->TakeSprites(sprites, atlas_);
    // Dropped after the first try, taken or not, so later rebuilds go through BuildSpriteAtlas.
    prepared_.reset();
    if (!taken) {
        atlas_ = BuildSpriteAtlas(sprites);
        sprites.ReleasePaintedPixels();  // the atlas has them; a later rebuild paints them again
    }
    packedLibrary_ = &sprites;
    packedCount_ = sprites.Count();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, spriteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas_.width, atlas_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas_.rgba.data());
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // It has to follow the upload.
    std::vector<uint8_t>().swap(atlas_.rgba);  // drawing needs only the regions
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UiRenderer::Draw(const std::vector<UiCommand>& commands, const SpriteLibrary& sprites, int width, int height,
                      RenderStats& stats) {
    if (commands.empty()) return;
    RefreshSprites(sprites);
    vertices_.clear();
    BuildUiVertices(commands, atlas_, font_.get(), vertices_);
    if (vertices_.empty()) return;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const KindProgram& k : programs_) {
        glUseProgram(k.program);
        glUniform2f(k.screen, float(width), float(height));
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, spriteTexture_);
    glBindVertexArray(vao_);
    buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(UiVertex));
    constexpr GLsizei stride = sizeof(UiVertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, u)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, localX)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, mode)));
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(UiVertex, r)));
    // Six vertices a quad, all of one kind; each run of one kind is a draw, in order.
    int current = -1;
    for (size_t first = 0; first < vertices_.size();) {
        const int kind = KindOf(vertices_[first]);
        size_t end = first + 6;
        while (end < vertices_.size() && KindOf(vertices_[end]) == kind) end += 6;
        end = std::min(end, vertices_.size());
        if (kind != current) {
            glUseProgram(programs_[kind].program);
            current = kind;
        }
        glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(end - first));
        ++stats.drawCalls;
        first = end;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace sb
