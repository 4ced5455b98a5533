// The mystery box panel: shown at the end of a run that picked one up, when one is bought
// in the shop, or at start-up for a box the game ended on unopened; a tap opens it for one
// random reward, and it closes back to the results, the shop or the menu.
#include <string>

#include "economy/box_rules.h"
#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {

template <class W>
void ShowWidget(const Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

void UImanager::openbox() {
    SetActiveIfPresent(panelbox, true);
    // A new box on the panel: it may be opened once, and only once opened be closed.
    boxrewarded = false;
    alowopen = true;
    if (Animator* a = gameObject().GetComponent<Animator>()) {
        a->SetEnabled(true);
        a->SetBool("box", true);
    }
}

void UImanager::OpenSavedBox() {
    if (managerdata::manager->Getboxpending() <= 0) return;
    // Closing it leaves the menu under it, as a shop's box leaves the shop.
    buyitemboxintheshop = true;
    openbox();
}

void UImanager::tabtothebox() {
    if (alowopen && !boxrewarded) {
        alowopen = false;
        boxrewarded = true;
        StartRoutine(DelayforOpen());
        if (Animator* a = gameObject().GetComponent<Animator>()) {
            a->Play("mian");
            a->SetBool("open", true);
        }
        randumiteminthebox();
        SetActiveIfPresent(showieffcts, true);
        if (Soundmanager* sound = Soundmanager::soundmanager.get()) sound->Getitemplay();
    }
    Closebox = false;
    ++boxtaps;
    StartRoutine(delayOpen());
}

void UImanager::randumiteminthebox() {
    const BoxReward reward = BoxRewardOf(engine().random().Range(0, kBoxDraws));
    if (yourrandumitembox) yourrandumitembox->text = std::string(reward.text);
    managerdata& data = *managerdata::manager;
    {
        // The reward lands with the box it empties, so a box is never paid twice nor lost.
        managerdata::OnePurchase opening(data);
        if (reward.coins) data.savecoin(reward.coins);
        if (reward.boards) data.savevan(reward.boards);
        if (reward.keys) data.savekey(reward.keys);
        if (data.Getboxpending() > 0) data.saveboxpending(-1);
    }
    // The reward is on every counter at once, the shop's under the box too.
    ShowBalances();
    if (buyitemboxintheshop && counHoverboard) counHoverboard->text = "You have : " + std::to_string(data.getvan());
    ShowWidget(yourrandumitembox, true);
    ShowWidget(showtexbox, true);
}

Routine UImanager::DelayforOpen() {
    co_await Wait(kBoxReopenSeconds);
    alowopen = true;
}

Routine UImanager::delayOpen() {
    const int tap = boxtaps;
    co_await Wait(kBoxCloseLockSeconds);
    // A later tap started its own lock.
    if (tap == boxtaps) Closebox = true;
}

void UImanager::tabtoclosebox() {
    // Closed unopened, the box's reward would be lost with it.
    if (!Closebox || !boxrewarded) return;
    SetActiveIfPresent(showieffcts, false);
    Animator* a = gameObject().GetComponent<Animator>();
    if (a) {
        a->SetBool("open", false);
        a->SetBool("box", false);
    }
    ShowWidget(yourrandumitembox, false);
    ShowWidget(showtexbox, false);
    if (a) a->SetEnabled(false);
    SetActiveIfPresent(panelbox, false);
    // A second box bought while this one stood open comes next, from the same place.
    if (managerdata::manager->Getboxpending() > 0) return openbox();
    if (!buyitemboxintheshop) {
        StartRoutine(playopenmenumainsocore());
    } else {
        buyitemboxintheshop = false;
    }
}

}  // namespace sb
