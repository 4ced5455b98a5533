#pragma once
// Small looks of the shop screens (internal to src/scene): cards that light up when opened,
// pictures that grow and sparkle at the check point, and buttons that follow their text.
#include <string>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class Button;
class GameObject;
class Image;
class Panel;
class Text;

// Eases a gold frame in behind a shop card while its "open" is true.
class ShopCardLook : public Behaviour {
public:
    Ref<Animator> moves;
    Ref<Panel> frame;
    void Update() override;

private:
    float t_ = 0;
};

// A strip picture: its widget grows with its scale, the sparkles circle with its "item"
// child's turn, and a lock shows while the store says it is not owned.
class PictureLook : public Behaviour {
public:
    Ref<GameObject> spin;      // the "item" child the spinner turns
    Ref<GameObject> sparkleA, sparkleB;
    Ref<GameObject> lock;
    float orbit = 60;          // canvas pixels at scale 1
    void Start() override;
    void Update() override;

private:
    Vec2 baseSize_;
    float shown_ = 1;
};

// The character shop's action button: green with a coin for a price, blue for "SELECT",
// grey for "SELECTED".
class ActionLook : public Behaviour {
public:
    Ref<Text> cost;
    Ref<Button> button;
    Ref<GameObject> coinIcon;
    void Update() override;
};

// A tab button lit while its page is shown.
class TabLook : public Behaviour {
public:
    Ref<Button> button;
    bool characters = true;  // lit while the character page is shown
    void Update() override;
};

// Shows the one child named as the saved selection under `key` ("nowcharacter").
class SelectedLook : public Behaviour {
public:
    std::string key = "nowcharacter";
    void Update() override;
};

}  // namespace sb
