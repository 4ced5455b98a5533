// Panels whose flows come with the shop and mystery box screens: each
// is here with its texts and pictures, hidden, so those flows have what they show.
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

using namespace ui;

// A modal layer with a centred card and its title; returns the card.
Transform& Modal(Scene& s, Transform& root, const std::string& name, const std::string& title, Vec2 size,
                 Ref<GameObject>& field) {
    GameObject& layer = Layer(s, root, name, kDim);
    layer.GetComponent<Panel>()->blocksPointer = true;
    GameObject& card = Card(s, layer.transform(), name + "card", {{0.5f, 0.5f}, {0, 0}, size}, kInk, 36);
    Label(s, card.transform(), name + "title", title, {{0.5f, 1}, {0, -60}, {size.x - 20, 64}}, 46, kGold);
    field = &layer;
    return card.transform();
}

void BuildMysteryBox(Scene& s, Transform& root, UImanager& ui) {
    Transform& c = Modal(s, root, "panelbox", "MYSTERY BOX", {420, 480}, ui.panelbox);
    Icon(s, c, "panelboxicon", "mystery_box", {{0.5f, 1}, {0, -190}, {150, 150}});
    ui.yourrandumitembox = &Label(s, c, "yourrandumitembox", "", {{0.5f, 1}, {0, -300}, {380, 50}}, 36, kWhite);
    ui.showtexbox = &Label(s, c, "showtexbox", "", {{0.5f, 1}, {0, -350}, {380, 40}}, 26, kCream);
    ui.showieffcts = &s.CreateObject("showieffcts", &c);
    ui.showieffcts->SetActive(false);
}

}  // namespace

void BuildLaterPanels(UiBuild& b) {
    BuildGameOverPanels(b);
    // The shop first: a box bought there opens over it.
    BuildShopPanels(b);
    BuildCharacterShop(b);
    BuildMysteryBox(b.scene, b.root, b.ui);
}

}  // namespace sb
