// The runner's contacts, told apart by the other object's tag: landings, roofs, head-on
// crashes, side hits that bounce the runner back to its lane and let the chaser strike, the
// ramps' gravity-free stretch, and the markers that move the camera.
#include <algorithm>

#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "chase/veldemty.h"
#include "economy/Slideraxspeed.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "runner/run_rules.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"

namespace sb {

namespace {

constexpr float kAboveObstacles = 7;  // from this height up the runner clears everything
constexpr float kLandedBelow = 5;     // a contact this low ends the after-flight lane rule
constexpr float kBounceInterval = 0.001f;
constexpr int kBounceChecks = 1000;
constexpr float kTouchShipSeconds = 0.1f;

bool IsSideHit(const GameObject& o) {
    return o.CompareTag("ship") || o.CompareTag("shipnotdie") || o.CompareTag("thanhchan") || o.CompareTag("cau");
}

bool Flying() { return Manageritem::baycoin || Manageritem::baylongcoin; }

// The head sits inside the runner's capsule; what it touches the capsule has touched already.
bool ByTheHead(const Collision& c, const GameObject& runner) {
    return c.thisCollider && &c.thisCollider->gameObject() != &runner;
}

}  // namespace

void Playermuving::OnCollisionEnter(const Collision& c) {
    if (!c.gameObject || ByTheHead(c, gameObject())) return;
    GameObject& other = *c.gameObject;
    // Removal waits for the end of the frame, so the tests below may still read it.
    if (other.CompareTag("speeditem")) engine().scene().Destroy(other);
    alowjupm = true;
    if (!isplay && !Slideraxspeed::IntheuseingItem) return;
    const float y = Position().y;
    if (y < kLandedBelow) delayleftright = false;
    Param("down", true);
    if (other.CompareTag("wall")) runamin();
    if (y >= kAboveObstacles) return;
    ObstacleContact(other);
}

void Playermuving::ObstacleContact(GameObject& other) {
    if (other.CompareTag("mai")) {
        runamin();
        Manageritem::baycoin = false;
    }
    if (other.CompareTag("die")) {
        if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlayPoliceSound();
        if (!Flying()) {
            downvan->SetActive(false);
            if (Manageritem::van) {
                StartRoutine(checkhaveitemvan());
            } else {
                ExitAllItem();
                if (Camerafolow* cam = Camerafolow::camfolowplayer.get()) cam->StartRoutine(cam->Effect());
                // Without a chaser the crash still ends the run.
                LetChaserStrike();
                enterthedie();
            }
        }
    }
    const bool sideHit = IsSideHit(other);
    if (sideHit) SideHit();
    if (sideHit || other.CompareTag("headship")) {
        Manageritem::baylongcoin = false;
        if (!Manageritem::van) StartRoutine(backtotruposison());
        if (sideHit) StartRoutine(checkhaveitemvan());
    }
    if (other.CompareTag("upcamera")) {
        backtodie();
        rb->SetUseGravity(false);
    }
    if (!sideHit) return;

    veldemty* chaser = veldemty::emtyplayer.get();
    if (Flying() || !chaser || !veldemty::alowcallhere) return;
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlayPoliceSound();
    if (Manageritem::van) return;
    LetChaserStrike();
}

// The runner bounces back toward where its last lane change started; the lane snap then sets
// it exactly on the lane.
void Playermuving::SideHit() {
    if (Camerafolow* cam = Camerafolow::camfolowplayer.get()) cam->StartRoutine(cam->Effect());
    StartRoutine(delayanimationwentouchtheship());
    rb->SetVelocity({});
    rb->SetVelocity({-lastvectoryx, 0, 0});
    if (lastvectoryx > 0) StartRoutine(backlastpositionright());
    if (lastvectoryx < 0) StartRoutine(backlastpositionleft());
    touchtheship = true;
}

void Playermuving::LetChaserStrike() {
    veldemty* chaser = veldemty::emtyplayer.get();
    if (!chaser) return;
    chaser->startatact();
    chaser->StartRoutine(chaser->alowcalltheactact());
    chaser->StartRoutine(chaser->animationrunplay());
}

Routine Playermuving::backlastpositionright() { return BounceBack(+1); }
Routine Playermuving::backlastpositionleft() { return BounceBack(-1); }

// `side` is the direction of the lane change that was hit: +1 toward +x.
Routine Playermuving::BounceBack(int side) {
    co_await Wait(kBounceInterval);
    for (int check = 1;; ++check) {
        Vec3 p = Position();
        const float lo = side > 0 ? poinstart : poinstart - kLaneWidth;
        const float hi = side > 0 ? poinstart + kLaneWidth : poinstart;
        const float clamped = std::clamp(p.x, lo, hi);
        if (clamped != p.x) {
            p.x = clamped;
            SetPosition(p);
        }
        const bool back = side > 0 ? p.x <= poinstart : p.x >= poinstart;
        if (back || check >= kBounceChecks) {
            rb->SetVelocity({});
            co_return;
        }
        co_await Wait(kBounceInterval);
    }
}

Routine Playermuving::delayanimationwentouchtheship() {
    Param("touchship", true);
    co_await Wait(kTouchShipSeconds);
    Param("touchship", false);
}

void Playermuving::OnCollisionStay(const Collision& c) {
    if (!c.gameObject || ByTheHead(c, gameObject())) return;
    const GameObject& other = *c.gameObject;
    if (other.CompareTag("wall") || other.CompareTag("headship")) {
        alowjupm = true;
        runamin();
    }
    if (other.CompareTag("taungang")) backtodie();
}

void Playermuving::OnCollisionExit(const Collision& c) {
    if (!c.gameObject || ByTheHead(c, gameObject())) return;
    if (c.gameObject->CompareTag("upcamera")) rb->SetUseGravity(true);
}

void Playermuving::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("backmap")) {
        SetCameraHeight(1);
        if (Makesupway* generator = Makesupway::makemap.get()) generator->StartRoutine(generator->CreaTeCoinInmap5());
    }
    if (o.CompareTag("down")) Param("jump", true);
    if (o.CompareTag("dowleft")) SetCameraHeight(0);
    if (o.CompareTag("coin")) PickUpCoin(o);
    PickUpPowerUp(o);
}

void Playermuving::OnTriggerStay(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("backmap")) SetCameraHeight(1);
    // A collected pool coin is only ever hidden: the pool hands it out again.
    if (o.CompareTag("coin")) o.SetActive(false);
}

void Playermuving::OnTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("backmap") || o.CompareTag("dowleft")) SetCameraHeight(3);
    if (o.CompareTag("coin")) o.SetActive(false);
}

void Playermuving::SetCameraHeight(float value) {
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->height = value;
}

void Playermuving::backtodie() { checkdie->transform().SetPosition(Position()); }

void Playermuving::runamin() {
    Param("jump", false);
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->ExitJump();
}

void Playermuving::jupamin() { Param("jump", true); }

}  // namespace sb
