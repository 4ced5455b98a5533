#pragma once
// A double tap (press, release, press within 0.2 s) puts the runner on a hoverboard from
// the player's stock. Presses further apart lock the watch out for a second.
#include "platform/behaviour.h"

namespace sb {

class input : public Behaviour {
public:
    float delaytimerforitemvan = 0;  // game seconds counted while the watch runs
    int alow = 0;                    // a first press was seen
    int alow1 = 0;                   // then a release
    float lasttimer = 0;             // the timer at the first press
    float secontme = 0;              // the timer at the second press

    void Start() override;
    void Update() override;

    void getinputitemvan();
    Routine inthevanite();
    Routine delayclicagain();
};

}  // namespace sb
