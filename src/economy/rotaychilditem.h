#pragma once
// Spins the child "item" of a shop picture while the picture is the current one.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class rotaychilditem : public Behaviour {
public:
    Ref<GameObject> child;  // "item"
    bool istrue = false;    // the picture stands at the check point

    void Start() override;
    void Update() override;
};

}  // namespace sb
