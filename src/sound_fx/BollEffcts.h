#pragma once
// The boost ball around the runner: grows when opened, shrinks and hides when closed.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class BollEffcts : public Behaviour {
public:
    inline static Ref<BollEffcts> instance;

    void Start() override { instance = this; }
};

}  // namespace sb
