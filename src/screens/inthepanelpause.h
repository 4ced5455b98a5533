#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class inthepanelpause : public Behaviour {
public:
    inline static Ref<inthepanelpause> pauses;
    inline static bool ispause = false;  // settings opened from the pause panel
    inline static float datatime = 0;  // time scale saved while paused

    void Start() override { pauses = this; }
};

}  // namespace sb
