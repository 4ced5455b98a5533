// After the offer: the results with their count-up, the new-best stage, a new run from the
// results and the way back to the menu without a reload.
#include <string>

#include "chase/Perencamera.h"
#include "chase/veldemty.h"
#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/NewHighscore.h"
#include "screens/UImanager.h"
#include "screens/gameover_rules.h"
#include "screens/widget_helpers.h"
#include "services/ads.h"
#include "sound_fx/Soundmanager.h"
#include "track/track_measures.h"
#include "world/goodCPU.h"

namespace sb {

using screens::Show;
using screens::ShowWidget;
using screens::Write;

namespace {

constexpr float kTimeScaleOfNewRun = 0.8f;
constexpr int kPoseRepeats = 4;



// The offer's end switched the culling volume off; a run that goes live has it again.
void CullingOn() {
    if (goodCPU* culling = goodCPU::intance.get()) culling->GetStartrotay(true);
}

}  // namespace

Routine UImanager::playopenmenumainsocore() {
    Playermuving::EndRun();
    if (!showthenewsocore) {
        ShowEmptyResults();
        co_await Wait(1);
        FillResults();
        Show(panelseleckey, false);
        co_await Wait(1);
    } else {
        if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->PlaynewHighscore();
        Show(newcoinmaxmung, true);
        LoaDingcharacterOnshowNewHideSocore();
        showthenewsocore = false;
        Show(panelseleckey, false);
        co_await Wait(1);
    }
    alowcall = true;
    ShowWidget(Playagainshowhide, true);
    Show(notinapkey, false);
}

void UImanager::LoaDingcharacterOnshowNewHideSocore() {
    Playermuving::EndRun();
    Show(panelcoin, false);
    Show(opennewHideSocore, true);
    // Collected afresh, so a second new best in one session does not list them twice.
    showlisChaRacTer.clear();
    for (Transform* child : Lischaracter->transform().children()) showlisChaRacTer.push_back(&child->gameObject());
    const std::string selected = managerdata::manager->Getnowcharacter();
    for (const Ref<GameObject>& entry : showlisChaRacTer) entry->SetActive(entry->name == selected);
}

void UImanager::tabtabcontinued() { StartRoutine(taptocontinuedinthenewsocore()); }

Routine UImanager::taptocontinuedinthenewsocore() {
    if (NewHighscore* stage = NewHighscore::newhigh.get()) stage->backtotranform();
    Show(panelcoin, true);
    Show(opennewHideSocore, false);
    Show(newcoinmaxmung, false);
    ShowEmptyResults();
    co_await Wait(1);
    FillResults();
    Show(panellost, true);
}

// The numbers start from nothing, not from the last run's.
void UImanager::ShowEmptyResults() {
    Write(yourcoinmuvingnow, 0);
    Write(yourcoinnow, 0);
    Show(panellost, true);
}

// The best and what is owned, and the run's score and coins counting up. The keys are read
// afresh: a revive may have spent some since the last results. The coins counted are those
// banked: the reset after the offer may carry the runner through a coin the run never had.
void UImanager::FillResults() {
    managerdata& data = *managerdata::manager;
    Write(yourcoinmuving, data.getmuving());
    StartRoutine(delayforcoinmuving(coinmuving, coinbanked));
    Write(yourcoin, data.Getcoin());
    Write(yourkeytxt, data.getkey());
    ClearRunCounters();
}

Routine UImanager::delayforcoinmuving(int value, int value1) {
    for (int k = 1; k <= kCountUpSteps; ++k) {
        co_await Wait(kCountUpStepSeconds);
        Write(yourcoinmuvingnow, CountUpShown(value, k));
        Write(yourcoinnow, CountUpShown(value1, k));
    }
}

void UImanager::GetAllValueToPanelCoinLost() {
    Write(yourcoin, managerdata::manager->Getcoin());
    Write(yourkeytxt, managerdata::manager->getkey());
    AdsWhenResultsFilled(engine());
}

void UImanager::ShowCharacterLost(bool value) {
    if (showPlayeronlost) showPlayeronlost->SetActive(value);
}

void UImanager::playAgain() {
    if (!calll) return;
    Show(BtnPause, true);
    Playermuving& runner = *Playermuving::player;
    if (CapsuleCollider* capsule = runner.gameObject().GetComponent<CapsuleCollider>()) {
        capsule->SetCenter({0, track::kRunnerCapsuleCentreY, 0});
        capsule->SetRadius(track::kRunnerCapsuleRadius);
        capsule->SetHeight(track::kRunnerCapsuleHeight);
    }
    Show(showPlayeronlost, false);
    RestoreFollowCamera();

    engine().time().timeScale = kTimeScaleOfNewRun;
    AdsWhenPlayAgain(engine());

    ShowWidget(Playagainshowhide, false);
    calll = false;
    ClearRunCounters();
    Show(panellost, false);
    Show(panelseleckey, false);
    ShowWidget(timeriteam, false);
    Show(paneloading, false);

    if (Perencamera* rig = Perencamera::managerscen.get()) rig->playallgame();
    StartRoutine(playagain());
    showitembuyflylong();
    if (veldemty* chaser = veldemty::emtyplayer.get()) chaser->ResutTranformemty();
}

Routine UImanager::playagain() {
    Playermuving::NewRun();
    CullingOn();
    co_await Wait(0.5f);
    calll = true;
    Playermuving::player->clicontheplayagainseleckey();
    showitembuyflylong();
    OnOpenFlyAgain();
    for (int i = 0; i < kPoseRepeats; ++i) {
        co_await Wait(0.5f);
        Playermuving::player->clicontheplayagainseleckey();
    }
    ShowWidget(Playagainshowhide, true);
    StartRoutine(timerforshowbtnitem());
}

void UImanager::Again() {
    ResetFlow();
    Show(paneloading, false);
    // The menu's counters are written afresh: the run just banked coins and may have spent keys.
    awakemainmenu();
    CullingOn();
}

}  // namespace sb
