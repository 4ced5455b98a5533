#pragma once
// A marker for an object meant to outlive a scene load; it has no behaviour.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class DonDestroi : public Behaviour {
public:
    Ref<DonDestroi> intance;  // never set or read
};

}  // namespace sb
