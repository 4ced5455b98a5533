#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class veldmapitro : public Behaviour {
public:
    inline static Ref<veldmapitro> instance;

    void Start() override { instance = this; }

    // Filled in by its own subsystem.
    Ref<GameObject> mapitroativer;  // the intro map hidden when the run starts
};

}  // namespace sb
