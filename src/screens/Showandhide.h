#pragma once
// Switches the menu to the shop's close-up of the character and back.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class Showandhide : public Behaviour {
public:
    Ref<GameObject> MEnubuy;   // the shop's view
    Ref<GameObject> thismenu;  // the menu
    Ref<GameObject> map;       // the scenery
    Ref<GameObject> cam;       // the third child of this object

    void backcameratobehigh();
    void gotothemain();
};

}  // namespace sb
