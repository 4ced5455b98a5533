#pragma once
// A coin icon flying across the screen to the speed gauge, which takes it over on arrival.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class Transform;

class MuvingcointinItemax : public Behaviour {
public:
    Ref<GameObject> dic;  // the object whose place the icon flies to

    void GetDich(Transform& tranformm);
    void Update() override;
};

// The icon has arrived once x and y, each rounded to a whole pixel (halves to even), match.
bool IconArrived(Vec3 icon, Vec3 target);

}  // namespace sb
