#include "chase/veldIkEmty.h"

#include <string>

#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/game_object.h"

namespace sb {

void veldIkEmty::Start() {
    IKMAGNET = this;
    sEttaget();
}

void veldIkEmty::sEttaget() {
    const std::string character = managerdata::manager->Getnowcharacter();
    if (character == "nvchinh") maintaget = positionmangnetl;
    else if (character == "nvgirl") maintaget = positionmangnetlgirl;
    else if (character == "nvgau") maintaget = positionmangnetlgau;
}

void veldIkEmty::OnAnimatorIK(int) {
    Animator& a = *animationPlayer;
    a.SetIKPositionWeight(Hand::Left, iklegth);
    a.SetIKPositionWeight(Hand::Right, iklegth1);
    // Nothing to reach for until a character is picked; the weights alone do no harm. No
    // weight, no reach: the goal is left where it was.
    if (iklegth <= 0 && iklegth1 <= 0) return;
    if (GameObject* grab = maintaget.get()) {
        const Vec3 at = grab->transform().position();
        a.SetIKPosition(Hand::Left, at);
        a.SetIKPosition(Hand::Right, at);
    }
}

}  // namespace sb
