#pragma once
#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Image;

class UImanager : public Behaviour {
public:
    inline static Ref<UImanager> uimanager;
    inline static int coinmuving = 0;  // score of the current run
    inline static int coin = 0;  // coins of the current run
    inline static int coinforuplv = 2000;  // score for the next pace step
    inline static bool selectkey = false;  // the player chose to revive with keys
    inline static bool getvan = false;  // a double tap may put on a hoverboard

    void Start() override { uimanager = this; }

    // Sign-in and video hooks (services/UImanager_signin.cpp): they do nothing.
    void Getcoinvideo() {}
    void SetImageAvatarFAb() {}
    void SetImgAvatarFB(Image*) {}
    void DelayForLogin();
};

}  // namespace sb
