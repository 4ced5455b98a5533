#pragma once
// The point the camera looks at: the chaser's damped follow without a gap, so the look-at
// point eases after the runner's height and lane and keeps level with it along the track.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class veldTagetLockAT : public Behaviour {
public:
    Ref<GameObject> TAGETPLAYER;  // the runner
    float height = 0;             // vertical offset from the runner's y
    float height1 = 0;            // sideways offset from the runner's x
    float heightDamping = 2;
    float heightDamping1 = 2;
    float wantedHeight = 0, wantedHeight1 = 0, currentHeight = 0, currentHeight1 = 0;

    void Update() override;
};

}  // namespace sb
