#pragma once
// The CPU part of the first interface renderer's work, made ahead on other threads while the
// window opens: the baked font and the painted, packed sprite atlas. None of it needs GL; the
// renderer handed it only uploads. Each part is taken once.
#include <memory>
#include <string>

namespace sb {

class FontAtlas;
class SpriteLibrary;
struct SpriteAtlas;

class UiPreparation {
public:
    UiPreparation();
    ~UiPreparation();  // waits for a font still baking
    UiPreparation(const UiPreparation&) = delete;
    UiPreparation& operator=(const UiPreparation&) = delete;

    // Starts baking the default font on a thread of its own.
    void StartFont();
    // True when a font was started: `font` is it (null when it failed, `error` saying why);
    // waits for the baking to end. False when none was: the caller bakes its own.
    bool TakeFont(std::unique_ptr<FontAtlas>& font, std::string& error);

    // Paints and packs every sprite of `sprites` now, on the calling thread, then lets the
    // painted pixels go (the atlas holds them).
    void PackSprites(const SpriteLibrary& sprites);
    // The packed atlas when it was made from `sprites` as they are now; it is taken either
    // way, so a stale one never lingers.
    bool TakeSprites(const SpriteLibrary& sprites, SpriteAtlas& atlas);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sb
