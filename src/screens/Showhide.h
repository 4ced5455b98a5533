#pragma once
// Follows its own visibility to a camera, and does nothing else.
#include "platform/behaviour.h"

namespace sb {

class Showhide : public Behaviour {
public:
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }
};

}  // namespace sb
