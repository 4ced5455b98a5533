#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class veldemty : public Behaviour {
public:
    inline static Ref<veldemty> emtyplayer;
    inline static bool alowcallhere = false;  // a new strike may be counted
    inline static int die = 0;  // strike counter
    inline static bool isactac = false;  // closing in at the start of a run

    void Start() override { emtyplayer = this; }

    // Told by the runner; the chaser's moves come with the chaser itself.
    void jump() {}
    void ExitJump() {}
    void OnthePause() {}
    void OntheResume() {}

    // Filled in by its own subsystem.
    Routine intheplay() { co_return; }
    void ResutTranformemty() {}
};

}  // namespace sb
