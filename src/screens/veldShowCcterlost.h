#pragma once
// Tells the screen controller when the results' character holder is shown and hidden.
#include "platform/behaviour.h"

namespace sb {

class veldShowCcterlost : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sb
