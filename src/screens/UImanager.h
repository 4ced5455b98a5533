#pragma once
#include "platform/behaviour.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "runner/Playermuving.h"

namespace sb {

class UImanager : public Behaviour {
public:
    inline static Ref<UImanager> uimanager;
    inline static int coinmuving = 0;  // score of the current run
    inline static int coin = 0;  // coins of the current run
    inline static int coinforuplv = 2000;  // score for the next pace step
    inline static bool selectkey = false;  // the player chose to revive with keys
    inline static bool getvan = false;  // a double tap may put on a hoverboard

    void Start() override { uimanager = this; }

    // Filled in by its own subsystem.
    void Lost() { Playermuving::isplay = false; LogLine("UImanager.Lost: the run is over"); }
};

}  // namespace sb
