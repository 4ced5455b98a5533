#pragma once
// A scene decoration: lays a few short trains down the lanes once, a second after it wakes.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace sb {

class veldMakeship : public Behaviour {
public:
    inline static Ref<veldMakeship> makeshipinstan;

    Ref<GameObject> ship;  // template of one car
    Vec3 locationship;     // where the next car goes
    float datalocation = 0;
    int randumlocation = 0;  // last length choice
    int locationz = 0;       // last lane choice

    void Start() override;

    Routine Laying(int count);
    void LayOneTrain();
};

}  // namespace sb
