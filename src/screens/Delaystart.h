#pragma once
// The resume countdown's display: its own animation, running in real time while the game
// stands at time scale 0, calls it once per count; the last count restores the time scale.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class Text;

class Delaystart : public Behaviour {
public:
    inline static int delaysecons = 3;  // seconds left in the resume countdown; 3 when none runs

    Ref<Text> delaysecon;

    void Start() override;

    void showdelaytext();
    void Getvalue();
};

}  // namespace sb
