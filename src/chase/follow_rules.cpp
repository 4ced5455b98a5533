/*
 * Computes one frame of a damped follow: StepFollow eases y and x separately, and FollowPosition
 * turns that step into a position whose z is not eased at all.
 */
#include "chase/follow_rules.h"

namespace sb {

namespace {
constexpr float kLowest = -1, kHighest = 7;
}

FollowStep StepFollow(Vec3 own, Vec3 target, float height, float height1, float heightDamping,
                      float heightDamping1, float dt) {
    FollowStep s;
    s.wantedHeight = target.y + height;
    s.wantedHeight1 = target.x + height1;
    // With damping 2 and a 0.02 s frame the factor is 0.04, so 4% of the gap closes.
    s.currentHeight = Lerp(own.y, s.wantedHeight, Clamp01(heightDamping * dt));
    s.currentHeight1 = Lerp(own.x, s.wantedHeight1, Clamp01(heightDamping1 * dt));
    return s;
}

Vec3 FollowPosition(const FollowStep& step, float targetZ, float gap, FollowHeight height) {
    const float y = height == FollowHeight::Free ? step.currentHeight : Clamp(step.currentHeight, kLowest, kHighest);
    return {step.currentHeight1, y, targetZ - gap};
}

}  // namespace sb
