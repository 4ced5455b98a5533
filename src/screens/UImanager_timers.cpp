// The power-up timers: each fills its bar on the HUD one tick at a time, keeps its power-up's
// flag set while it runs and ends the power-up when the bar is full or the flag was cleared
// elsewhere (a flight, a crash, the revive offer). Picking up the same power-up again clears
// the flag, lets the running timer see it and starts a fresh one from an empty bar.
#include "chase/Perencamera.h"
#include "economy/managerdata.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "screens/timer_rules.h"

namespace sb {

namespace {

void ShowTimer(const Ref<GameObject>& panel, const Ref<Slider>& bar, bool shown) {
    panel->SetActive(shown);
    bar->gameObject().SetActive(shown);
}

void ResetBar(Slider& bar, int ticks) {
    bar.maxValue = float(ticks);
    bar.value = 0;
}

}  // namespace

int UImanager::Getvalueslider(int value) const { return PowerUpTimerTicks(value); }

std::array<Ref<Slider>*, 5> UImanager::TimerBars() {
    return {&timeriteam, &timeriteamhut, &timeriteamx2, &timeriteamgiay, &timeriteambay};
}

void UImanager::DeleteAllSlider() {
    for (Ref<Slider>* bar : TimerBars()) (*bar)->SetEnabled(false);
}

Routine UImanager::delayslideritemgiay() {
    if (Manageritem::giay) {
        Manageritem::giay = false;
        co_await Wait(kTimerRestartSeconds);
        Playermuving::player->GetGiay();
        StartRoutine(delayslideritemgiay());
        co_return;
    }
    Manageritem::giay = true;
    ShowTimer(panelslidergiay, timeriteamgiay, true);
    const int ticks = Getvalueslider(managerdata::manager->GetDataItemGiay());
    ResetBar(*timeriteamgiay, ticks);
    for (int tick = 0; tick < ticks; ++tick) {
        timeriteamgiay->SetEnabled(true);
        timeriteamgiay->value += 1;
        co_await Wait(kTimerTickSeconds);
        if (!Manageritem::giay) break;
    }
    ShowTimer(panelslidergiay, timeriteamgiay, false);
    Playermuving::player->stopanimationitem("giay", "giay");
}

Routine UImanager::delayslideritemhut() {
    if (Manageritem::hutcoin) {
        Manageritem::hutcoin = false;
        co_await Wait(kTimerRestartSeconds);
        Playermuving::player->GetIkmagnet();
        StartRoutine(delayslideritemhut());
        co_return;
    }
    Manageritem::hutcoin = true;
    ShowTimer(panelsliderhut, timeriteamhut, true);
    const int ticks = Getvalueslider(managerdata::manager->GetDataItemMagnet());
    ResetBar(*timeriteamhut, ticks);
    // The magnet's bar is switched on once, and shows the shared tick count.
    timeriteamhut->SetEnabled(true);
    valuex2 = 0;
    for (int tick = 0; tick < ticks; ++tick) {
        valuex2 += 1;
        timeriteamhut->value = float(valuex2);
        co_await Wait(kTimerTickSeconds);
        if (!Manageritem::hutcoin) break;
    }
    ShowTimer(panelsliderhut, timeriteamhut, false);
    Playermuving::player->stopanimationitem("hutcoin", "hutcoin");
}

Routine UImanager::delayslideritemx2() {
    if (Manageritem::x2coin) {
        Manageritem::x2coin = false;
        co_await Wait(kTimerRestartSeconds);
        StartRoutine(delayslideritemx2());
        co_return;
    }
    Manageritem::x2coin = true;
    ShowTimer(panelsliderx2, timeriteamx2, true);
    const int ticks = Getvalueslider(managerdata::manager->GetDataItemX2());
    ResetBar(*timeriteamx2, ticks);
    for (int tick = 0; tick < ticks; ++tick) {
        timeriteamx2->SetEnabled(true);
        timeriteamx2->value += 1;
        // Tested before the wait: a cleared flag ends this one at once.
        if (!Manageritem::x2coin) break;
        co_await Wait(kTimerTickSeconds);
    }
    ShowTimer(panelsliderx2, timeriteamx2, false);
    Playermuving::player->stopanimationitem("x2coin", "x2coin");
}

Routine UImanager::delayslideritem() {
    if (Manageritem::van) {
        // The running timer ends at its next tick without taking the board off.
        alowdelay = false;
        Manageritem::van = false;
        co_await Wait(kTimerRestartSeconds);
        alowdelay = true;
        StartRoutine(delayslideritem());
        Playermuving::player->setalowvan();
        co_return;
    }
    Manageritem::van = true;
    ShowTimer(panelslidervan, timeriteam, true);
    ResetBar(*timeriteam, kBoardTimerTicks);
    for (int tick = 0; tick < kBoardTimerTicks; ++tick) {
        timeriteam->SetEnabled(true);
        ShowTimer(panelslidervan, timeriteam, true);
        timeriteam->value += 1;
        co_await Wait(kTimerTickSeconds);
        if (!Manageritem::van || Manageritem::baylongcoin) break;
    }
    ShowTimer(panelslidervan, timeriteam, false);
    if (alowdelay) Playermuving::player->stopanimationitem("van", "van");
}

Routine UImanager::delayslideritembay() {
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->GetItemFly();
    ShowTimer(panelsliderbay, timeriteambay, true);
    const int ticks = PowerUpTimerTicks(managerdata::manager->GetDataItemFly());
    ResetBar(*timeriteambay, ticks);
    ShowTimer(panelslidervan, timeriteam, false);
    for (int tick = 0; tick < ticks; ++tick) {
        timeriteambay->SetEnabled(true);
        timeriteambay->value += 1;
        co_await Wait(kTimerTickSeconds);
        if (!Manageritem::baylongcoin) {
            // The flight ended at its trail's end marker: only the bar goes.
            ShowTimer(panelsliderbay, timeriteambay, false);
            co_return;
        }
    }
    if (Manageritem::baylongcoin) {
        co_await Wait(kLongFlightExtraSeconds);
        Playermuving& runner = *Playermuving::player;
        runner.StartRoutine(runner.exitdelaydestroiitemlong());
    }
    ShowTimer(panelsliderbay, timeriteambay, false);
}

}  // namespace sb
