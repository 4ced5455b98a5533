/*
 * Looks up the child to spin once at start; each update then turns it and, once
 * Playermuving::isplay is false, destroys the whole object.
 */
#include "world/veldIntheitem.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "runner/Playermuving.h"
#include "world/spin_step.h"

namespace sb {

namespace {
constexpr float kSpinDegreesPerSecond = 50;
}  // namespace

void veldIntheitem::Start() {
    if (Transform* c = transform().Find("conitem")) con = &c->gameObject();
}

void veldIntheitem::Update() {
    if (GameObject* c = con.get()) {
        // Function-local static: one SpinStep serves all instances of the class.
        static SpinStep spin;
        TurnBy(c->transform(), spin.For({0, 0, kSpinDegreesPerSecond * engine().time().deltaTime()}));
    }
    if (!Playermuving::isplay) engine().scene().Destroy(gameObject());
}

}  // namespace sb
