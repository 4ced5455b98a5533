#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Makesupway : public Behaviour {
public:
    inline static Ref<Makesupway> makemap;
    inline static bool isnewgame = false;  // first game on this device: lay the tutorial
    inline static float checkshowx = 100;  // z of the next generation line

    void Start() override { makemap = this; }
};

}  // namespace sb
