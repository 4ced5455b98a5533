#pragma once
// The intro map: the pieces hidden when a run starts and when the camera swings into it.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class veldmapitro : public Behaviour {
public:
    inline static Ref<veldmapitro> instance;

    Ref<GameObject> CSSidie;        // hidden when the run starts
    Ref<GameObject> mapitroativer;  // the intro map, hidden by the camera rig

    void Start() override { instance = this; }

    void Muvingship();
    void HidemapItro();
};

}  // namespace sb
