// The per-frame step: the cache timer, the HUD numbers and the pace steps; the application
// pause and the desktop's keys.
#include <string>

#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "screens/hud_rules.h"
#include "screens/inthepanelpause.h"

namespace sb {

namespace {

constexpr float kCacheClearSeconds = 60;

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void UImanager::Update() {
    cahe += engine().time().deltaTime();
    // The desktop keeps no download cache to clear; the timer still runs as on a phone.
    if (cahe > kCacheClearSeconds) cahe = 0;
    DesktopKeys();

    if (!Playermuving::player || !Playermuving::isplay) return;
    panellost->SetActive(false);
    Geetcoin();
    gettex->text = ShortOfBest(managerdata::manager->getmuving(), coinmuving);

    GameTime& time = engine().time();
    Pace pace{coinforuplv, time.timeScale, Playermuving::speedmuving};
    if (TakePaceStep(coinmuving, pace)) {
        coinforuplv = pace.threshold;
        time.timeScale = pace.timeScale;
        Playermuving::speedmuving = pace.speed;
    }
}

void UImanager::Geetcoin() {
    cointxt->text = std::to_string(coinmuving);
    coinmain->text = std::to_string(coin);
}

void UImanager::OnApplicationPause(bool) {
    if (Playermuving::isplay) inthepanelpause::pauses->pause();
}

void UImanager::DesktopKeys() {
    const ButtonSignals& keys = engine().pointer().buttons;
    if (!keys.main && !keys.back) return;
    inthepanelpause* pause = inthepanelpause::pauses.get();
    const bool paused = pause && Shown(pause->panelpause);
    if (GameOverKeys(keys.main)) return;
    if (Shown(showsetting)) {
        closeonthesetting();
    } else if (Shown(showbuyvaninthemain) || Shown(shoppanel)) {
        // The menu's popups close with either key, the way their one button does.
        showbuyvaninthemain->SetActive(false);
        shoppanel->SetActive(false);
    } else if (paused) {
        pause->Resume();
    } else if (keys.back) {
        if (Playermuving::isplay && pause) pause->pause();
    } else if (Shown(panelmain) && btnplay && btnplay->gameObject().activeInHierarchy()) {
        engine().PressButton(btnplay->gameObject());
    }
}

}  // namespace sb
