#pragma once
// Hand reach for a jointed rig: after the pose is set, each arm bends toward its animator's
// hand goal by the goal's weight (shoulder and elbow only, like a two-bone solver).
#include <functional>

namespace sb {

class Animator;
struct RigObjects;

std::function<void(Animator&)> MakeArmReach(const RigObjects& rig);

}  // namespace sb
