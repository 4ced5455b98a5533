#pragma once
// The camera rig: follows the runner from behind and above with damped x, y and z, plays
// its intro moves in the menu, and at the start of a run settles its gaps and releases it.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class GameObject;

class Perencamera : public Behaviour {
public:
    inline static Ref<Perencamera> managerscen;
    inline static float heightDamping = 2;          // damping of the rig's height
    inline static float heightDamping2 = 3;         // damping of the rig's z while damped
    inline static bool isfolowwenstartnew = false;  // the run has released the rig

    Ref<GameObject> target;     // the runner
    float distance = 10;        // gap behind the target along z when locked
    float height = 0;           // height above the target
    float height1 = 0;          // sideways offset added to the target's x
    float height2 = -5;         // z offset from the target while damped
    float heightDamping1 = 2;   // damping of the rig's x
    float wantedHeight = 0, wantedHeight1 = 0, wantedHeight2 = 0;
    float currentHeight = 0, currentHeight1 = 0, currentHeight2 = 0;
    Ref<Animator> amin;         // bools "play" and "again"
    bool isfolowsoll = true;    // z damped (true) or locked at target z - distance
    bool alow = true;           // playallgame may run
    Ref<GameObject> EffctsFly;  // speed effect of the jetpacks

    void Start() override;
    void LateUpdate() override;

    void playallgame();
    void GetItemFly();
    Routine delay();
    void DeleteIItemFly();
    void locktheagain();
    void ShowEffcts(bool value);
    void HidemapItro();
    void OpenUIAnimation();
    void StartMuvingBus() {}
    Routine delayfolowcameradie();

    Routine checkstart();
    Routine delaydisball();
    Routine folowTaget();
};

}  // namespace sb
