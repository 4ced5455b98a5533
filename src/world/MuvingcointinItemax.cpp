/*
 * Moves an icon part of the remaining way to its target on each frame, and hands it to
 * Slideraxspeed once both places round to the same x and y.
 */
#include "world/MuvingcointinItemax.h"

#include <cmath>

#include "economy/Slideraxspeed.h"
#include "platform/engine.h"

namespace sb {

namespace {
constexpr float kFlightRate = 15;
}

bool IconArrived(Vec3 icon, Vec3 target) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::nearbyint(icon.x) == std::nearbyint(target.x) && std::nearbyint(icon.y) == std::nearbyint(target.y);
}

void MuvingcointinItemax::GetDich(Transform& tranformm) { dic = &tranformm.gameObject(); }

void MuvingcointinItemax::Update() {
    // Without a target from GetDich the icon stays where it is.
    if (!dic) return;
    const Vec3 target = dic->transform().position();
    // A frame of 0.02 s covers 0.3 of the remaining way; the clamp stops a frame longer than 1/15
    // s from overshooting.
    const float t = Clamp01(kFlightRate * engine().time().deltaTime());
    transform().SetPosition(Lerp(transform().position(), target, t));
    if (IconArrived(transform().position(), target)) Slideraxspeed::instance->Muvingojecttotranform(gameObject());
}

}  // namespace sb
