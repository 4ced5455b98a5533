// The two jetpacks: the pickups, the rise to the cruise height, the flight over the trail and
// the way down.
#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "chase/veldemty.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/IKanimation.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "runner/run_rules.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"

namespace sb {

namespace {

// The climb ends once y is at or above this height, and the runner is then set exactly to it, so
// both flights cruise level however far the last step went past it.
constexpr float kCruiseY = 14.9f;
constexpr float kCameraDropFrom = 4;  // from this height up the camera drops with the take-off
// Caps the climb so that a runner that never reaches cruise height does not keep its routine
// stepping forever.
constexpr int kRiseSteps = 500;
constexpr float kJetpackRiseSpeed = 7, kLongRiseSpeed = 20;
// Waits between steps only. How fast the runner climbs comes from the rise speed times the frame
// time, not from these.
constexpr float kJetpackRiseInterval = 0.001f, kLongRiseInterval = 0.0005f;
constexpr float kTrailAhead = 40, kLongTrailAhead = 50;
constexpr float kFlightCameraSpeed = 4, kCameraSpeedAfter = 1;
constexpr float kLongFlightDamping = 100, kCruiseDamping = 2;
constexpr float kJetpackSettle = 1, kLongSettle = 2;
constexpr float kJetpackRearm = 1, kFlightEndTail = 1, kLongEndTail = 2;


void CameraSpeed(float value) { Camerafolow::speed = value; }

void CameraDrop() {
    if (Camerafolow* cam = Camerafolow::camfolowplayer.get()) cam->StartRoutine(cam->dowcamwenFly());
}

void RigDelay() {
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->StartRoutine(rig->delay());
}

void ChaserLeaves() {
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->exittheactack();
}

}  // namespace

// Starts the flight: the routine lifts the runner while the generator lays the trail. The item's z
// is read before the item is given up, and the trail starts 40 ahead of it, so an item at z 100
// gives 140. Once baycoin is set, Jump does nothing and a roll ends right after its swipe sound.
void Playermuving::PickUpJetpack(GameObject& item) {
    const float z = item.transform().position().z;
    engine().scene().Destroy(item);
    StartRoutine(EffectWenHavaeItem());
    IKanimation::iklegth = 1;
    IKanimation::iklegth1 = 1;
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->Getitemplay();
    rb->SetVelocity({});
    allowcall = false;
    StartRoutine(delaydestroiitem());
    if (Makesupway* generator = Makesupway::makemap.get())
        generator->StartRoutine(generator->creacoinforitemfly(z + kTrailAhead));
    Manageritem::baycoin = true;
}

// A flight ends the board for good: flag, animation and model go together, so the end of a roll,
// which tests the flag, does not show the board again. Without a board the model's angles stay
// untouched.
void Playermuving::BoardOffForFlight() {
    if (!Manageritem::van) return;
    ModelAngles(gocquay);
    Manageritem::van = false;
    Param("van", false);
    SetVan(false);
}

// Lifts the runner by moving its transform, with mass and gravity off so that nothing pulls it
// back during the climb. Lane checks stay off until exitdelaydestroiitem turns them on again.
Routine Playermuving::delaydestroiitem() {
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->GetItemFly();
    SetActiveIfPresent(Rightcheck, false);
    SetActiveIfPresent(LeftCheck, false);
    SetColliders(false, false);
    SetActiveIfPresent(baycao, true);
    rb->SetMass(0);
    rb->SetUseGravity(false);
    Param("bay", true);
    Param("down", false);
    ChaserLeaves();
    CameraSpeed(kFlightCameraSpeed);
    BoardOffForFlight();
    // The flag stays: the sneakers come back after the flight if their time is not up.
    if (Manageritem::giay) ShowSneakers(false);
    if (Position().y >= kCameraDropFrom) CameraDrop();
    // At 0.02 s a frame each step adds 7 * 0.02 = 0.14, so a climb from y 0.8 passes 14.9 on the
    // 101st step, at 14.94, and is set back to 14.9.
    for (int step = 0; step < kRiseSteps; ++step) {
        Vec3 p = Position();
        if (p.y >= kCruiseY) {
            RigDelay();
            rb->SetVelocity({});
            SetPosition({p.x, kCruiseY, p.z});
            SetColliders(true, true);
            break;
        }
        // World space keeps the climb vertical even when the runner is turned.
        transform().Translate({0, kJetpackRiseSpeed * engine().time().deltaTime(), 0}, Space::World);
        co_await Wait(kJetpackRiseInterval);
    }
    co_await Wait(kJetpackSettle);
    CameraSpeed(kCameraSpeedAfter);
}

// baycoin stays set through the fall; the landing clears it.
Routine Playermuving::exitdelaydestroiitem() {
    // Until a contact below kLandedBelow clears this, LaneChange refuses a swipe outward from an
    // outer lane.
    delayleftright = true;
    SetActiveIfPresent(Rightcheck, true);
    SetActiveIfPresent(LeftCheck, true);
    if (IKanimation* hands = IKanimation::IKMAGNET.get()) hands->Deleteikbay();
    Param("bay", false);
    // The long jetpack may have taken over in the meantime. It needs mass and gravity off, so they
    // are given back only when it is not flying.
    if (!Manageritem::baylongcoin) {
        rb->SetMass(1);
        rb->SetUseGravity(true);
    }
    SetActiveIfPresent(baycao, false);
    co_await NextFrame();
    // Tested after the flight, not remembered from its start, so sneakers whose flag was cleared
    // in the air stay off.
    if (Manageritem::giay) {
        Param("rungiay", true);
        ShowSneakers(true);
    }
    co_await Wait(kJetpackRearm);
    allowcall = true;
    co_await Wait(kFlightEndTail);
}

void Playermuving::PickUpLongJetpack(GameObject& item) {
    Param("van", false);
    if (Makesupway* generator = Makesupway::makemap.get())
        generator->StartRoutine(generator->createcoinforitemflylong(item.transform().position().z + kLongTrailAhead));
    // Taking the long jetpack during a short flight ends the short one here, without its exit
    // routine. Gravity stays off through the switch, so the runner does not drop before the new
    // climb begins.
    if (Manageritem::baycoin) {
        Manageritem::baycoin = false;
        if (IKanimation* hands = IKanimation::IKMAGNET.get()) hands->Deleteikbay();
        Param("bay", false);
        rb->SetMass(1);
        rb->SetUseGravity(false);
        SetActiveIfPresent(baycao, false);
    }
    PickupLook();
    allowcall = false;
    engine().scene().Destroy(item);
    StartRoutine(delaydestroiitemlong());
}

// Same climb as delaydestroiitem but faster, with the run speed changed at the start, at cruise
// height and again in exitdelaydestroiitemlong. Each speed rule takes the current value and
// returns the next, so their order matters.
Routine Playermuving::delaydestroiitemlong() {
    SetColliders(false, true);
    SetActiveIfPresent(Rightcheck, false);
    SetActiveIfPresent(LeftCheck, false);
    Manageritem::baylongcoin = true;
    Param("van", false);
    SetFLyLong(true);
    Param("flylong", true);
    Param("down", false);
    rb->SetMass(0);
    rb->SetUseGravity(false);
    BoardOffForFlight();
    if (Manageritem::giay) {
        // Unlike the short jetpack, this one clears the flag as well, so the sneakers are lost and
        // do not come back after the flight.
        Manageritem::giay = false;
        ShowSneakers(false);
    }
    if (Position().y >= kCameraDropFrom) CameraDrop();
    ChaserLeaves();
    rb->SetVelocity({});
    CameraSpeed(kFlightCameraSpeed);
    Perencamera* rig = Perencamera::managerscen.get();
    if (rig) rig->ShowEffcts(true);
    // Raised for the fast climb only; the value is put back to kCruiseDamping after the loop,
    // whether or not cruise height was reached.
    Perencamera::heightDamping = kLongFlightDamping;
    speedmuving = speed::OnLongJetpackStart(speedmuving);
    for (int step = 0; step < kRiseSteps; ++step) {
        // Repeated on every step, so a board shown by other code during the climb is hidden again
        // at the next one.
        SetVan(false);
        Param("van", false);
        Vec3 p = Position();
        if (p.y >= kCruiseY) {
            // The timer starts on arrival, so the climb does not use up flight time.
            UImanager& screens = *UImanager::uimanager;
            screens.StartRoutine(screens.delayslideritembay());
            RigDelay();
            speedmuving = speed::OnLongJetpackCruise(speedmuving);
            SetPosition({p.x, kCruiseY, p.z});
            SetColliders(true, true);
            rb->SetVelocity({});
            break;
        }
        transform().Translate({0, kLongRiseSpeed * engine().time().deltaTime(), 0}, Space::World);
        co_await Wait(kLongRiseInterval);
    }
    // Without the cruise height no timer runs: the trail's end coin ends the flight.
    Perencamera::heightDamping = kCruiseDamping;
    co_await Wait(kLongSettle);
    CameraSpeed(kCameraSpeedAfter);
}

// Gives back what delaydestroiitemlong took. The flag is cleared at once, not on landing as with
// baycoin, so jumps and rolls are no longer refused for this flight while the runner is still
// falling.
Routine Playermuving::exitdelaydestroiitemlong() {
    delayleftright = true;
    Param("flylong", false);
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->ShowEffcts(false);
    SetActiveIfPresent(Rightcheck, true);
    SetActiveIfPresent(LeftCheck, true);
    rb->SetMass(1);
    rb->SetUseGravity(true);
    SetFLyLong(false);
    Manageritem::baylongcoin = false;
    speedmuving = speed::OnLongJetpackEnd(speedmuving);
    allowcall = true;
    co_await Wait(kLongEndTail);
}

}  // namespace sb
