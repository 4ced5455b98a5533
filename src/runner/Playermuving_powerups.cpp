// The power-ups the runner picks up: sneakers, double coins, magnet, box, board, and how one
// ends; the jetpacks' flights are in Playermuving_flights.cpp.
#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/IKanimation.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"

namespace sb {

namespace {

constexpr float kBoardRaise = 0.3f;
constexpr float kBoardEndLower = 0.8f;
constexpr float kCrashStepBack = 1;
constexpr float kCrashHeight = 3.5f;
constexpr float kCrashCameraHeight = 3;
constexpr float kCrashFirstWait = 0.01f, kCrashBoardGone = 0.3f, kCrashRearm = 0.5f;


UImanager& Screens() { return *UImanager::uimanager; }

}  // namespace

// Each tag is tested on its own, in the pickups' order.
void Playermuving::PickUpPowerUp(GameObject& item) {
    // The head and the sneakers' bounce volume tell the same pickup again in this step.
    if (item.isBeingRemoved()) return;
    Scene& scene = engine().scene();
    if (item.CompareTag("iteamgiay")) {
        GetGiay();
        scene.Destroy(item);
        Screens().StartRoutine(Screens().delayslideritemgiay());
    }
    if (item.CompareTag("x2coin")) {
        PickupLook();
        scene.Destroy(item);
        Screens().StartRoutine(Screens().delayslideritemx2());
    }
    if (item.CompareTag("namcham")) {
        GetIkmagnet();
        scene.Destroy(item);
        Screens().StartRoutine(Screens().delayslideritemhut());
    }
    if (item.CompareTag("bay") && allowcall) PickUpJetpack(item);
    if (item.CompareTag("hopqua")) {
        PickupLook();
        Manageritem::box = true;
        scene.Destroy(item);
    }
    if (item.CompareTag("key")) PickUpKey(item);
    if (item.CompareTag("baycao")) PickUpLongJetpack(item);
    if (item.CompareTag("van")) PickUpBoard(item);
}

void Playermuving::PickupLook() {
    StartRoutine(EffectWenHavaeItem());
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->Getitemplay();
}

void Playermuving::GetGiay() {
    PickupLook();
    SetCapsule(true);
    Param("rungiay", true);
    ShowSneakers(true);
}

void Playermuving::ShowSneakers(bool shown) {
    SetActiveIfPresent(giayleft, shown);
    SetActiveIfPresent(giayrigh, shown);
}

void Playermuving::GetIkmagnet() {
    PickupLook();
    IKanimation::iklegth = 1;
    if (IKanimation* hands = IKanimation::IKMAGNET.get()) hands->SetIKnamCham();
    SetActiveIfPresent(magnet, true);
    SetActiveIfPresent(magnet1, true);
    SetActiveIfPresent(magnet2, true);
}

void Playermuving::PickUpBoard(GameObject& item) {
    PickupLook();
    if (managerdata* data = managerdata::manager.get()) data->savevan(1);
    StartRoutine(delayfordestroiitemmain());
    engine().scene().Destroy(item);
}

Routine Playermuving::delayfordestroiitemmain() {
    managerdata* data = managerdata::manager.get();
    if (!data || data->getvan() <= 0) co_return;
    if (Manageritem::van) {
        // The timer's restart puts the board on again; the board is paid for here, once, so
        // the stock never goes below what it holds.
        data->savevan(-1);
        boardpaid_ = true;
    } else {
        setalowvan();
    }
    Screens().StartRoutine(Screens().delayslideritem());
}

void Playermuving::setalowvan() {
    if (boardpaid_) boardpaid_ = false;
    else if (managerdata* data = managerdata::manager.get(); data && data->getvan() > 0) data->savevan(-1);
    SetVan(true);
    Param("van", true);
    // The model, not the runner, carries the character's facing here: it is what the board's
    // end turns back.
    if (GameObject* model = playermodol.get()) gocquay = model->transform().eulerAngles();
    RaiseModel(kBoardRaise);
}

void Playermuving::RaiseModel(float dy) {
    if (GameObject* model = playermodol.get()) model->transform().Translate({0, dy, 0}, Space::World);
}

void Playermuving::ModelAngles(Vec3 euler) {
    if (GameObject* model = playermodol.get()) model->transform().SetEulerAngles(euler);
}

// The board takes the crash: the run stops, the obstacles ahead are pushed away, and the
// runner goes on without the board.
Routine Playermuving::checkhaveitemvan() {
    if (!Manageritem::van || !alowcallvan) co_return;
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlayAgain();
    alowcallvan = false;
    PushBackStarts();
    Vec3 p = Position();
    p.z -= kCrashStepBack;
    SetPosition(p);
    if (Makesupway* generator = Makesupway::makemap.get())
        generator->StartRoutine(generator->MuvingbackAllemtyWenhaveitemVan(true));
    SetPosition({p.x, kCrashHeight, p.z});
    if (Camerafolow* cam = Camerafolow::camfolowplayer.get()) cam->Intanceectff();
    co_await Wait(kCrashFirstWait);
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->height = kCrashCameraHeight;
    SetColliders(true, true);
    rb->SetUseGravity(true);
    co_await Wait(kCrashBoardGone);
    touchtheship = false;
    Manageritem::van = false;
    Param("van", false);
    ModelAngles(gocquay);
    SetActiveIfPresent(van, false);
    SetVan(false);
    co_await Wait(kCrashRearm);
    alowcallvan = true;
}

void Playermuving::stopanimationitem(const std::string& nameitemanimation, const std::string& nameitem) {
    Param(nameitemanimation.c_str(), false);
    if (nameitem == "van") {
        ModelAngles(gocquay);
        RaiseModel(-kBoardEndLower);
        Manageritem::van = false;
        Param("van", false);
        SetVan(false);
    } else if (nameitem == "giay") {
        Manageritem::giay = false;
        Param("rungiay", false);
        ShowSneakers(false);
        SetActiveIfPresent(downvan, false);
    } else if (nameitem == "x2coin") {
        Manageritem::x2coin = false;
    } else if (nameitem == "hutcoin") {
        SetActiveIfPresent(magnet, false);
        SetActiveIfPresent(magnet1, false);
        SetActiveIfPresent(magnet2, false);
        IKanimation::iklegth = 0;
        Manageritem::hutcoin = false;
    }
}

void Playermuving::SetColliders(bool capsule, bool head) {
    if (Collider* c = gameObject().GetComponent<CapsuleCollider>()) c->SetEnabled(capsule);
    if (GameObject* h = this->head.get())
        if (Collider* c = h->GetComponent<Collider>()) c->SetEnabled(head);
}

}  // namespace sb
