#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class autoscale : public Behaviour {
public:
    inline static Ref<autoscale> atsc;

    void Start() override { atsc = this; }
};

}  // namespace sb
