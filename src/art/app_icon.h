#pragma once
// The app's own icon, for the home screen and the browser's install prompt.
#include "platform/sprite.h"

namespace sb {

enum class IconShape {
    Rounded,   // a rounded square on transparency, shown as it is
    Maskable,  // full bleed: the launcher cuts its own shape, the picture stays in the middle
};

// A square icon of `size` pixels: a three-lane track running to the horizon under a coin.
SpriteImage DrawAppIcon(int size, IconShape shape);

// The share of the maskable icon's width that no launcher's mask may cut, as a circle's
// diameter around the middle.
inline constexpr float kMaskSafeDiameter = 0.8f;

}  // namespace sb
