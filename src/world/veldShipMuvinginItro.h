#pragma once
// A train of the intro scene, sliding across behind the menu and going round again.
#include "platform/behaviour.h"

namespace sb {

class veldShipMuvinginItro : public Behaviour {
public:
    float speed = 10;  // signed, units per second of game time along its own forward axis

    void Start() override;
    void Update() override;
};

}  // namespace sb
