#pragma once
// The ad settings of the scene: unit identifiers and switches that the ad package could
// use. The game reads none of them; ads follow the game's moments alone.
#include <string>

#include "platform/behaviour.h"

namespace sb {

class veldinitadmod : public Behaviour {
public:
    std::string baner_Adr;
    std::string fullbaner_Adr;
    std::string baner_IOS;
    std::string fullbaner_IOS;
    bool ShowBanerOnPlay = false;
    bool ShowFullOnBackToMainMenu_ = false;  // a name with a leading underscore is reserved
    bool ShowFullNowOnOpenGame_ = false;
    int ShowFullOndie = 0;

    // Scene hooks; the game's moments make the ad calls, so these do nothing.
    void Initialise() {}
    void ShowBanerOnPlayGame() {}
    void ShowBaner() {}
    void HideBaner() {}
    void showInterstitial() {}
    void ShowFullOnBackToMainMenu() {}
    void ShowFullNowOnOpenGame() {}
    void ShowFullOnDie() {}
};

}  // namespace sb
