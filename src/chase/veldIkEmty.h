#pragma once
// The chaser's grab: in every hand-reach pass both of his hands reach for the grab point on
// the selected character, each with its own weight (0 until a catch).
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class GameObject;

class veldIkEmty : public Behaviour {
public:
    inline static Ref<veldIkEmty> IKMAGNET;
    inline static float iklegth = 0;   // left hand's weight
    inline static float iklegth1 = 0;  // right hand's weight

    Ref<Animator> animationPlayer;  // the chaser's controller
    Ref<GameObject> positionmangnetl, positionmangnetlgirl, positionmangnetlgau;  // grab points per character
    Ref<GameObject> maintaget;      // grab point of the selected character

    void Start() override;
    void OnAnimatorIK(int layer) override;

    // Picks the grab point by the selected character.
    void sEttaget();
};

}  // namespace sb
