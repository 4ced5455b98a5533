#include "scene/ui_objects.h"

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/intro_objects.h"
#include "scene/ui_parts.h"
#include "screens/UImanager.h"
#include "screens/autoscale.h"
#include "screens/inthepanelpause.h"

namespace sb {

namespace {

// The pause panel opens the settings over the menu layer with the menu's own buttons hidden.
void WirePause(inthepanelpause& pause, UImanager& ui) {
    GameObject& menu = *ui.panelmain;
    pause.panelmain = &menu;
    pause.panelshowitem = ui.panelshowitem;
    pause.panelseting = ui.showsetting;
    pause.btnbuyvan = menu.FindDeep("btnbuyvan");
    pause.btnsetinginthemain = menu.FindDeep("btnsetinginthemain");
    pause.btnopenshopinthemain = menu.FindDeep("btnopenshopinthemain");
    pause.tabplaymain = menu.FindDeep("btnplay");
}

}  // namespace

void BuildUiObjects(Scene& scene) {
    BuildIntroObjects(scene);

    GameObject& root = scene.CreateObject("Canvas");
    // The whole 540 x 960 layout stays on screen on every shape; a longer side only adds room.
    root.AddComponent<Canvas>().scaling = CanvasScaling::FitInside;
    UImanager& ui = root.AddComponent<UImanager>();
    ui.camerafolow = scene.FindWithTag("MainCamera");

    // Drawn in this order, so the later ones are on top.
    UiBuild b{scene, root.transform(), ui};
    BuildMainMenu(b);
    BuildHud(b);
    BuildLaterPanels(b);
    BuildDailyAndRecords(b);
    // Over the shop, which may open a box it sold.
    BuildBoxPanel(b);
    inthepanelpause& pause = BuildPausePanel(b);
    BuildSettingsPanel(b);
    BuildLoadingPanel(b);
    WirePause(pause, ui);

    autoscale& zeros = root.AddComponent<autoscale>();
    zeros.distance = ui.cointxt;
    zeros.valuecointxt = ui.coinmain;
}

}  // namespace sb
