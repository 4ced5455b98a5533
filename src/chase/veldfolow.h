#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class veldfolow : public Behaviour {
public:
    inline static float distance = 7;  // gap behind the runner along z
    inline static float height1 = 0;  // sideways offset from the runner
};

}  // namespace sb
