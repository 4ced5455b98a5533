#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class NewHighscore : public Behaviour {
public:
    inline static Ref<NewHighscore> newhigh;

    void Start() override { newhigh = this; }
};

}  // namespace sb
