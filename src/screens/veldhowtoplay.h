#pragma once
// The how-to-play overlay of the first runs: four swipe hints, each started once when the
// runner has passed its distance, sliding an arrow across the screen while it fades.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class GameObject;

class veldhowtoplay : public Behaviour {
public:
    inline static Ref<veldhowtoplay> Howtoplay;

    Ref<GameObject> howtostyle;       // the moving hint, "stylemuving"
    Ref<GameObject> howtostylerotay;  // its arrow image, "img"
    bool rightbol = true, Leftbol = true, upbol = true, downbol = true;

    void Start() override;
    void Update() override;

    Routine ringht();
    Routine left();
    Routine up();
    Routine down();

private:
    // The hint's place in screen pixels (origin bottom-left), kept on its transform and
    // mirrored onto its widget.
    void Place(Vec2 screen);
    void Move(Vec2 step);
    void Turn(float degrees);
    void Tint();
    Color color_{1, 1, 1, 1};  // the working colour
};

}  // namespace sb
