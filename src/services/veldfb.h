#pragma once
// The sign-in component: the hook through which the game signs the player in.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class veldfb : public Behaviour {
public:
    inline static Ref<veldfb> checkloging;

    void Start() override { checkloging = this; }
};

}  // namespace sb
