#pragma once
// The runner's hand reach, on its character model: the magnet or jetpack hand weights.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class IKanimation : public Behaviour {
public:
    inline static Ref<IKanimation> IKMAGNET;
    inline static float iklegth = 0;  // magnet or jetpack hand weight
    inline static float iklegth1 = 0;  // second jetpack hand weight

    void Start() override { IKMAGNET = this; }
};

}  // namespace sb
