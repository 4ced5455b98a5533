#include "world/coin.h"

#include "platform/engine.h"
#include "runner/Playermuving.h"

namespace sb {

namespace {
constexpr float kSpinDegreesPerSecond = 150;
constexpr float kStartZone = 10;  // past this, a coin left from the tutorial goes when the run ends
}  // namespace

void coin::Start() {
    rotaychidcoi = false;
    StartRoutine(StartSpinning());
}

Routine coin::StartSpinning() {
    co_await Wait(engine().random().Range(0.0f, 1.0f));
    rotaychidcoi = true;
}

void coin::Update() {
    if (rotaychidcoi) {
        TurnBy(rotaychidcoimian->transform(), spin_.For({0, kSpinDegreesPerSecond * engine().time().deltaTime(), 0}));
    }
    if (!Playermuving::isplay && Playermuving::player && Playermuving::player->transform().position().z > kStartZone)
        engine().scene().Destroy(gameObject());
}

}  // namespace sb
