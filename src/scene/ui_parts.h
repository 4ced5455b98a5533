#pragma once
// The builders of the interface's panels, each filling the screen controller's references
// to what it builds (internal to src/scene).

namespace sb {

class GameObject;
class Scene;
class Transform;
class UImanager;
class inthepanelpause;

struct UiBuild {
    Scene& scene;
    Transform& root;  // the canvas
    UImanager& ui;
};

void BuildLoadingPanel(UiBuild& b);
void BuildMainMenu(UiBuild& b);
void BuildHud(UiBuild& b);
// The speed boost gauge on the HUD layer `hud`, with the ball and blast zone of its burst.
void BuildBoostGauge(Scene& s, Transform& hud, UImanager& ui);
// The mystery box panel, over the shop.
void BuildBoxPanel(UiBuild& b);
// The pause panel with its countdown display, and the settings over everything.
inthepanelpause& BuildPausePanel(UiBuild& b);
void BuildSettingsPanel(UiBuild& b);
// The volumes, reduced motion, vibration and the daily ghost on the settings card.
void BuildSettingsExtras(Scene& s, GameObject& panel, Transform& card);
// The tutorial's hint overlay, the revive offer, the results and the new-best stage.
void BuildGameOverPanels(UiBuild& b);
// Panels whose flows come later: the shop panels and the character shop.
void BuildLaterPanels(UiBuild& b);
// The shop with its cards and the main menu's hoverboard popup.
void BuildShopPanels(UiBuild& b);
// The character and board shop, and the menu button that opens it.
void BuildCharacterShop(UiBuild& b);
// The menu's DAILY and RECORDS, the records panel, the day's best on the results.
void BuildDailyAndRecords(UiBuild& b);

}  // namespace sb
