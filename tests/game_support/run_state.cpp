#include "game_support/run_state.h"

#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "chase/veldfolow.h"
#include "economy/Canvatbuyshop.h"
#include "economy/Slideraxspeed.h"
#include "runner/IKanimation.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/Delaystart.h"
#include "screens/ManagernewSceen.h"
#include "screens/UImanager.h"
#include "screens/inthepanelpause.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"

namespace sb {

void ResetSharedRunState() {
    Playermuving::isplay = false;
    Playermuving::speedmuving = 15;
    Slideraxspeed::IntheuseingItem = false;
    Manageritem::giay = Manageritem::x2coin = Manageritem::hutcoin = false;
    Manageritem::baycoin = Manageritem::van = Manageritem::baylongcoin = false;
    Manageritem::box = Manageritem::usingbayitembuy = false;
    UImanager::coinmuving = 0;
    UImanager::coin = 0;
    UImanager::coinforuplv = 2000;
    UImanager::selectkey = false;
    UImanager::getvan = false;
    Makesupway::isnewgame = false;
    Makesupway::checkshowx = 100;
    veldemty::alowcallhere = false;
    veldemty::die = 0;
    veldemty::isactac = false;
    veldfolow::distance = 7;
    veldfolow::height1 = 0;
    veldIkEmty::iklegth = veldIkEmty::iklegth1 = 0;
    IKanimation::iklegth = IKanimation::iklegth1 = 0;
    Camerafolow::speed = 1.5f;
    Perencamera::heightDamping = 2;
    Perencamera::isfolowwenstartnew = false;
    Perencamera::heightDamping2 = 3;
    inthepanelpause::ispause = false;
    inthepanelpause::datatime = 0;
    Delaystart::delaysecons = 3;
    ManagernewSceen::alowmuving = ManagernewSceen::startmuvingbus = false;
    Canvatbuyshop::openshopcharacter = false;
    Soundmanager::pitchsound = 0.75f;
}

}  // namespace sb
