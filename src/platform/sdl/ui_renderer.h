#pragma once
// Draws the frame's user interface over the scene in one batched draw.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/desktop_backend.h"
#include "platform/sdl/font_atlas.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/shaders.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/stream_buffer.h"
#include "platform/sdl/ui_batch.h"

namespace sb {

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // A missing font is not an error: it is logged once and texts are left out.
    bool Init(GlslDialect dialect, std::string& error);
    void Draw(const std::vector<UiCommand>& commands, const SpriteLibrary& sprites, int width, int height,
              RenderStats& stats);

private:
    void RefreshSprites(const SpriteLibrary& sprites);

    GLuint program_ = 0, vao_ = 0, spriteTexture_ = 0, fontTexture_ = 0;
    StreamBuffer buffer_;
    GLint screen_ = -1, fontTexel_ = -1;
    std::unique_ptr<FontAtlas> font_;
    SpriteAtlas atlas_;
    const SpriteLibrary* packedLibrary_ = nullptr;
    size_t packedCount_ = 0;
    std::vector<UiVertex> vertices_;
};

}  // namespace sb
