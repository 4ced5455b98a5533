/*
 * Counts down by one per showdelaytext call, writing the number first: calls show 3, 2 and 1, and
 * the third restores timeScale and hides the object.
 */
#include "screens/Delaystart.h"
#include "services/ads.h"

#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "screens/inthepanelpause.h"

namespace sb {

void Delaystart::Start() {
    delaysecon->text = std::to_string(delaysecons);
    delaysecons = 3;
    AdsWhenCountdownActive(engine());
}

void Delaystart::showdelaytext() {
    delaysecon->text = std::to_string(delaysecons);
    --delaysecons;
    if (delaysecons > 0) return;
    // The counter is static and outlives this run, so it is refilled for the next countdown.
    delaysecons = 3;
    if (Animator* display = gameObject().GetComponent<Animator>()) display->StopPlayback();
    engine().time().timeScale = inthepanelpause::datatime;
    gameObject().SetActive(false);
}

void Delaystart::Getvalue() { delaysecon->text = std::to_string(delaysecons); }

}  // namespace sb
