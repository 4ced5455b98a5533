#pragma once
// A short-lived effect: removes its own object half a second after it appears.
#include "platform/behaviour.h"

namespace sb {

class veldEffectswendie : public Behaviour {
public:
    static constexpr float kLifetime = 0.5f;

    void Start() override;

private:
    Routine RemoveLater();
};

}  // namespace sb
