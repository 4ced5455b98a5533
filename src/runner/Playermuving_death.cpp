// The end of a run and the ways back: the crash, the catch poses, the revive with keys and
// the reset in place for the next run.
#include "chase/Perencamera.h"
#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/IKanimation.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "world/Makesupway.h"

namespace sb {

namespace {

constexpr float kCameraAfterDeath = 3;
constexpr float kReviveDrop = 4;           // the revived runner falls back onto the track
constexpr float kModelBelowRunner = 1;
constexpr Vec3 kCatchTurn{0, 180, 0};      // the model faces the chaser
constexpr Vec3 kCatchOffset{-0.5f, -1, -0.6f};
constexpr float kHoldDeathInterval = 0.1f;
constexpr int kHoldDeathChecks = 10;
constexpr float kRerollAhead = 30;         // obstacles this far ahead are laid afresh
constexpr float kResetSettle = 0.5f;

void EnableCollider(GameObject* object) {
    if (!object) return;
    if (Collider* c = object->GetComponent<Collider>()) c->SetEnabled(true);
}

}  // namespace

void Playermuving::enterthedie() {
    rb->SetVelocity({});
    StopTheRun();
    if (UImanager* screens = UImanager::uimanager.get()) screens->Lost();
    DeathPose();
}

// The revive offer shows the death without opening the game over a second time.
void Playermuving::Enterdieinfart() {
    StopTheRun();
    DeathPose();
}

void Playermuving::StopTheRun() {
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->height = kCameraAfterDeath;
    EndRun();
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->OnanimationCash();
}

void Playermuving::DeathPose() {
    Param("die", true);
    Param("jump", false);
    Param("cut", false);
    Param("again", false);
}

Routine Playermuving::OntheCasth() {
    Param("cash", true);
    co_await NextFrame();
}

void Playermuving::Inthecatch() {
    GameObject* model = playermodol.get();
    if (!model) return;
    model->transform().SetEulerAngles(kCatchTurn);
    model->transform().SetPosition(Position() + kCatchOffset);
}

// Holds the death pose against the catch's own animation while the run stays over. A revive
// ends it: its push-back stops the run for a moment, and the hold would lay the revived runner
// down again for the rest of the run.
Routine Playermuving::DelaytoFixAnimation() {
    const int revivesAtDeath = revives_;
    for (int i = 0; i < kHoldDeathChecks; ++i) {
        if (isplay || revives_ != revivesAtDeath) co_return;
        Param("cut", true);
        Param("die", true);
        Param("again", false);
        co_await Wait(kHoldDeathInterval);
    }
}

void Playermuving::OurtCut() { Param("cash", false); }

void Playermuving::playnowthehere() {
    ++revives_;
    Param("play", true);
    for (const char* p : {"again", "die", "flylong", "van", "bay"}) Param(p, false);
    if (animationPlayer) animationPlayer->applyRootMotion = false;
    transform().Translate({0, kReviveDrop, 0});
    if (GameObject* model = playermodol.get()) {
        const Vec3 p = Position();
        model->transform().SetEulerAngles(rotationanimation);
        model->transform().SetPosition({p.x, p.y - kModelBelowRunner, p.z});
    }
    EnableCollider(&gameObject());
    rb->SetUseGravity(true);
    touchtheship = false;
}

// The world is not laid again: the next run starts where this one stopped, on the middle
// lane, scoring from here.
Routine Playermuving::playagain(int) {
    engine().time().timeScale = 1;
    Param("again", false);
    Param("play", true);
    Param("die", false);
    Makesupway* generator = Makesupway::makemap.get();
    if (generator) generator->StartRoutine(generator->MuvingbackAllemtyWendie());

    Vec3 p = Position();
    p = {0, 0.8f, p.z};
    SetPosition(p);
    posisonanimation = {p.x, p.y - kModelBelowRunner, p.z};
    backtodie();
    GameObject* model = playermodol.get();
    if (model) {
        model->transform().SetPosition(posisonanimation);
        rotationanimation.y = 0;
        model->transform().SetEulerAngles(rotationanimation);
    }
    if (animationPlayer) animationPlayer->applyRootMotion = false;
    if (generator && Makesupway::checkshowx > p.z + kRerollAhead) generator->randumtheemty();

    OurtCut();
    p = Position();
    SetPosition({0, p.y + 1, p.z});
    if (animationPlayer) animationPlayer->applyRootMotion = false;

    co_await Wait(kResetSettle);

    rb->SetUseGravity(true);
    EnableCollider(&gameObject());
    EnableCollider(head.get());
    savethetranformcheckformuvingvoin = Position().z;
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->Agan();
    if (model) model->transform().SetEulerAngles(rotationanimation);
    if (animationPlayer) animationPlayer->applyRootMotion = false;
    posisonanimation.x = 0;
    posisonanimation.y = 0;
    touchtheship = false;
}

void Playermuving::clicontheplayagainseleckey() {
    Param("play", true);
    Param("die", false);
    Param("again", false);
}

void Playermuving::gamelost() {
    if (animationPlayer) Param("die", true);
    EndRun();
}

void Playermuving::fixanimation() { Param("again", true); }

void Playermuving::Chết_Rồi() {
    veldIkEmty::iklegth = 0;
    veldIkEmty::iklegth1 = 0;
    IKanimation::iklegth = 0;
    EndRun();
}

}  // namespace sb
