#pragma once
// The culling volume that travels with the runner: switches coins, power-ups and obstacles on
// as they come into range and off once passed.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Collider;

class goodCPU : public Behaviour {
public:
    inline static Ref<goodCPU> intance;

    void Start() override { intance = this; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Switches the volume's trigger box on or off.
    void GetStartrotay(bool on);
};

}  // namespace sb
