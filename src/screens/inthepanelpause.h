#pragma once
// The pause panel: time scale 0, the resume countdown, the settings over it.
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Animator;
class GameObject;
class Text;

class inthepanelpause : public Behaviour {
public:
    inline static Ref<inthepanelpause> pauses;
    inline static float datatime = 0;  // time scale saved while paused
    inline static bool ispause = false;  // settings opened from the pause panel

    Ref<GameObject> panelpause;
    Ref<GameObject> panelshowitem;
    Ref<GameObject> panelmain;
    Ref<GameObject> btnbuyvan, btnsetinginthemain, btnopenshopinthemain, tabplaymain;
    Ref<GameObject> btnMe;
    Ref<GameObject> panelseting;
    Ref<GameObject> showtextwhait;
    Ref<Animator> amindelay;
    Ref<Text> delaysecon;
    int delaysecons = 3;

    void Start() override;

    void pause();
    // Leaving the app: a resume countdown under way stops (and starts from 3 with the next
    // resume), then the run pauses as with the button.
    void PauseForBackground();
    void Resume();
    void showdelaytext();
    Routine delayforBack();
    void OnenMenuSetting();
    void closemenuseting();
};

}  // namespace sb
