#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class veldmapitro : public Behaviour {
public:
    inline static Ref<veldmapitro> instance;

    void Start() override { instance = this; }
};

}  // namespace sb
