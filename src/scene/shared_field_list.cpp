/*
 * Binds names of the form "Class.field" to the game's shared fields, so that outside code can
 * read, set and reset them without knowing the classes. ListSharedFields fills whatever table it
 * is given, and runs once during static initialization with a throwaway table so that initial
 * values are captured before the game changes them. Plain fields and Refs are bound by address.
 * Values that live inside a component go through small functions that look the component up at
 * each read and fall back to zero when there is none.
 */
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
#include "screens/veldhowtoplay.h"
#include "screens/veldmapitro.h"
#include "services/veldfb.h"
#include "sound_fx/BollEffcts.h"
#include "sound_fx/Soundmanager.h"
#include "world/Makesupway.h"
#include "world/goodCPU.h"
#include "world/veldMakeship.h"

namespace sb {

namespace {
// Registering once before main keeps every field's initial value, whatever a run changes later.
[[maybe_unused]] const bool kInitialValuesKept = [] {
    // This table is destroyed when the lambda returns, so the values kept by this pass have to
    // live outside it.
    SharedFieldTable fields;
    // Runs among the dynamic initializers, whose order across source files is not fixed. Constant
    // initializers are applied before all of them, so the fields listed below already hold their
    // starting values here; a field initialized by a run-time call might not.
    ListSharedFields(fields);
    return true;
}();
}  // namespace

// Called more than once in a run, with different tables, so it should do nothing except register
// entries. The compiler checks the member names but not the strings: a typing error in a key still
// builds and shows up only when someone looks the name up.
void ListSharedFields(SharedFieldTable& fields) {
    fields.Add("Camerafolow.speed", &Camerafolow::speed);
    fields.Add("Camerafolow.camfolowplayer", &Camerafolow::camfolowplayer);
    fields.Add("Perencamera.heightDamping", &Perencamera::heightDamping);
    fields.Add("Perencamera.isfolowwenstartnew", &Perencamera::isfolowwenstartnew);
    fields.Add("Perencamera.managerscen", &Perencamera::managerscen);
    fields.Add("Perencamera.heightDamping2", &Perencamera::heightDamping2);
    fields.Add("veldIkEmty.iklegth", &veldIkEmty::iklegth);
    fields.Add("veldIkEmty.iklegth1", &veldIkEmty::iklegth1);
    fields.Add("veldIkEmty.IKMAGNET", &veldIkEmty::IKMAGNET);
    fields.Add("veldemty.alowcallhere", &veldemty::alowcallhere);
    fields.Add("veldemty.die", &veldemty::die);
    fields.Add("veldemty.isactac", &veldemty::isactac);
    fields.Add("veldemty.emtyplayer", &veldemty::emtyplayer);
    fields.Add("veldfolow.distance", &veldfolow::distance);
    fields.Add("veldfolow.height1", &veldfolow::height1);
    fields.Add("Canvatbuyshop.openshopcharacter", &Canvatbuyshop::openshopcharacter);
    fields.Add("Slideraxspeed.IntheuseingItem", &Slideraxspeed::IntheuseingItem);
    // A reset empties this Ref. From then on the gauge entry below reads 0 and ignores writes,
    // until a component registers again.
    fields.Add("Slideraxspeed.instance", &Slideraxspeed::instance);
    // The gauge's fill, for automation: read, and set (kept within 0 … 1) to skip the coins.
    fields.AddComputed(
        "Slideraxspeed.gauge",
        [] { const Slideraxspeed* g = Slideraxspeed::instance.get(); return FieldValue(g ? g->gauge() : 0.0f); },
        [](const FieldValue& v) {
            // With no gauge in the scene the write is dropped without looking at the value.
            // Otherwise the value must hold a float: std::get does not convert, so an int 1 throws
            // std::bad_variant_access where 1.0f works.
            if (Slideraxspeed* g = Slideraxspeed::instance.get()) g->SetGauge(std::get<float>(v));
        });
    fields.Add("managerdata.manager", &managerdata::manager);
    // These three fields have the same names as those of veldIkEmty; the class prefix is what
    // keeps the keys apart.
    fields.Add("IKanimation.iklegth", &IKanimation::iklegth);
    fields.Add("IKanimation.iklegth1", &IKanimation::iklegth1);
    fields.Add("IKanimation.IKMAGNET", &IKanimation::IKMAGNET);
    fields.Add("Manageritem.giay", &Manageritem::giay);
    fields.Add("Manageritem.x2coin", &Manageritem::x2coin);
    fields.Add("Manageritem.hutcoin", &Manageritem::hutcoin);
    fields.Add("Manageritem.baycoin", &Manageritem::baycoin);
    fields.Add("Manageritem.van", &Manageritem::van);
    fields.Add("Manageritem.baylongcoin", &Manageritem::baylongcoin);
    fields.Add("Manageritem.box", &Manageritem::box);
    fields.Add("Manageritem.usingbayitembuy", &Manageritem::usingbayitembuy);
    fields.Add("Manageritem.mngitem", &Manageritem::mngitem);
    fields.Add("Playermuving.isplay", &Playermuving::isplay);
    fields.Add("Playermuving.speedmuving", &Playermuving::speedmuving);
    fields.Add("Playermuving.player", &Playermuving::player);
    fields.Add("Delaystart.delaysecons", &Delaystart::delaysecons);
    fields.Add("ManagernewSceen.alowmuving", &ManagernewSceen::alowmuving);
    fields.Add("ManagernewSceen.startmuvingbus", &ManagernewSceen::startmuvingbus);
    // Keys copy the member's own spelling, which varies: Intance here, intance in goodCPU,
    // instance in Slideraxspeed. Callers have to use the exact form.
    fields.Add("ManagernewSceen.Intance", &ManagernewSceen::Intance);
    fields.Add("NewHighscore.newhigh", &NewHighscore::newhigh);
    fields.Add("UImanager.coinmuving", &UImanager::coinmuving);
    fields.Add("UImanager.coin", &UImanager::coin);
    fields.Add("UImanager.coinforuplv", &UImanager::coinforuplv);
    fields.Add("UImanager.selectkey", &UImanager::selectkey);
    fields.Add("UImanager.getvan", &UImanager::getvan);
    fields.Add("UImanager.uimanager", &UImanager::uimanager);
    // Game over: the run's coins already banked; the tutorial's overlay.
    fields.Add("UImanager.coinbanked", &UImanager::coinbanked);
    fields.Add("veldhowtoplay.Howtoplay", &veldhowtoplay::Howtoplay);
    fields.Add("autoscale.atsc", &autoscale::atsc);
    fields.Add("inthepanelpause.ispause", &inthepanelpause::ispause);
    fields.Add("inthepanelpause.datatime", &inthepanelpause::datatime);
    fields.Add("inthepanelpause.pauses", &inthepanelpause::pauses);
    fields.Add("veldmapitro.instance", &veldmapitro::instance);
    // The widget pointers that the scene builder sets on the veldfb component are not listed, so
    // resetting this table does not undo that wiring.
    fields.Add("veldfb.checkloging", &veldfb::checkloging);
    fields.Add("BollEffcts.instance", &BollEffcts::instance);
    fields.Add("Soundmanager.pitchsound", &Soundmanager::pitchsound);
    fields.Add("Soundmanager.xe", &Soundmanager::xe);
    fields.Add("Soundmanager.soundmanager", &Soundmanager::soundmanager);
    fields.Add("Makesupway.isnewgame", &Makesupway::isnewgame);
    fields.Add("Makesupway.checkshowx", &Makesupway::checkshowx);
    // The computed entries below all go through this Ref, so once it is reset they read 0.
    fields.Add("Makesupway.makemap", &Makesupway::makemap);
    // The generator's own state, for automation: slot, last pattern, pool cursor, what is out.
    auto generator = [](auto read) {
        // Turns a function that reads a Makesupway into a getter that needs no argument. It copies
        // read, because the getter outlives this call, and looks makemap up at each read, so it
        // follows a replaced generator. A missing generator gives 0, the same as a real zero;
        // check Makesupway.makemap to tell the two apart.
        return [read] { const Makesupway* m = Makesupway::makemap.get(); return FieldValue(m ? read(*m) : 0); };
    };
    // This and the next six entries pass a getter and no setter, unlike the gauge. The values
    // belong to one generator object, so there is no fixed address to give to Add.
    fields.AddComputed("Makesupway.valueofmap", generator([](const Makesupway& m) { return m.valueofmap; }));
    fields.AddComputed("Makesupway.lasrandum", generator([](const Makesupway& m) { return m.lasrandum; }));
    fields.AddComputed("Makesupway.valuecoinintance", generator([](const Makesupway& m) { return m.valuecoinintance; }));
    // The cast cuts toward zero, so a z of 79.9 reads as 79 and -0.5 reads as 0.
    fields.AddComputed("Makesupway.chunkCursor", generator([](const Makesupway& m) { return int(m.location.z); }));
    // The three counts are asked of the generator at each read, so they show what is out at that
    // moment.
    fields.AddComputed("Makesupway.activeObstacles", generator([](const Makesupway& m) { return m.ActiveObstacleCount(); }));
    fields.AddComputed("Makesupway.activeCoins", generator([](const Makesupway& m) { return m.ActiveCoinCount(); }));
    fields.AddComputed("Makesupway.activePowerUps", generator([](const Makesupway& m) { return m.ActivePowerUpCount(); }));
    fields.Add("goodCPU.intance", &goodCPU::intance);
    // Trains.
    fields.Add("veldMakeship.makeshipinstan", &veldMakeship::makeshipinstan);
}

}  // namespace sb
