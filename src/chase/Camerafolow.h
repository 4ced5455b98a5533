#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Camerafolow : public Behaviour {
public:
    inline static Ref<Camerafolow> camfolowplayer;
    inline static float speed = 1.5f;  // follow speed

    void Start() override { camfolowplayer = this; }

    // Filled in by its own subsystem.
    void Intanceectff() {}
};

}  // namespace sb
