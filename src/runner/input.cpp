/*
 * Watches for two presses with a release between them, remembered across frames in alow and alow1.
 * A quick pair starts inthevanite, which asks the runner for a board one frame later; a slow pair
 * starts delayclicagain, which clears both flags after its wait.
 */
#include "runner/input.h"

#include "platform/engine.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

constexpr float kDoubleTapSeconds = 0.2f;
constexpr float kLockOutSeconds = 1;
constexpr float kHighestY = 11;
constexpr float kLowestZ = -2;

}  // namespace

void input::Start() {
    alow = 0;
    alow1 = 0;
    delaytimerforitemvan = 0;
}

void input::Update() {
    if (Playermuving::isplay && !Manageritem::van) getinputitemvan();
}

void input::getinputitemvan() {
    const float dt = engine().time().deltaTime();
    // Counted before the early return, so frames that reject input still add to the time between
    // presses.
    delaytimerforitemvan += dt;
    const Vec3 runner = Playermuving::player->transform().position();
    if (Manageritem::van || Manageritem::baycoin || runner.y >= kHighestY || runner.z <= kLowestZ ||
        !UImanager::getvan || dt == 0)
        return;
    const PointerFrame& pointer = engine().pointer();
    if (pointer.pressed && alow == 0) {
        alow = 1;
        lasttimer = delaytimerforitemvan;
    }
    if (pointer.released && alow1 == 0) alow1 = 1;
    if (pointer.pressed && alow == 1 && alow1 == 1) {
        secontme = delaytimerforitemvan;
        // A first press at 3.0 and a second at 3.15 ask for the board; a second at 3.5 leads to
        // the lock-out.
        if (secontme - lasttimer > kDoubleTapSeconds || Manageritem::baycoin) StartRoutine(delayclicagain());
        else StartRoutine(inthevanite());
    }
}

Routine input::inthevanite() {
    co_await NextFrame();
    Playermuving& runner = *Playermuving::player;
    // The stock is checked in that routine, so a double tap with no boards left does nothing.
    runner.StartRoutine(runner.delayfordestroiitemmain());
}

Routine input::delayclicagain() {
    co_await Wait(kLockOutSeconds);
    alow = 0;
    alow1 = 0;
}

}  // namespace sb
