#pragma once
// Debris breaking up in the air: every piece but the first drifts away from the middle of the
// copy and tumbles, while the copy itself flies as one body.
#include "platform/behaviour.h"

namespace sb {

class DebrisSpread : public Behaviour {
public:
    float speed = 3;      // units per second, outward
    float tumble = 220;   // degrees per second

    void Update() override;
};

}  // namespace sb
