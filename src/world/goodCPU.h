#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class goodCPU : public Behaviour {
public:
    inline static Ref<goodCPU> intance;

    void Start() override { intance = this; }
};

}  // namespace sb
