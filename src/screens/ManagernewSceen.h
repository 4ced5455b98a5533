#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class ManagernewSceen : public Behaviour {
public:
    inline static Ref<ManagernewSceen> Intance;
    inline static bool alowmuving = false;  // intro scene movement switch
    inline static bool startmuvingbus = false;  // intro scene bus switch

    void Start() override { Intance = this; }
};

}  // namespace sb
