#pragma once
// Draws the frame's user interface over the scene: one vertex list in command order, drawn
// in runs of elements of one kind, each kind by a program of its own.
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/render_stats.h"
#include "platform/gl/font_atlas.h"
#include "platform/gl/gl_api.h"
#include "platform/gl/shaders.h"
#include "platform/gl/sprite_atlas.h"
#include "platform/gl/stream_buffer.h"
#include "platform/gl/ui_batch.h"

namespace sb {

class UiPreparation;

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // A missing font is not an error: it is logged once and texts are left out. What
    // `prepared` holds (a baked font, a packed atlas) is taken instead of made here.
    bool Init(GlslDialect dialect, std::string& error, std::shared_ptr<UiPreparation> prepared = nullptr);
    void Draw(const std::vector<UiCommand>& commands, const SpriteLibrary& sprites, int width, int height,
              RenderStats& stats);

private:
    void RefreshSprites(const SpriteLibrary& sprites);

    // Panels, images, radially filled images, glyphs with their shadows.
    static constexpr int kKinds = 4;
    struct KindProgram {
        GLuint program = 0;
        GLint screen = -1;
    };
    KindProgram programs_[kKinds];
    GLuint vao_ = 0, spriteTexture_ = 0, fontTexture_ = 0;
    StreamBuffer buffer_;
    std::unique_ptr<FontAtlas> font_;
    std::shared_ptr<UiPreparation> prepared_;  // until its atlas is taken
    SpriteAtlas atlas_;
    const SpriteLibrary* packedLibrary_ = nullptr;
    size_t packedCount_ = 0;
    std::vector<UiVertex> vertices_;
};

}  // namespace sb
