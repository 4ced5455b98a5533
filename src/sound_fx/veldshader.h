#pragma once
// The runner's blob shadow: takes the runner's x and z, and lies on the ground or, once the
// runner is up high, at roof height.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class veldshader : public Behaviour {
public:
    Ref<GameObject> playertaget;  // the runner object

    static constexpr float kRoofRuleY = 4;  // runner above this: the shadow goes on the roofs
    static constexpr float kRoofY = 3;
    static constexpr float kGroundY = -0.15f;

    void Update() override;
};

// Height the shadow lies at for a runner at height `runnerY`.
constexpr float ShadowHeight(float runnerY) {
    return runnerY > veldshader::kRoofRuleY ? veldshader::kRoofY : veldshader::kGroundY;
}

}  // namespace sb
