#pragma once
// A power-up on the track: spins its model and goes away when no run is live. It works only
// while the culling volume has it switched on.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "world/spin_step.h"

namespace sb {

class GameObject;

class veldIntheitem : public Behaviour {
public:
    Ref<GameObject> con;  // the spinning child "conitem"

    void Start() override;
    void Update() override;

private:
    SpinStep spin_;
};

}  // namespace sb
