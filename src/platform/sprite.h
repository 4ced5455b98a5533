#pragma once
// Procedural icon images, drawn by the art kit and packed into an atlas by a renderer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render_frame.h"

namespace sb {

struct SpriteImage {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, rows from the top, straight alpha
};

// Sprites by id; id 0 is reserved for "no sprite". A sprite may come with a painter instead
// of pixels: its name and size are known at once, its pixels are painted the first time a
// renderer asks for them, so a run without a picture never pays for them. Painted pixels
// are a cache: once a renderer has packed them they can be dropped and are painted again
// if ever asked for.
class SpriteLibrary {
public:
    using Painter = std::function<SpriteImage()>;

    SpriteLibrary() { sprites_.emplace_back(); }
    SpriteId Add(SpriteImage image) {
        sprites_.push_back({std::move(image), nullptr});
        return SpriteId(sprites_.size() - 1);
    }
    SpriteId AddPainted(std::string name, int width, int height, Painter paint) {
        sprites_.push_back({SpriteImage{std::move(name), width, height, {}}, std::move(paint)});
        return SpriteId(sprites_.size() - 1);
    }
    // The sprite with its pixels, painted now if they were not yet.
    const SpriteImage& Get(SpriteId id) const {
        const Entry& e = sprites_[id];
        if (e.paint && !e.painted) Paint(e);
        return e.image;
    }
    // Name and size only: never paints.
    const SpriteImage& Peek(SpriteId id) const { return sprites_[id].image; }
    bool IsPainted(SpriteId id) const { return !sprites_[id].paint || sprites_[id].painted; }
    // Drops every painted sprite's pixels (those given as pixels stay); names and sizes stay.
    void ReleasePaintedPixels() const {
        for (const Entry& e : sprites_)
            if (e.paint && e.painted) {
                std::vector<uint8_t>().swap(e.image.rgba);
                e.painted = false;
            }
    }
    SpriteId Find(const std::string& name) const {
        for (size_t i = 1; i < sprites_.size(); ++i)
            if (sprites_[i].image.name == name) return SpriteId(i);
        return kNoSprite;
    }
    size_t Count() const { return sprites_.size(); }

private:
    struct Entry {
        mutable SpriteImage image;
        Painter paint;
        mutable bool painted = false;
    };
    static void Paint(const Entry& e) {
        SpriteImage painted = e.paint();
        e.painted = true;
        // The name and size were promised before the pixels existed; pixels that do not fit
        // them are dropped (a renderer shows such a sprite as a plain block).
        if (painted.width == e.image.width && painted.height == e.image.height) e.image.rgba = std::move(painted.rgba);
    }
    std::vector<Entry> sprites_;
};

}  // namespace sb
