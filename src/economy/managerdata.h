#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class managerdata : public Behaviour {
public:
    inline static Ref<managerdata> manager;

    void Awake() override { manager = this; }
};

}  // namespace sb
