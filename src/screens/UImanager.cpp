// Start-up, the loading bar, the main menu, the start of a run, the way home and the exit.
#include "screens/UImanager.h"

#include <string>

#include "chase/Perencamera.h"
#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "chase/veldfolow.h"
#include "daily/DailyRun.h"
#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "runner/IKanimation.h"
#include "runner/Playermuving.h"
#include "screens/ManagernewSceen.h"
#include "screens/veldmapitro.h"
#include "screens/widget_helpers.h"
#include "services/ads.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

using screens::Show;
using screens::ShowWidget;
using screens::Write;

namespace {

constexpr const char* kHomeScene = "mainlv";  // the game scene itself
constexpr int kLoadingSteps = 100;
constexpr float kLoadingStepSeconds = 0.05f;
constexpr float kChaserGapAtStart = 10;
constexpr float kHeadStartOfferSeconds = 2;
constexpr float kHeadStartShownSeconds = 3;
constexpr float kHeadStartFromZ = 10;


// The head-start button, the picture and the count on it, usable or inert together: an inert
// button draws nothing, and its count alone would float over the track.
void SetUsable(Button& button, bool usable) {
    button.SetEnabled(usable);
    if (Image* picture = button.gameObject().GetComponentInChildren<Image>(true)) picture->SetEnabled(usable);
    for (Text* count : button.gameObject().GetComponentsInChildren<Text>(true)) count->SetEnabled(usable);
}

}  // namespace

void UImanager::Awake() {
    engine().time().targetFrameRate = frameRate;
    AdsWhenFlowCreated(engine());
}

void UImanager::Start() {
    SetingInStart();
    // getvan is static, so a scene reload during the block set by Delayvankey could leave it
    // false; it is set again here.
    getvan = true;
    Closebox = true;
    AdsWhenMenuActive(engine());
}

void UImanager::SetingInStart() {
    ResetFlow();
    Show(panelbox, false);
    Show(paneloading, true);
    StartRoutine(Loadingonthestart());
}

// What the start-up and a return to the menu without a reload both put back.
void UImanager::ResetFlow() {
    Write(yourkey, managerdata::manager->getkey());
    ClearRunCounters();
    // Stays null when there is no camera object or it has no Animator, so Playdelay tests it
    // before use.
    amin = camerafolow ? camerafolow->GetComponent<Animator>() : nullptr;
    uimanager = this;
    Show(panellost, false);
    Show(panelseleckey, false);
    for (Ref<Slider>* bar : TimerBars()) ShowWidget(*bar, false);
    Show(panelcoin, false);
    alowcall = true;
    selectkey = false;
    showthenewsocore = false;
    Show(newcoinmaxmung, false);
    calll = true;
    ShowWidget(btnplay, true);
    Show(shoppanel, false);
    buyitemboxintheshop = false;
    // This call refreshes the count but also shows the button when any are owned, so the next line
    // has to hide it again.
    showitembuyflylong();
    ShowWidget(btnitemfly, false);
}

Routine UImanager::Loadingonthestart() {
    Show(paneloading, true);
    awakemainmenu();
    Show(panelmain, false);
    // Five seconds of game time at any frame rate.
    StepClock steps(engine().time().time, kLoadingStepSeconds);
    for (int i = 0; i < kLoadingSteps; ++i) {
        co_await steps.Next(engine().time().time);
        Ontheloading->value = float(i);
        if (i == kLoadingSteps - 1) {
            Show(paneloading, false);
            if (Perencamera* rig = Perencamera::managerscen.get())
                if (Animator* moves = rig->gameObject().GetComponent<Animator>()) moves->SetEnabled(true);
            Soundmanager::soundmanager->PlayBackgroudSound();
            awakemainmenu();
            OpenSavedBox();
            ManagernewSceen::alowmuving = true;
            if (DailyRun::active) play();  // DAILY asked for the run, not the menu
        }
    }
}

void UImanager::awakemainmenu() {
    Show(showbuyvaninthemain, false);
    Show(showsetting, false);
    Show(panelmain, true);
    ShowBalances();
}

void UImanager::play() {
    Show(panelcoin, true);
    Show(panelmain, false);
    Show(showslidermaxspeed, true);
    StartRoutine(Playdelay());
    Soundmanager::soundmanager->PlayXe();
    ManagernewSceen::startmuvingbus = true;
}

Routine UImanager::Playdelay() {
    veldmapitro::instance->Muvingship();
    // The chaser and the camera rig may be absent from a stripped-down scene; the run
    // still starts without them.
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->StartRoutine(chaser->intheplay());
    if (Perencamera* rig = Perencamera::managerscen.get())
        if (Animator* moves = rig->gameObject().GetComponent<Animator>()) moves->SetBool("play", true);
    veldfolow::distance = kChaserGapAtStart;
    co_await Wait(0.3f);

    ManagernewSceen::Intance->TaiNan();
    co_await Wait(1);

    Soundmanager::soundmanager->PlayPoliceSound();
    Playermuving::StartRun();
    AdsWhenRunStarts(engine());
    if (!managerdata::FirstRunPlayed(engine())) Show(UIHowToPlay, true);
    SetUsable(*btnitemfly, false);
    Playermuving::player->muvingtomodelonthestart();
    showitembuyflylong();
    if (Animator* a = amin.get()) {
        a->SetBool("play", true);
        a->SetBool("again", false);
    }
    ShowWidget(btnplay, false);
    veldemty::isactac = true;
    veldemty::die = 1;
    if (managerdata::manager->GetFly() < 1) co_return;
    co_await Wait(kHeadStartOfferSeconds);

    SetUsable(*btnitemfly, true);
    ShowWidget(btnitemfly, true);
    Write(CountItemFly, managerdata::manager->GetFly());
    StartRoutine(timerforshowbtnitem());
}

// Brings the button and its count in line with the stock. It never makes the button inert, so a
// caller that wants that does it beforehand.
void UImanager::showitembuyflylong() {
    const int owned = managerdata::manager->GetFly();
    if (owned >= 1) {
        ShowWidget(btnitemfly, true);
        // Up to z 10 the button keeps whatever usable state it had.
        if (Playermuving::player->transform().position().z > kHeadStartFromZ) SetUsable(*btnitemfly, true);
    } else {
        ShowWidget(btnitemfly, false);
    }
    Write(CountItemFly, owned);
}

Routine UImanager::timerforshowbtnitem() {
    co_await Wait(kHeadStartShownSeconds);
    ShowWidget(btnitemfly, false);
}

void UImanager::gotohome() {
    AdsWhenGoingHome(engine());
    // Pace steps change the time scale, and it belongs to the engine, not the scene, so it is put
    // back before loading.
    engine().time().timeScale = 1;
    // These are static and would carry their values from the finished run into the reloaded scene.
    veldIkEmty::iklegth1 = 0;
    veldIkEmty::iklegth = 0;
    IKanimation::iklegth = 0;
    engine().LoadScene(kHomeScene);
}

void UImanager::ExitGame() { engine().Quit(); }

}  // namespace sb
