/*
 * Sets the runner's hand IK whenever OnAnimatorIK runs, from weights shared by all instances and
 * goal objects held per instance.
 */
#include "runner/IKanimation.h"

#include "platform/animation.h"
#include "platform/game_object.h"
#include "runner/Manageritem.h"

namespace sb {

namespace {

void Reach(Animator& a, Hand hand, float weight, const Ref<GameObject>& goal) {
    a.SetIKPositionWeight(hand, weight);
    // The weight is set even at 0, which releases the hand; the goal matters only above that.
    if (weight <= 0) return;
    if (const GameObject* g = goal.get()) a.SetIKPosition(hand, g->transform().position());
}

}  // namespace

void IKanimation::OnAnimatorIK(int) {
    Animator* a = animationPlayer.get();
    if (!a) return;
    Reach(*a, Hand::Right, iklegth, positionRighHand);
    Reach(*a, Hand::Left, iklegth1, positionLeftHand);
}

void IKanimation::SetIKnamCham() { positionRighHand = positionmangnetl; }

void IKanimation::Deleteikbay() {
    if (!Manageritem::hutcoin) iklegth = 0;
    iklegth1 = 0;
}

}  // namespace sb
