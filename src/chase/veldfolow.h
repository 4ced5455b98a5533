#pragma once
// The chaser's damped follower: keeps its object a gap behind the runner, easing toward the
// runner's height and lane. The chaser's routines move him by changing the shared gap and
// sideways offset.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class veldfolow : public Behaviour {
public:
    inline static float distance = 7;  // gap behind the target along z
    inline static float height1 = 0;   // sideways offset from the target's x

    Ref<GameObject> target;    // the runner
    float height = 0;          // vertical offset from the target's y
    float heightDamping = 2;   // of the vertical follow
    float heightDamping1 = 2;  // of the sideways follow
    float wantedHeight = 0, wantedHeight1 = 0, currentHeight = 0, currentHeight1 = 0;

    void Start() override;
    void Update() override;
};

}  // namespace sb
