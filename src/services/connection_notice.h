#pragma once
// The look of the no-connection notice: while its animator is enabled with the bool "open"
// raised, the card eases in from above and fades up; otherwise it eases out and hides.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class GameObject;
class Panel;
class Text;
class Widget;

class ConnectionNotice : public Behaviour {
public:
    Ref<Animator> animator;
    Ref<GameObject> card;  // hidden while fully out
    Ref<Widget> cardWidget;
    Ref<Panel> background;
    Ref<Text> title;
    Ref<Text> detail;

    static constexpr float kEaseSeconds = 0.25f;
    static constexpr float kSlide = 40;  // canvas pixels it travels while easing

    void Awake() override;
    void Update() override;

    bool wantsShown() const;
    float shown() const { return shown_; }  // 0 out .. 1 fully in

private:
    void Apply();

    float shown_ = 0;
    float restY_ = 0;
    float backgroundAlpha_ = 1;
};

}  // namespace sb
