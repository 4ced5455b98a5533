#pragma once
// Keeps its object level with the runner and alongside it, on its own line across the track,
// while a run is live.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class checkposisonplayer : public Behaviour {
public:
    Ref<GameObject> taget;  // the object followed, set in the scene

    void Update() override;
};

}  // namespace sb
