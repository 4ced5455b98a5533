#pragma once
// Keeps the shown power-up timer panels stacked under one another, in a fixed order, with no
// gap where a timer has ended.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class TimerBarStack : public Behaviour {
public:
    std::vector<Ref<GameObject>> panels;  // top to bottom
    float top = 0;                        // anchored y of the first shown panel
    float step = 0;                       // from one panel to the next

    void LateUpdate() override;
};

}  // namespace sb
