// The game over: banking the run, the 2.5 s revive offer with its key price, the revive, and
// the way out when the offer runs out (mystery box, new-best stage or results).
#include <string>

#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "chase/veldemty.h"
#include "economy/Slideraxspeed.h"
#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render_components.h"
#include "platform/ui.h"
#include "records/RunTally.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "screens/autoscale.h"
#include "screens/gameover_rules.h"
#include "screens/widget_helpers.h"
#include "services/ads.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"
#include "world/goodCPU.h"

namespace sb {

using screens::Show;
using screens::ShowWidget;
using screens::Write;

namespace {

constexpr int kOfferSteps = 100;
constexpr float kOfferStepSeconds = 0.025f;
// A shown second is 20 steps of 0.025 s, half a real one: the label reads 5 at first, drops at
// steps 20, 40, 60 and 80, and ends on 1.
constexpr int kStepsPerShownSecond = 20;
constexpr float kRingPerStep = 0.01f;
constexpr float kOfferBarFull = 100;
constexpr int kOfferSecondsShown = 5;
constexpr float kFarClipAfterOffer = 3;
constexpr float kHoverboardBlockSeconds = 3;



}  // namespace

void UImanager::Lost() {
    managerdata& data = *managerdata::manager;
    if (BeatsBest(data.getmuving(), coinmuving)) {
        Write(newsoccoretxt, coinmuving);
        showthenewsocore = true;
    }
    if (managerdata::MarkFirstRunPlayed(engine())) Makesupway::isnewgame = false;
    data.savemuving(coinmuving);
    // A catch reaches here twice and every death of a revived run once more: only what the
    // run gathered since the last banking goes into the store.
    const int fresh = CoinsToBank(coin, coinbanked);
    if (fresh != 0) data.savecoin(fresh);
    coinbanked = coin;
    Write(showhighscoreinpanellost, data.getmuving());
    // The HUD stops with the run; a coin taken in the crash's own frame is banked, so shown too.
    Geetcoin();
    if (autoscale* zeros = autoscale::atsc.get()) zeros->toscale();

    if (!alowcall) return;
    alowcall = false;
    ++checkthedie;
    Write(yourkey, data.getkey());
    Write(yourkeyneed, needkey);
    StartRoutine(delayforAgain());
    if (Slideraxspeed* gauge = Slideraxspeed::instance.get()) gauge->Getfalse();
}

Routine UImanager::delayforAgain() {
    co_await Wait(0.25f);
    delay = kOfferSecondsShown;
    Write(showdelay, delay);
    _imgslidercicle->fillAmount = 1;
    Show(panelseleckey, true);
    if (Manageritem* items = Manageritem::mngitem.get()) items->DeleteAllItemWendie();

    needkey = RevivePrice(checkthedie);
    Write(yourkeyneed, needkey);
    selectkey = false;

    Playermuving::player->Enterdieinfart();
    btnitemfly->gameObject().SetActive(false);
    Show(panellost, false);
    DeleteAllSlider();
    // The offer's 2.5 s hold at any frame rate.
    StepClock steps(engine().time().time, kOfferStepSeconds);
    co_await steps.Next(engine().time().time);

    for (int i = 0;;) {
        _imgslidercicle->fillAmount -= kRingPerStep;
        if (i > 0 && i % kStepsPerShownSecond == 0) {
            --delay;
            Write(showdelay, delay);
        }
        if (selectkey) {
            if (managerdata::manager->getkey() >= needkey) {
                Playnow();
                co_await Wait(1);
                break;
            }
            selectkey = false;
            showNorinnapkey();
        }
        timerforkey->value -= 1;
        if (i == kOfferSteps - 1) OfferRunsOut();
        ++i;
        if (i < kOfferSteps) {
            co_await steps.Next(engine().time().time);
        } else {
            co_await Wait(1);
            break;
        }
    }

    if (!selectkey)
        if (Perencamera* rig = Perencamera::managerscen.get()) rig->StartRoutine(rig->delayfolowcameradie());
    alowcall = true;
    timerforkey->value = kOfferBarFull;
}

void UImanager::OfferRunsOut() {
    if (goodCPU* culling = goodCPU::intance.get()) culling->GetStartrotay(false);
    ShortenFollowCamera();
    Playermuving& runner = *Playermuving::player;
    runner.OurtCut();
    AdsWhenReviveOfferRunsOut(engine());

    if (!selectkey) {
        RunTally::RunEnded(coinmuving, coin);
        Playermuving::EndRun();
        needkey = 0;
        checkthedie = 0;
        coinforuplv = kFirstPaceThreshold;
        runner.StartRoutine(runner.playagain(0));
        // Play again waits for the results: a run started before the game over has finished
        // would have no revive offer for its own death.
        ShowWidget(Playagainshowhide, false);
        if (Manageritem::box) {
            // Kept until its tap, as a bought box is.
            managerdata::manager->saveboxpending(1);
            engine().time().timeScale = 1;
            Show(panelbox, true);
            openbox();
            Manageritem::box = false;
        } else if (!Playermuving::isplay) {
            StartRoutine(playopenmenumainsocore());
        }
    }
    if (!showthenewsocore) Show(panelseleckey, false);
    Show(BtnPause, false);
}

namespace {

Camera* FollowLens() {
    Camerafolow* follow = Camerafolow::camfolowplayer.get();
    return follow ? follow->gameObject().GetComponent<Camera>() : nullptr;
}

}  // namespace

void UImanager::ShortenFollowCamera() {
    Camera* lens = FollowLens();
    if (!lens) return;
    if (followFarClip_ <= 0) followFarClip_ = lens->farClipPlane;
    lens->farClipPlane = kFarClipAfterOffer;
}

void UImanager::RestoreFollowCamera() {
    if (followFarClip_ <= 0) return;
    if (Camera* lens = FollowLens()) lens->farClipPlane = followFarClip_;
    followFarClip_ = 0;
}

// Only raises a flag; the countdown in delayforAgain acts on it at its next step, where the price
// is checked.
void UImanager::ontheseleckey() { selectkey = true; }

void UImanager::showNorinnapkey() { Show(notinapkey, true); }

void UImanager::Hidenotinnapkey() { Show(notinapkey, false); }

// Carries out the revive and takes the keys. It does not check the balance itself: the caller must
// have found at least needkey keys first.
void UImanager::Playnow() {
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlayAgain();
    // Skipped while a block is already running, so two of them never overlap.
    if (getvan) StartRoutine(Delayvankey());
    // Opened at once, before delayforAgain has finished its last wait, so a quick second death
    // still gets its offer.
    alowcall = true;

    Playermuving& runner = *Playermuving::player;
    runner.StartRoutine(runner.EffectWenHavaeItem());
    runner.OurtCut();
    if (Makesupway* track = Makesupway::makemap.get()) track->StartRoutine(track->MuvingbackAllemtyWenhaveitemVan(false));
    StartRoutine(playnowintheseleckey());
    if (Camerafolow* follow = Camerafolow::camfolowplayer.get()) follow->Intanceectff();
    runner.backtodie();

    // Spent first, so the panel shows the keys that are left.
    managerdata::manager->savekey(-needkey);
    Write(yourkey, managerdata::manager->getkey());

    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->ResutTranformemty();
}

Routine UImanager::playnowintheseleckey() {
    Show(panelseleckey, false);
    Playermuving::player->playnowthehere();
    co_await Wait(0.5f);
}

Routine UImanager::Delayvankey() {
    getvan = false;
    co_await Wait(kHoverboardBlockSeconds);
    getvan = true;
}

// All three are static and outlive a scene reload. They are cleared together, because coinbanked
// is a mark within coin.
void UImanager::ClearRunCounters() {
    coin = 0;
    coinmuving = 0;
    coinbanked = 0;
}

// Tests the new-best stage first, then the offer, then the results, and acts on the first one
// shown. False lets DesktopKeys go on to the other screens.
bool UImanager::GameOverKeys(bool main) {
    if (!main) return false;
    auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    if (shown(opennewHideSocore)) {
        tabtabcontinued();
    } else if (shown(panelseleckey)) {
        ontheseleckey();
    } else if (shown(panellost) && Playagainshowhide && Playagainshowhide->gameObject().activeInHierarchy()) {
        engine().PressButton(Playagainshowhide->gameObject());
    } else {
        return false;
    }
    return true;
}

}  // namespace sb
