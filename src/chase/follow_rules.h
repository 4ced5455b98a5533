#pragma once
// The damped follow shared by the chaser and the camera's look-at point.
#include "platform/math.h"

namespace sb {

struct FollowStep {
    float wantedHeight = 0, wantedHeight1 = 0;    // y and x aimed at
    float currentHeight = 0, currentHeight1 = 0;  // y and x after this frame's step
};

// One frame: y and x ease from `own` toward the target plus the offsets, each by its damping
// times the frame time (a factor clamped to [0, 1]).
FollowStep StepFollow(Vec3 own, Vec3 target, float height, float height1, float heightDamping,
                      float heightDamping1, float dt);
// Where the follower stands after `step`, `gap` behind the target along z; the chaser keeps
// to the ground (y within [-1, 7]), the camera's look-at point goes up with a flying runner.
enum class FollowHeight { KeepToGround, Free };
Vec3 FollowPosition(const FollowStep& step, float targetZ, float gap,
                    FollowHeight height = FollowHeight::KeepToGround);

}  // namespace sb
