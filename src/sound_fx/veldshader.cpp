/*
 * Places the shadow each frame: x and z come from playertaget, the height from the static player
 * through ShadowHeight.
 */
#include "sound_fx/veldshader.h"

#include "platform/game_object.h"
#include "runner/Playermuving.h"

namespace sb {

void veldshader::Update() {
    if (!Playermuving::player) return;
    const float y = Playermuving::player->transform().position().y;
    const Vec3 at = playertaget->transform().position();
    transform().SetPosition({at.x, ShadowHeight(y), at.z});
}

}  // namespace sb
