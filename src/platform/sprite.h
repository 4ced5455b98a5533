#pragma once
// Procedural icon images, drawn by the art kit and packed into an atlas by a renderer.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render_frame.h"

namespace sb {

struct SpriteImage {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, rows from the top, straight alpha
};

// Sprites by id; id 0 is reserved for "no sprite".
class SpriteLibrary {
public:
    SpriteLibrary() { sprites_.emplace_back(); }
    SpriteId Add(SpriteImage image) {
        sprites_.push_back(std::move(image));
        return SpriteId(sprites_.size() - 1);
    }
    const SpriteImage& Get(SpriteId id) const { return sprites_[id]; }
    SpriteId Find(const std::string& name) const {
        for (size_t i = 1; i < sprites_.size(); ++i)
            if (sprites_[i].name == name) return SpriteId(i);
        return kNoSprite;
    }
    size_t Count() const { return sprites_.size(); }

private:
    std::vector<SpriteImage> sprites_;
};

}  // namespace sb
