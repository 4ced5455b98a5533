/*
 * Scales the turn by frame time, so a full circle takes 7.2 seconds at any frame rate.
 */
#include "world/quaydoituong.h"

#include "platform/engine.h"
#include "platform/transform.h"

namespace sb {

namespace {
constexpr float kDegreesPerSecond = 50;
}

void quaydoituong::Update() { transform().Rotate({0, kDegreesPerSecond * engine().time().deltaTime(), 0}); }

}  // namespace sb
