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
    if (pauseWhenAllowed_) {
        inthepanelpause::pauses->pause();
        pauseWhenAllowed_ = !Shown(inthepanelpause::pauses->panelpause);
    }
    panellost->SetActive(false);
    Geetcoin();
    gettex->text = ShortOfBest(managerdata::manager->getmuving(), coinmuving);

    GameTime& time = engine().time();
    Pace pace{coinforuplv, time.timeScale};
    if (TakePaceStep(coinmuving, pace)) {
        coinforuplv = pace.threshold;
        time.timeScale = pace.timeScale;
        Playermuving::PaceStep();
    }
}

void UImanager::Geetcoin() {
    cointxt->text = std::to_string(coinmuving);
    coinmain->text = std::to_string(coin);
}

// Either way a live run pauses, so on return it waits for the player. One too slow to pause
// yet, or about to start while the app is away, pauses as soon as it may.
void UImanager::OnApplicationPause(bool paused) {
    inthepanelpause& pause = *inthepanelpause::pauses;
    if (Playermuving::isplay) pause.PauseForBackground();
    pauseWhenAllowed_ = (Playermuving::isplay || paused) && !Shown(pause.panelpause);
}

// The screens' buttons marked for the keys took theirs already, each only while it is in
// front; the game over's stages, which are no such buttons, take what is left.
void UImanager::DesktopKeys() { GameOverKeys(engine().pointer().buttons.main); }

}  // namespace sb
