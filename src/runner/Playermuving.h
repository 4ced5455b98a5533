#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Playermuving : public Behaviour {
public:
    inline static Ref<Playermuving> player;
    inline static bool isplay = false;  // a run is live
    inline static float speedmuving = 15;  // forward speed, units per second of game time

    void Start() override { player = this; }
};

}  // namespace sb
