// What the runner picks up on its way: coins (the flight trails' end markers among them) and
// keys, and the power-up models a crash takes off.
#include "chase/veldIkEmty.h"
#include "economy/Slideraxspeed.h"
#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "runner/IKanimation.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"
#include "world/Chekdestroi.h"
#include "world/flight_end.h"

namespace sb {

namespace {

constexpr float kPickupFlashSeconds = 0.6f;


}  // namespace

// The coin is only hidden, never removed: pool coins are handed out again.
void Playermuving::PickUpCoin(GameObject& coin) {
    // Touching both the runner and its head, a coin is told twice in one step.
    if (!coin.activeSelf()) return;
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlayCoinSound();
    if (coin.name == "coinend") StartFlightEnd(*this);
    if (coin.name == "coinendtem2") StartLongFlightEnd(*this);
    HidePoolCoin(coin);
    UImanager::coin += Manageritem::x2coin ? 2 : 1;
    if (Slideraxspeed* gauge = Slideraxspeed::instance.get()) gauge->Getvalue();
}

void Playermuving::PickUpKey(GameObject& key) {
    if (key.isBeingRemoved()) return;
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->Getitemplay();
    StartRoutine(EffectWenHavaeItem());
    // Saved at once: a key picked up is kept even if the run is never finished.
    if (managerdata* data = managerdata::manager.get()) data->savekey(1);
    engine().scene().Destroy(key);
}

Routine Playermuving::EffectWenHavaeItem() {
    itemeffct->SetActive(true);
    co_await Wait(kPickupFlashSeconds);
    itemeffct->SetActive(false);
}

void Playermuving::ExitAllItem() {
    veldIkEmty::iklegth = 0;
    veldIkEmty::iklegth1 = 0;
    IKanimation::iklegth = 0;
    for (const Ref<GameObject>* model : {&magnet1, &magnet2, &baycaodai, &baycao, &giayleft, &giayrigh})
        SetActiveIfPresent(*model, false);
    SetVan(false);
}

}  // namespace sb
