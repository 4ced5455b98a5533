#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class veldIkEmty : public Behaviour {
public:
    inline static Ref<veldIkEmty> IKMAGNET;
    inline static float iklegth = 0;  // grab weight, one side
    inline static float iklegth1 = 0;  // grab weight, other side

    void Start() override { IKMAGNET = this; }

    // Picks the grab point on the selected character; comes with the chaser's grab.
    void sEttaget() {}
};

}  // namespace sb
