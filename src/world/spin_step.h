#pragma once
// The turn a spinning thing makes this frame. A spinner keeps its last step: at a steady frame
// rate the step is the same every frame, so the rotation is built once, not once a frame.
#include "platform/math.h"

namespace sb {

class Transform;

// Remembers the last step it built; asked again for the same angles it hands that one back.
class SpinStep {
public:
    // The rotation Transform::Rotate would build from these Euler degrees.
    const Quat& For(Vec3 eulerDegrees);

private:
    Vec3 degrees_{};
    Quat step_{};
};

// Turns `t` about its own axes by `step`, as Transform::Rotate does.
void TurnBy(Transform& t, const Quat& step);

}  // namespace sb
