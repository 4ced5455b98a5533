#pragma once
// Turns its object slowly about its own vertical axis: windmill sails, signs, pickups on show.
#include "platform/behaviour.h"

namespace sb {

class quaydoituong : public Behaviour {
public:
    void Update() override;
};

}  // namespace sb
