#include "chase/veldTagetLockAT.h"

#include "chase/follow_rules.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sb {

void veldTagetLockAT::Update() {
    GameObject* t = TAGETPLAYER.get();
    if (!t) return;
    const Vec3 to = t->transform().position();
    const FollowStep s = StepFollow(transform().position(), to, height, height1, heightDamping, heightDamping1,
                                    engine().time().deltaTime());
    wantedHeight = s.wantedHeight;
    wantedHeight1 = s.wantedHeight1;
    currentHeight = s.currentHeight;
    currentHeight1 = s.currentHeight1;
    // Held to the ground like the chaser, the point would leave a jetpack flight at 15 above
    // the top of the picture while the camera looks down at the track.
    transform().SetPosition(FollowPosition(s, to.z, 0, FollowHeight::Free));
}

}  // namespace sb
