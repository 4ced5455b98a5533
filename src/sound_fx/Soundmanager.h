#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Soundmanager : public Behaviour {
public:
    inline static Ref<Soundmanager> soundmanager;
    inline static float pitchsound = 0.75f;  // pitch of the next coin sound

    void Start() override { soundmanager = this; }
};

}  // namespace sb
