// The settings panel: the sound switch and its label, the speed slider, closing.
#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "screens/UImanager.h"
#include "screens/inthepanelpause.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

// The label is brought up to date before the panel appears, so the stored setting is what the
// player sees on opening.
void UImanager::cliconthesetting() {
    SoundLabel();
    showsetting->SetActive(true);
}

// Setting 0 turns the notshowsound mark on and 1 turns it off; other values leave mark and text as
// they were.
void UImanager::SoundLabel() {
    const int setting = managerdata::manager->getsetting();
    if (setting == 0) {
        notshowsound->gameObject().SetActive(true);
        showsown->text = "Sound OFF";
    } else if (setting == 1) {
        notshowsound->gameObject().SetActive(false);
        showsown->text = "Sound On";
    }
}

// The setting is read once, so a 0 saved as 1 is not flipped back by the second test. Label and
// music follow the save.
void UImanager::changesound() {
    managerdata& data = *managerdata::manager;
    const int setting = data.getsetting();
    if (setting == 0) data.savesetting(1);
    else if (setting == 1) data.savesetting(0);
    SoundLabel();
    Soundmanager::soundmanager->PlayBackgroudSound();
}

void UImanager::LoadDataSound() { SoundLabel(); }

void UImanager::closeonthesetting() {
    showsetting->SetActive(false);
    if (inthepanelpause::ispause) inthepanelpause::pauses->closemenuseting();
}

void UImanager::Ontherchangetimer() {
    // A slider at 80 gives a time scale of 0.8.
    Slidertimerdowload = timer->value / 100;
    engine().time().timeScale = Slidertimerdowload;
}

}  // namespace sb
