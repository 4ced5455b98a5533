#pragma once
// The culling volume that travels with the runner: switches coins, power-ups and obstacles on
// as they come into range and off once passed.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class goodCPU : public Behaviour {
public:
    inline static Ref<goodCPU> intance;

    void Start() override { intance = this; }

    // Filled in by its own subsystem.
    void GetStartrotay(bool) {}
};

}  // namespace sb
