#include "scene/rig_reach.h"

#include <cmath>

#include "platform/animation.h"
#include "platform/game_object.h"
#include "scene/runner_rig.h"

namespace sb {

namespace {

constexpr float kTiny = 1e-6f;

struct Arm {
    Ref<GameObject> upper, lower, hand;
};

// The shortest turn taking direction `from` onto `to`; none when either is degenerate.
Quat TurnBetween(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized(), b = to.Normalized();
    const Vec3 axis = Cross(a, b);
    if (axis.LengthSquared() < kTiny) return Quat::Identity();
    return Quat::AngleAxis(std::acos(Clamp(Dot(a, b), -1, 1)) * kRadToDeg, axis);
}

void Reach(const Arm& arm, Vec3 goal, float weight, Vec3 bendToward) {
    GameObject *upper = arm.upper.get(), *lower = arm.lower.get(), *hand = arm.hand.get();
    if (weight <= 0 || !upper || !lower || !hand) return;
    Transform &tu = upper->transform(), &tl = lower->transform();
    const Vec3 s = tu.position(), e = tl.position(), h = hand->transform().position();
    const Vec3 t = Lerp(h, goal, weight);
    const Vec3 u = e - s, v = h - e;
    const float a = u.Length(), b = v.Length();
    if (a < kTiny || b < kTiny) return;
    const float d = Clamp((t - s).Length(), std::fabs(a - b) + 1e-3f, a + b - 1e-3f);

    // Elbow: open or close it so the hand ends up d from the shoulder.
    const float want = std::acos(Clamp((a * a + b * b - d * d) / (2 * a * b), -1, 1));
    const float now = std::acos(Clamp(Dot(-u, v) / (a * b), -1, 1));
    Vec3 axis = Cross(v, -u);  // turning v about it brings the hand toward the shoulder
    if (axis.LengthSquared() < kTiny) axis = Cross(v, bendToward);
    if (axis.LengthSquared() < kTiny) return;
    const Quat elbow = Quat::AngleAxis((now - want) * kRadToDeg, axis);

    // Shoulder: swing the bent arm so the hand lies on the goal.
    const Quat shoulder = TurnBetween(u + elbow * v, t - s);
    const Quat upperWas = tu.rotation(), lowerWas = tl.rotation();
    tu.SetRotation((shoulder * upperWas).Normalized());
    tl.SetRotation((shoulder * elbow * lowerWas).Normalized());
}

}  // namespace

std::function<void(Animator&)> MakeArmReach(const RigObjects& rig) {
    const Arm left{&RigBone(rig, BoneId::UpperArmL), &RigBone(rig, BoneId::ForearmL), &RigBone(rig, BoneId::HandL)};
    const Arm right{&RigBone(rig, BoneId::UpperArmR), &RigBone(rig, BoneId::ForearmR), &RigBone(rig, BoneId::HandR)};
    Ref<GameObject> root = rig.root;
    return [left, right, root](Animator& a) {
        if (a.GetIKPositionWeight(Hand::Left) <= 0 && a.GetIKPositionWeight(Hand::Right) <= 0) return;
        // A straight arm folds forward, as an elbow does.
        const Vec3 forward = root ? root->transform().rotation() * Vec3::Forward() : Vec3::Forward();
        Reach(left, a.GetIKPosition(Hand::Left), a.GetIKPositionWeight(Hand::Left), forward);
        Reach(right, a.GetIKPosition(Hand::Right), a.GetIKPositionWeight(Hand::Right), forward);
    };
}

}  // namespace sb
