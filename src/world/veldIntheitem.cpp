#include "world/veldIntheitem.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "runner/Playermuving.h"

namespace sb {

namespace {
constexpr float kSpinDegreesPerSecond = 50;
}  // namespace

void veldIntheitem::Start() {
    if (Transform* c = transform().Find("conitem")) con = &c->gameObject();
}

void veldIntheitem::Update() {
    if (GameObject* c = con.get()) {
        TurnBy(c->transform(), spin_.For({0, 0, kSpinDegreesPerSecond * engine().time().deltaTime()}));
    }
    if (!Playermuving::isplay) engine().scene().Destroy(gameObject());
}

}  // namespace sb
