#pragma once
// The CPU part of the first interface renderer's work, made ahead on other threads while the
// window opens: the baked font and the painted, packed sprite atlas. None of it needs GL;
// the renderer that takes it only uploads.
#include <memory>
#include <string>

namespace sb {

class FontAtlas;
class SpriteLibrary;
struct SpriteAtlas;

// Starts baking the default font on a thread of its own, for the next UiRenderer::Init.
void StartPreparingUiFont();
// True when a font was being prepared: `font` is it (null when it failed, `error` saying why);
// waits for the baking to end. False when none was: the caller bakes its own.
bool TakePreparedUiFont(std::unique_ptr<FontAtlas>& font, std::string& error);

// Paints and packs every sprite of `sprites` now, on the calling thread, then lets the
// painted pixels go (the atlas holds them). For the first renderer that draws.
void PrepareSpriteAtlas(const SpriteLibrary& sprites);
// The prepared atlas when it was made from `sprites` as they are now; it is taken either way,
// so a stale one never lingers.
bool TakePreparedSpriteAtlas(const SpriteLibrary& sprites, SpriteAtlas& atlas);

}  // namespace sb
