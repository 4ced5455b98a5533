/*
 * Holds a font bake and a sprite pack until the drawing side collects them. The font is baked on
 * its own thread behind a future, while sprites are packed on the calling thread and stored
 * finished. One mutex guards both slots, and taking a result empties its slot.
 */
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

}  // namespace

// Handed from the preparing threads to the drawing one.
struct UiPreparation::State {
    std::mutex guard;
    std::future<BakedFont> font;
    std::optional<PackedSprites> sprites;
};

UiPreparation::UiPreparation() : state_(std::make_unique<State>()) {}
UiPreparation::~UiPreparation() = default;

void UiPreparation::StartFont() {
    std::future<BakedFont> baking = std::async(std::launch::async, [] {
        BakedFont baked;
        baked.font = FontAtlas::LoadDefault(baked.error);
        return baked;
    });
    std::lock_guard lock(state_->guard);
    state_->font = std::move(baking);
}

bool UiPreparation::TakeFont(std::unique_ptr<FontAtlas>& font, std::string& error) {
    std::future<BakedFont> baking;
    {
        std::lock_guard lock(state_->guard);
        baking = std::move(state_->font);
    }
    // Invalid when no bake was started or it was already taken. get() waits for a running bake, so
    // the lock is released before it.
    if (!baking.valid()) return false;
    BakedFont baked = baking.get();
    font = std::move(baked.font);
    error = std::move(baked.error);
    return true;
}

void UiPreparation::PackSprites(const SpriteLibrary& sprites) {
    PackedSprites packed{&sprites, sprites.Count(), BuildSpriteAtlas(sprites)};
    // Must follow the packing, which reads the sprites' pixels.
    sprites.ReleasePaintedPixels();
    std::lock_guard lock(state_->guard);
    state_->sprites = std::move(packed);
}

bool UiPreparation::TakeSprites(const SpriteLibrary& sprites, SpriteAtlas& atlas) {
    std::optional<PackedSprites> packed;
    {
        std::lock_guard lock(state_->guard);
        packed.swap(state_->sprites);
    }
    // A pack counts only for the same library object with an unchanged sprite count; a rejected
    // one has already left the slot and is dropped.
    if (!packed || packed->library != &sprites || packed->count != sprites.Count()) return false;
    atlas = std::move(packed->atlas);
    return true;
}

}  // namespace sb
