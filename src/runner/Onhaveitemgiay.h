#pragma once
// The sneakers' bounce: a trigger volume met while the sneakers are worn springs the runner up.
#include "platform/behaviour.h"

namespace sb {

class Onhaveitemgiay : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace sb
