#pragma once
// The display volume that travels with the runner: reveals power-ups coming into range and
// removes those left behind (double coins excepted).
#include "platform/behaviour.h"

namespace sb {

class Collider;

class GoddCPUshow : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace sb
