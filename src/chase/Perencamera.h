#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Perencamera : public Behaviour {
public:
    inline static Ref<Perencamera> managerscen;
    inline static float heightDamping = 2;  // height damping
    inline static bool isfolowwenstartnew = false;  // the start move has finished

    void Start() override { managerscen = this; }

    // Filled in by its own subsystem.
    void playallgame() {}
    Routine delayfolowcameradie() { co_return; }
};

}  // namespace sb
