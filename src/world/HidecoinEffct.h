#pragma once
// Hides whatever coin group (a trigger volume tagged "hidecoin") runs into its object.
#include "platform/behaviour.h"

namespace sb {

class HidecoinEffct : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace sb
