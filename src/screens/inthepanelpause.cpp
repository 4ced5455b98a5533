#include "screens/inthepanelpause.h"

#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/Delaystart.h"
#include "screens/autoscale.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {

// Slower than this the run has only just begun (it starts at 5): no pause yet.
constexpr float kSlowestPausable = 10;

}  // namespace

void inthepanelpause::Start() {
    pauses = this;
    ispause = false;
}

void inthepanelpause::pause() {
    // Both conditions must hold, and a speed of exactly 10 is still too slow.
    if (!(Playermuving::speedmuving > kSlowestPausable && Delaystart::delaysecons == 3)) return;
    autoscale::atsc->toscale();
    Soundmanager::soundmanager->Pause();
    panelpause->SetActive(true);
    panelshowitem->SetActive(false);
    GameTime& time = engine().time();
    // A second pause while already stopped must not overwrite the saved scale with 0.
    if (time.timeScale != 0) datatime = time.timeScale;
    time.timeScale = 0;
}

void inthepanelpause::PauseForBackground() {
    // The countdown would end in the background and the run go on unseen; the time scale
    // is still the paused one, and the one saved before it stays saved.
    if (showtextwhait->activeSelf()) {
        showtextwhait->SetActive(false);
        Delaystart::delaysecons = 3;
    }
    pause();
}

void inthepanelpause::Resume() {
    showtextwhait->SetActive(true);
    Soundmanager::soundmanager->Continued();
    panelpause->SetActive(false);
    panelshowitem->SetActive(true);
    amindelay->SetBool("delay", false);
}

void inthepanelpause::showdelaytext() {
    // Written before the decrease, so the first call shows 3 and leaves 2.
    delaysecon->text = std::to_string(delaysecons);
    --delaysecons;
}

Routine inthepanelpause::delayforBack() {
    amindelay->SetBool("delay", true);
    int count = 3;
    delaysecon->text = std::to_string(count);
    showtextwhait->SetActive(true);
    co_await Wait(0.05f);
    // Thirty waits of 0.05 make 1.5 seconds, counting the one above. The text goes from 3 to 2 at
    // step 10, 1 at step 20 and 0 at step 29, and PauseGame is repeated on each step.
    for (int i = 0; i < 30; ++i) {
        Playermuving::player->PauseGame();
        if (i == 10 || i == 20 || i == 29) delaysecon->text = std::to_string(--count);
        if (i + 1 < 30) co_await Wait(0.05f);
    }
    showtextwhait->SetActive(false);
    panelshowitem->SetActive(true);
    amindelay->SetBool("delay", false);
    Playermuving::player->ExitPause();
    co_await Wait(0.3f);
}

void inthepanelpause::OnenMenuSetting() {
    panelmain->SetActive(true);
    btnMe->SetActive(false);
    panelseting->SetActive(true);
    for (const Ref<GameObject>* b : {&btnbuyvan, &btnsetinginthemain, &btnopenshopinthemain, &tabplaymain})
        (*b)->SetActive(false);
    ispause = true;
}

void inthepanelpause::closemenuseting() {
    panelmain->SetActive(false);
    // What opening the settings hid comes back, or the pause panel would lose its settings
    // button and the menu its own buttons for the rest of the scene.
    btnMe->SetActive(true);
    for (const Ref<GameObject>* b : {&btnbuyvan, &btnsetinginthemain, &btnopenshopinthemain, &tabplaymain})
        (*b)->SetActive(true);
    ispause = false;
}

}  // namespace sb
