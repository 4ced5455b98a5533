/*
 * During a run, copies the followed object's y and z each frame and keeps its own x; without a
 * taget it stays put.
 */
#include "runner/checkposisonplayer.h"

#include "platform/game_object.h"
#include "runner/Playermuving.h"

namespace sb {

void checkposisonplayer::Update() {
    if (!Playermuving::isplay) return;
    GameObject* followed = taget.get();
    if (!followed) return;
    const Vec3 own = transform().position();
    const Vec3 t = followed->transform().position();
    transform().SetPosition({own.x, t.y, t.z});
}

}  // namespace sb
