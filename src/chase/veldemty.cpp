#include "chase/veldemty.h"

#include "chase/veldIkEmty.h"
#include "chase/veldfolow.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

constexpr const char* kBodyName = "pCylinder17";
constexpr float kStepWait = 0.0001f;   // in practice one frame
// The approach and fall-back steps, and their most, are a 60 Hz frame's: each frame moves by
// and counts as many as it stands for, so the guard comes up as fast at 20 fps or at 240.
constexpr float kCloseGap = 2;         // close enough behind the runner
constexpr float kApproachStep = 0.2f;
constexpr int kMaxSteps = 100;
constexpr float kFollowWait = 0.1f;
constexpr int kFollowSteps = 32;       // 3.2 s close behind
constexpr float kBeforeFallBack = 0.02f;
constexpr float kFallBackWait = 0.001f;
constexpr float kAwayGap = 10;
constexpr float kFallBackStep = 0.1f;
constexpr float kDebounceSeconds = 0.1f;
constexpr float kCatchGap = 0.5f;
constexpr float kLeftLaneUpTo = -2;
// At the catch he turns to hold the runner by the collar, both facing the camera.
constexpr float kCatchSideLeftLane = 0.5f, kCatchYawLeftLane = -160;
constexpr float kCatchSideElsewhere = -1.3f, kCatchYawElsewhere = 120;

}  // namespace

void veldemty::Start() {
    emtyplayer = this;
    alowcallhere = true;
    amin = gameObject().GetComponentInChildren<Animator>(true);
    isactac = false;
    con = gameObject().FindDeep(kBodyName);
    // From 1 a single strike is already a catch; the places that set 0 make it take two.
    die = 1;
}

// Ends the closing-in at the start of a run: with the runner at z 50, the flags drop once he
// reaches z 48.
void veldemty::Update() {
    if (!isactac) return;
    GameObject* runner = playertaget.get();
    if (runner && transform().position().z >= runner->transform().position().z - kCloseGap) {
        Param("play", false);
        isactac = false;
    }
}

Routine veldemty::intheplay() {
    ShowBody(true);
    Param("play", true);
    for (float steps = 0;;) {
        co_await Wait(kStepWait);
        if (veldfolow::distance <= kCloseGap) co_return;
        const float frames = engine().time().targetFrames();
        veldfolow::distance -= kApproachStep * frames;
        if ((steps += frames) >= kMaxSteps) co_return;
    }
}

Routine veldemty::animationrunplay() {
    ShowBody(true);
    for (float steps = 0; steps < kMaxSteps;) {
        co_await Wait(kStepWait);
        if (veldfolow::distance <= kCloseGap) break;
        const float frames = engine().time().targetFrames();
        veldfolow::distance -= kApproachStep * frames;
        steps += frames;
    }
    Param("play", true);
    for (int k = 0; k < kFollowSteps; ++k) {
        co_await Wait(kFollowWait);
        if (k < kFollowSteps - 1 || !Playermuving::isplay) continue;
        // Fall back: a later stumble counts as the first again.
        die = 0;
        co_await Wait(kBeforeFallBack);
        for (float steps = 0; steps < kMaxSteps;) {
            co_await Wait(kFallBackWait);
            if (veldfolow::distance >= kAwayGap) break;
            const float frames = engine().time().targetFrames();
            veldfolow::distance += kFallBackStep * frames;
            steps += frames;
        }
        if (Playermuving::isplay) ShowBody(false);
    }
}

// Counts a strike. From 0 the first gives 1 and returns, the second gives 2 and catches.
void veldemty::startatact() {
    die += 1;
    if (die != 2) return;
    OnanimationCash();
    // With van set he still takes the catch pose, but the run is not lost here.
    if (!Manageritem::van) {
        // A scene without the screens still loses the run through the runner's crash.
        if (UImanager* ui = UImanager::uimanager.get()) ui->Lost();
        if (Playermuving* runner = Playermuving::player.get()) {
            runner->enterthedie();
            runner->StartRoutine(runner->DelaytoFixAnimation());
        }
    }
    die = 0;
}

// Holds the flag down for 0.1 s. startatact does not test it, so callers must.
Routine veldemty::alowcalltheactact() {
    alowcallhere = false;
    co_await Wait(kDebounceSeconds);
    alowcallhere = true;
}

void veldemty::OnanimationCash() {
    Param("cut", true);
    Playermuving* runner = Playermuving::player.get();
    if (runner) runner->StartRoutine(runner->OntheCasth());
    veldfolow::distance = kCatchGap;
    // At x -2 or less the right hand grabs; elsewhere, or without a runner, the left one does.
    if (runner && runner->transform().position().x <= kLeftLaneUpTo) {
        veldIkEmty::iklegth1 = 1;
        veldfolow::height1 = kCatchSideLeftLane;
        transform().SetEulerAngles({0, kCatchYawLeftLane, 0});
    } else {
        veldIkEmty::iklegth = 1;
        veldfolow::height1 = kCatchSideElsewhere;
        transform().SetEulerAngles({0, kCatchYawElsewhere, 0});
    }
    if (runner) runner->Inthecatch();
}

// Zeroes both hand weights because the side used for the catch is not remembered.
void veldemty::ResutTranformemty() {
    veldfolow::distance = kAwayGap;
    veldIkEmty::iklegth = 0;
    veldIkEmty::iklegth1 = 0;
    veldfolow::height1 = 0;
    transform().SetEulerAngles({0, 0, 0});
    Param("cut", false);
}

void veldemty::Agan() {
    // Moves him back along his own facing, so a yaw left from a catch would send him off the
    // track's direction.
    transform().Translate({0, 0, -kAwayGap}, Space::Self);
    isactac = true;
    alowcallhere = true;
    die = 1;
}

void veldemty::exittheactack() {
    die = 0;
    ShowBody(false);
}

void veldemty::jump() { Param("jump", true); }
void veldemty::ExitJump() { Param("jump", false); }
void veldemty::OnthePause() { amin->SetEnabled(false); }
void veldemty::OntheResume() { amin->SetEnabled(true); }
void veldemty::actac() { isactac = true; }
void veldemty::actacisfolowplayer() { Param("play", true); }

void veldemty::Param(const char* name, bool value) {
    if (Animator* a = amin.get()) a->SetBool(name, value);
}

void veldemty::ShowBody(bool shown) {
    if (GameObject* body = con.get()) body->SetActive(shown);
}

}  // namespace sb
