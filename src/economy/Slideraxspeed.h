#pragma once
// The speed boost gauge: its fill, the coin icons it takes in, and the burst when it is full.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sb {

class Slideraxspeed : public Behaviour {
public:
    inline static Ref<Slideraxspeed> instance;
    inline static bool IntheuseingItem = false;  // a speed burst is running

    void Start() override { instance = this; }

    // Takes over a coin icon that has reached the gauge; it comes with the gauge.
    void Muvingojecttotranform(GameObject&) {}

    // Filled in by its own subsystem.
    void Getvalue() {}
    void Getfalse() {}
};

}  // namespace sb
