#pragma once
// A spray can: its spray shows while something named "pain" passes through its trigger.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class paintcans : public Behaviour {
public:
    Ref<GameObject> PHUN;  // the spray

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace sb
