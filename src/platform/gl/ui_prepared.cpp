#include "platform/gl/ui_prepared.h"

#include <future>
#include <mutex>
#include <optional>

#include "platform/gl/font_atlas.h"
#include "platform/gl/sprite_atlas.h"
#include "platform/sprite.h"

namespace sb {

namespace {

struct BakedFont {
    std::unique_ptr<FontAtlas> font;
    std::string error;
};

struct PackedSprites {
    const SpriteLibrary* library = nullptr;
    size_t count = 0;
    SpriteAtlas atlas;
};

// Handed from the preparing threads to the drawing one; each is taken once.
struct Prepared {
    std::mutex guard;
    std::future<BakedFont> font;
    std::optional<PackedSprites> sprites;
};

Prepared& Slot() {
    static auto* slot = new Prepared;  // never destroyed: a baking thread may outlive main
    return *slot;
}

}  // namespace

void StartPreparingUiFont() {
    std::future<BakedFont> baking = std::async(std::launch::async, [] {
        BakedFont baked;
        baked.font = FontAtlas::LoadDefault(baked.error);
        return baked;
    });
    std::lock_guard lock(Slot().guard);
    Slot().font = std::move(baking);
}

bool TakePreparedUiFont(std::unique_ptr<FontAtlas>& font, std::string& error) {
    std::future<BakedFont> baking;
    {
        std::lock_guard lock(Slot().guard);
        baking = std::move(Slot().font);
    }
    if (!baking.valid()) return false;
    BakedFont baked = baking.get();
    font = std::move(baked.font);
    error = std::move(baked.error);
    return true;
}

void PrepareSpriteAtlas(const SpriteLibrary& sprites) {
    PackedSprites packed{&sprites, sprites.Count(), BuildSpriteAtlas(sprites)};
    sprites.ReleasePaintedPixels();
    std::lock_guard lock(Slot().guard);
    Slot().sprites = std::move(packed);
}

bool TakePreparedSpriteAtlas(const SpriteLibrary& sprites, SpriteAtlas& atlas) {
    std::optional<PackedSprites> packed;
    {
        std::lock_guard lock(Slot().guard);
        packed.swap(Slot().sprites);
    }
    if (!packed || packed->library != &sprites || packed->count != sprites.Count()) return false;
    atlas = std::move(packed->atlas);
    return true;
}

}  // namespace sb
