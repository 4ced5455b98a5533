#pragma once
// Procedural, anti-aliased icons for the interface. Item icons are in colour; interface
// glyphs (pause, play, sound, shop, lock, the arrows, white, circle) are white so the UI can tint
// them. All are 128 x 128 except "white", a 64 x 64 solid square.
#include <array>
#include <string_view>

#include "platform/sprite.h"

namespace sb {

inline constexpr std::array<std::string_view, 24> kGameSpriteNames = {
    "coin",  "key",  "hoverboard", "jetpack",   "sneakers", "magnet", "double_coins", "mystery_box", "pause",
    "play",  "sound_on", "sound_off", "shop",   "lock",     "arrow",  "white",        "circle",
    "arrow_left", "arrow_up", "arrow_down", "head_start", "board_classic", "board_blaze", "board_shark"};

// The named icon; an empty image (0 x 0) for a name not in kGameSpriteNames.
SpriteImage DrawGameSprite(std::string_view name);
// Its width and height (icons are square) without drawing it; 0 for an unknown name.
int GameSpriteSize(std::string_view name);
// Adds every icon above, under its name; each is drawn the first time a renderer asks.
void AddGameSprites(SpriteLibrary& library);

}  // namespace sb
