// The rig's hand reach on its own: a guard standing apart, his hand goals set directly.
#include <gtest/gtest.h>

#include "chase_fixture.h"
#include "scene/rig_reach.h"
#include "scene/runner_rig.h"

namespace sb {
namespace {

// Poses a guard built apart from the running game and checks how far one frame of the arm solver
// brings a hand toward a goal. The test turns a shoulder offset into a world goal, measures the
// gap, sets weight and goal on the guard's animator, runs a frame and measures again. The other
// hand and the upper arm's length are checked too, so a solver that stretches bones or moves the
// wrong arm fails.
struct ReachCase {
    const char* what;
    Hand hand;
    Vec3 fromShoulder;  // the goal, in world units from the shoulder
    float weight;
    float expectedGap;  // hand to goal after the pass; kHalfWay or kUnmoved measure from before
    float slack;
};

// Both markers are negative because a distance cannot be, so no real expected gap can be mistaken
// for one.
constexpr float kHalfWay = -1, kUnmoved = -2;

class ArmReach : public ChaseFixture, public ::testing::WithParamInterface<ReachCase> {
protected:
    RigObjects guard;
    void SetUp() override {
        ChaseFixture::SetUp();
        guard = BuildRigObjects(scene(), "test guard", CharacterLook::Chaser, nullptr, {10, -0.2f, 0}, {0, 180, 0});
        guard.model->GetComponent<Animator>()->solveIK = MakeArmReach(guard);
        // These frames pose the guard with the solver attached, so the test's "before" distances
        // come from an animated pose.
        RunFrames(2);
    }
    Vec3 At(BoneId b) { return RigBone(guard, b).transform().position(); }
};

TEST_P(ArmReach, TheHandGoesToTheGoalByItsWeight) {
    const ReachCase& c = GetParam();
    const bool left = c.hand == Hand::Left;
    const BoneId shoulder = left ? BoneId::UpperArmL : BoneId::UpperArmR;
    const BoneId hand = left ? BoneId::HandL : BoneId::HandR;
    const BoneId other = left ? BoneId::HandR : BoneId::HandL;
    const Vec3 goal = At(shoulder) + c.fromShoulder;
    const float before = Distance(At(hand), goal);
    const Vec3 otherBefore = At(other);

    Animator& a = *guard.model->GetComponent<Animator>();
    a.SetIKPositionWeight(c.hand, c.weight);
    a.SetIKPosition(c.hand, goal);
    RunFrames(1);  // the idle pose barely moves from one frame to the next
    const float expected = c.expectedGap == kHalfWay ? before * 0.5f : c.expectedGap == kUnmoved ? before : c.expectedGap;
    EXPECT_NEAR(Distance(At(hand), goal), expected, c.slack) << c.what;
    EXPECT_LT(Distance(At(other), otherBefore), 0.02f) << c.what << ": the other hand keeps its pose";
    EXPECT_NEAR(Distance(At(shoulder), At(shoulder == BoneId::UpperArmL ? BoneId::ForearmL : BoneId::ForearmR)),
                0.27f * 1.12f, 1e-3f)
        << c.what << ": the bones keep their length";
}

// Full arm length: 0.52 * 1.12 = 0.5824. The goal 2 away therefore leaves a gap of about 1.418,
// while the full-weight goals at about 0.41, 0.45 and 0.42 lie within reach.
constexpr float kArm = (0.27f + 0.25f) * 1.12f;

INSTANTIATE_TEST_SUITE_P(
    Chaser, ArmReach,
    ::testing::Values(ReachCase{"ahead, in reach", Hand::Left, {0, -0.1f, 0.4f}, 1, 0, 0.01f},
                      ReachCase{"out to the side", Hand::Right, {0.45f, 0, 0}, 1, 0, 0.01f},
                      ReachCase{"up and ahead", Hand::Right, {0, 0.3f, 0.3f}, 1, 0, 0.01f},
                      ReachCase{"half the weight, half the way", Hand::Left, {0.1f, 0.2f, 0.4f}, 0.5f, kHalfWay, 0.03f},
                      ReachCase{"out of reach: the arm points at it", Hand::Left, {0, 0, 2}, 1, 2 - kArm, 0.01f},
                      ReachCase{"no weight, no reach", Hand::Right, {0, 0.3f, 0.3f}, 0, kUnmoved, 0.02f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace sb
