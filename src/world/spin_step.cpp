/*
 * Caches the rotation for the last angles asked for, and applies a step by multiplying on the
 * right, which turns about the object's own axes.
 */
#include "world/spin_step.h"

#include "platform/transform.h"

namespace sb {

// The reference is to the member itself, so a later call with other angles changes what it shows.
const Quat& SpinStep::For(Vec3 eulerDegrees) {
    if (!(eulerDegrees == degrees_)) {
        degrees_ = eulerDegrees;
        step_ = Quat::Euler(eulerDegrees);
    }
    return step_;
}

void TurnBy(Transform& t, const Quat& step) { t.SetLocalRotation(t.localRotation() * step); }

}  // namespace sb
