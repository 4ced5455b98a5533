#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Slideraxspeed : public Behaviour {
public:
    inline static Ref<Slideraxspeed> instance;
    inline static bool IntheuseingItem = false;  // a speed burst is running

    void Start() override { instance = this; }
};

}  // namespace sb
