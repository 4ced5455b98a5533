#include "scene/shared_field_list.h"

#include "platform/shared_fields.h"
#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "chase/veldfolow.h"
#include "economy/Canvatbuyshop.h"
#include "economy/Slideraxspeed.h"
#include "economy/managerdata.h"
#include "runner/IKanimation.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/Delaystart.h"
#include "screens/ManagernewSceen.h"
#include "screens/NewHighscore.h"
#include "screens/UImanager.h"
#include "screens/autoscale.h"
#include "screens/inthepanelpause.h"
#include "screens/veldmapitro.h"
#include "services/veldfb.h"
#include "sound_fx/BollEffcts.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"
#include "world/goodCPU.h"

namespace sb {

void ListSharedFields(SharedFieldTable& fields) {
    fields.Add("Camerafolow.speed", &Camerafolow::speed);
    fields.AddComputed("Camerafolow.camfolowplayer", [] { return FieldValue(bool(Camerafolow::camfolowplayer)); });
    fields.Add("Perencamera.heightDamping", &Perencamera::heightDamping);
    fields.Add("Perencamera.isfolowwenstartnew", &Perencamera::isfolowwenstartnew);
    fields.Add("Perencamera.heightDamping2", &Perencamera::heightDamping2);
    fields.AddComputed("Perencamera.managerscen", [] { return FieldValue(bool(Perencamera::managerscen)); });
    fields.Add("veldIkEmty.iklegth", &veldIkEmty::iklegth);
    fields.Add("veldIkEmty.iklegth1", &veldIkEmty::iklegth1);
    fields.AddComputed("veldIkEmty.IKMAGNET", [] { return FieldValue(bool(veldIkEmty::IKMAGNET)); });
    fields.Add("veldemty.alowcallhere", &veldemty::alowcallhere);
    fields.Add("veldemty.die", &veldemty::die);
    fields.Add("veldemty.isactac", &veldemty::isactac);
    fields.AddComputed("veldemty.emtyplayer", [] { return FieldValue(bool(veldemty::emtyplayer)); });
    fields.Add("veldfolow.distance", &veldfolow::distance);
    fields.Add("veldfolow.height1", &veldfolow::height1);
    fields.Add("Canvatbuyshop.openshopcharacter", &Canvatbuyshop::openshopcharacter);
    fields.Add("Slideraxspeed.IntheuseingItem", &Slideraxspeed::IntheuseingItem);
    fields.AddComputed("Slideraxspeed.instance", [] { return FieldValue(bool(Slideraxspeed::instance)); });
    fields.AddComputed("managerdata.manager", [] { return FieldValue(bool(managerdata::manager)); });
    fields.Add("IKanimation.iklegth", &IKanimation::iklegth);
    fields.Add("IKanimation.iklegth1", &IKanimation::iklegth1);
    fields.AddComputed("IKanimation.IKMAGNET", [] { return FieldValue(bool(IKanimation::IKMAGNET)); });
    fields.Add("Manageritem.giay", &Manageritem::giay);
    fields.Add("Manageritem.x2coin", &Manageritem::x2coin);
    fields.Add("Manageritem.hutcoin", &Manageritem::hutcoin);
    fields.Add("Manageritem.baycoin", &Manageritem::baycoin);
    fields.Add("Manageritem.van", &Manageritem::van);
    fields.Add("Manageritem.baylongcoin", &Manageritem::baylongcoin);
    fields.Add("Manageritem.box", &Manageritem::box);
    fields.Add("Manageritem.usingbayitembuy", &Manageritem::usingbayitembuy);
    fields.AddComputed("Manageritem.mngitem", [] { return FieldValue(bool(Manageritem::mngitem)); });
    fields.Add("Playermuving.isplay", &Playermuving::isplay);
    fields.Add("Playermuving.speedmuving", &Playermuving::speedmuving);
    fields.AddComputed("Playermuving.player", [] { return FieldValue(bool(Playermuving::player)); });
    fields.Add("Delaystart.delaysecons", &Delaystart::delaysecons);
    fields.Add("ManagernewSceen.alowmuving", &ManagernewSceen::alowmuving);
    fields.Add("ManagernewSceen.startmuvingbus", &ManagernewSceen::startmuvingbus);
    fields.AddComputed("ManagernewSceen.Intance", [] { return FieldValue(bool(ManagernewSceen::Intance)); });
    fields.AddComputed("NewHighscore.newhigh", [] { return FieldValue(bool(NewHighscore::newhigh)); });
    fields.Add("UImanager.coinmuving", &UImanager::coinmuving);
    fields.Add("UImanager.coin", &UImanager::coin);
    fields.Add("UImanager.coinforuplv", &UImanager::coinforuplv);
    fields.Add("UImanager.selectkey", &UImanager::selectkey);
    fields.Add("UImanager.getvan", &UImanager::getvan);
    fields.AddComputed("UImanager.uimanager", [] { return FieldValue(bool(UImanager::uimanager)); });
    fields.AddComputed("autoscale.atsc", [] { return FieldValue(bool(autoscale::atsc)); });
    fields.Add("inthepanelpause.ispause", &inthepanelpause::ispause);
    fields.Add("inthepanelpause.datatime", &inthepanelpause::datatime);
    fields.AddComputed("inthepanelpause.pauses", [] { return FieldValue(bool(inthepanelpause::pauses)); });
    fields.AddComputed("veldmapitro.instance", [] { return FieldValue(bool(veldmapitro::instance)); });
    fields.AddComputed("veldfb.checkloging", [] { return FieldValue(bool(veldfb::checkloging)); });
    fields.AddComputed("BollEffcts.instance", [] { return FieldValue(bool(BollEffcts::instance)); });
    fields.Add("Soundmanager.pitchsound", &Soundmanager::pitchsound);
    fields.AddComputed("Soundmanager.soundmanager", [] { return FieldValue(bool(Soundmanager::soundmanager)); });
    fields.Add("Makesupway.isnewgame", &Makesupway::isnewgame);
    fields.Add("Makesupway.checkshowx", &Makesupway::checkshowx);
    fields.AddComputed("Makesupway.makemap", [] { return FieldValue(bool(Makesupway::makemap)); });
    // The generator's own state, for automation: slot, last pattern, pool cursor, what is out.
    auto generator = [](auto read) {
        return [read] { const Makesupway* m = Makesupway::makemap.get(); return FieldValue(m ? read(*m) : 0); };
    };
    fields.AddComputed("Makesupway.valueofmap", generator([](const Makesupway& m) { return m.valueofmap; }));
    fields.AddComputed("Makesupway.lasrandum", generator([](const Makesupway& m) { return m.lasrandum; }));
    fields.AddComputed("Makesupway.valuecoinintance", generator([](const Makesupway& m) { return m.valuecoinintance; }));
    fields.AddComputed("Makesupway.chunkCursor", generator([](const Makesupway& m) { return int(m.location.z); }));
    fields.AddComputed("Makesupway.activeObstacles", generator([](const Makesupway& m) { return m.ActiveObstacleCount(); }));
    fields.AddComputed("Makesupway.activeCoins", generator([](const Makesupway& m) { return m.ActiveCoinCount(); }));
    fields.AddComputed("Makesupway.activePowerUps", generator([](const Makesupway& m) { return m.ActivePowerUpCount(); }));
    fields.AddComputed("goodCPU.intance", [] { return FieldValue(bool(goodCPU::intance)); });
}

}  // namespace sb
