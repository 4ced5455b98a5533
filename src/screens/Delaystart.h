#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Delaystart : public Behaviour {
public:
    inline static int delaysecons = 3;  // seconds left in the resume countdown
};

}  // namespace sb
