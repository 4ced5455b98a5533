// Jump and roll.
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "chase/veldemty.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "runner/run_rules.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {

constexpr int kTakeOffChecks = 20;
constexpr float kApexInterval = 0.001f;
constexpr int kApexChecks = 200;
constexpr float kRollSeconds = 0.5f;

// The standing capsule, and the small one for rolls and super sneakers.
constexpr Vec3 kStandingCentre{0, -0.08f, 0};
constexpr float kStandingHeight = 1.77f;
constexpr Vec3 kSmallCentre{0, -0.45f, 0};
constexpr float kSmallHeight = 1;
constexpr float kCapsuleRadius = 0.46f;

bool Flying() { return Manageritem::baylongcoin || Manageritem::baycoin; }

}  // namespace

void Playermuving::Jump() {
    if (Flying() || !alowjupm) return;
    rb->SetUseGravity(true);
    Param("cash", false);
    Param("die", false);
    alowjupm = false;
    transform().Translate({0, 0, 0.2f});
    Soundmanager::soundmanager->PlaySwipe();
    jupamin();
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->jump();
    const JumpPhysics& jump = Manageritem::giay ? kSneakersJump : kPlainJump;
    rb->SetVelocity({0, jump.takeOff, 0});
    SetGravity({0, jump.gravity, 0});
    if (Manageritem::giay) StartRoutine(delayforjumpdow());
    Param("down", false);
    StartRoutine(FixJump());
}

// A contact in the take-off frame can swallow the upward speed; give it back.
Routine Playermuving::FixJump() {
    co_await Wait(kNextFrameWait);
    for (int check = 0; check < kTakeOffChecks; ++check) {
        if (rb->velocity().y > 1) {
            alowjupm = false;
            co_return;
        }
        rb->SetVelocity({0, kPlainJump.takeOff, 0});
        co_await Wait(kNextFrameWait);
    }
}

// The sneakers jump stops rising at a fixed height and floats down under light gravity.
Routine Playermuving::delayforjumpdow() {
    for (int check = 0; check < kApexChecks; ++check) {
        co_await Wait(kApexInterval);
        if (Position().y >= tranformlimzcheckjump + kSneakersApexRise) {
            rb->SetVelocity({});
            SetGravity({0, kSneakersApexGravity, 0});
            co_return;
        }
    }
}

Routine Playermuving::Muvingdow() {
    Soundmanager::soundmanager->PlaySwipe();
    if (Flying()) co_return;
    Param("die", false);
    SetCapsule(true);
    if (Manageritem::van) {
        SetVan(false);
        downvan->SetActive(true);
        Param("downhavevan", true);
    } else {
        Param("nam", true);
    }
    rb->SetVelocity({0, Manageritem::giay ? kSneakersRollPush : kRollPush, 0});
    co_await Wait(kRollSeconds);
    // The sneakers keep the small capsule for as long as they last.
    if (!Manageritem::giay) SetCapsule(false);
    if (Manageritem::van) {
        SetVan(true);
        downvan->SetActive(false);
    }
    Param("nam", false);
    Param("downhavevan", false);
}

void Playermuving::SetCapsule(bool small) {
    CapsuleCollider* capsule = gameObject().GetComponent<CapsuleCollider>();
    if (!capsule) return;
    capsule->SetCenter(small ? kSmallCentre : kStandingCentre);
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetHeight(small ? kSmallHeight : kStandingHeight);
}

}  // namespace sb
