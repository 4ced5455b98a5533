#pragma once
// The resume countdown's display, counted by its own real-time animation; the last count resumes.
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
