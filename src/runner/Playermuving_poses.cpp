// The model's poses outside a run, and pause and resume.
#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "runner/run_rules.h"

namespace sb {

namespace {

constexpr Vec3 kRunStartLookAt{0, 0.2f, -3.3f};
constexpr float kStandingY = 0.8f;
// Five repeats at 0.02 s hold the menu pose for about a tenth of a second.
constexpr int kFixPositionRepeats = 5;
constexpr float kFixPositionInterval = 0.02f;


}  // namespace

// Puts the runner on the middle lane at its current z, with the model one unit lower: 0.8 - 1
// gives y -0.2. checkdie goes to the runner's own spot, not the model's.
void Playermuving::intheplaysceenmain() {
    Vec3 p = Position();
    p = {0, kStandingY, p.z};
    SetPosition(p);
    posisonanimation = {p.x, p.y - 1, p.z};
    checkdie->transform().SetPosition(p);
    playermodol->transform().SetPosition(posisonanimation);
    rotationanimation.y = 0;
    playermodol->transform().SetEulerAngles(rotationanimation);
    animationPlayer->applyRootMotion = false;
    Param("play", true);
    Param("again", false);
    // Props of the intro scene, when it has them.
    SetActiveIfPresent(biinhxit1, false);
    SetActiveIfPresent(biinhxit2, false);
}

void Playermuving::muvingtomodelonthestart() {
    playermodol->transform().LookAt(kRunStartLookAt);
    animationPlayer->applyRootMotion = false;
    Param("play", true);
}

void Playermuving::playagainanimation() {
    playermodol->transform().SetPosition(menuspot);
    playermodol->transform().SetEulerAngles(rotationanimation);
}

void Playermuving::OpenMenu3D() {
    // Switched off before the model is placed, so the animation cannot move it out of the menu
    // pose.
    animationPlayer->SetEnabled(false);
    playagainanimation();
}

void Playermuving::loadinganimation() {
    animationPlayer->SetEnabled(true);
    playagainanimation();
    if (veldIkEmty* grab = veldIkEmty::IKMAGNET.get()) grab->sEttaget();
    StartStep();
    loaddatavan();
    setTranformitem();
    // The animator is running again and the calls above may move the model, so the pose is set
    // again over the next moments.
    StartRoutine(delayFixposition());
}

Routine Playermuving::delayFixposition() {
    for (int i = 0; i < kFixPositionRepeats; ++i) {
        co_await Wait(kFixPositionInterval);
        playagainanimation();
    }
}

// Drops the velocity for good: a runner paused in mid-jump does not resume its rise. ExitPause
// must follow to turn the animator back on.
void Playermuving::PauseGame() {
    speedmuving = speed::OnPause(speedmuving);
    rb->SetVelocity({});
    rb->SetUseGravity(false);
    animationPlayer->SetEnabled(false);
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->OnthePause();
}

void Playermuving::ExitPause() {
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->OntheResume();
    rb->SetVelocity({});
    animationPlayer->SetEnabled(true);
    // The long flight runs without gravity, so here only the speed is set. OnResume gets just this
    // flag, not the speed from before the pause.
    if (Manageritem::baylongcoin) {
        speedmuving = speed::OnResume(true);
    } else {
        rb->SetUseGravity(true);
        speedmuving = speed::OnResume(false);
    }
}

}  // namespace sb
