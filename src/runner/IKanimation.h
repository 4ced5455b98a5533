#pragma once
// The runner's hand reach, on its character model: the hands hold the magnet or the jetpack's
// grips, each hand with its own weight.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class GameObject;

class IKanimation : public Behaviour {
public:
    inline static Ref<IKanimation> IKMAGNET;
    inline static float iklegth = 0;  // right hand: magnet or jetpack
    inline static float iklegth1 = 0;  // left hand: jetpack

    Ref<Animator> animationPlayer;
    Ref<GameObject> positionmangnetl;  // where the hand holds the magnet
    Ref<GameObject> positionRighHand, positionLeftHand;  // the hands' goals now

    void Start() override { IKMAGNET = this; }
    void OnAnimatorIK(int layer) override;

    void SetIKnamCham();
    // The jetpack lets go; the magnet hand keeps its hold while the magnet lasts.
    void Deleteikbay();
};

}  // namespace sb
