#pragma once
// The power poles' lamp: blinks every half second.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class veldCotdien : public Behaviour {
public:
    Ref<GameObject> Child;  // the lamp "cd"
    float time = 0;         // seconds since the last blink
    bool onoff = false;

    void Start() override;
    void Update() override;
};

}  // namespace sb
