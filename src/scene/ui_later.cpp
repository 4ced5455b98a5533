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

// "LABEL   value" on one line of a card.
Text& Row(Scene& s, Transform& card, const std::string& name, const std::string& label, float y) {
    Label(s, card, name + "word", label, {{0, 1}, {36, y}, {220, 40}, {0, 0.5f}}, 26, kCream, TextAlign::Left);
    Text& v = Label(s, card, name, "0", {{1, 1}, {-36, y}, {180, 40}, {1, 0.5f}}, 30, kWhite, TextAlign::Right);
    v.bold = true;
    return v;
}

Button& CloseButton(Scene& s, Transform& card, const std::string& name, Ref<GameObject> layer) {
    return TextButton(s, card, name, "CLOSE", {{0.5f, 0}, {0, 64}, {220, 76}}, kGrey, 32,
                      [layer] { layer->SetActive(false); });
}

void BuildShop(Scene& s, Transform& root, UImanager& ui) {
    Transform& c = Modal(s, root, "shoppanel", "SHOP", {500, 820}, ui.shoppanel);
    GameObject& goods = s.CreateObject("panel_main_shop", &c);
    goods.AddComponent<Panel>().Stretch();
    goods.GetComponent<Panel>()->color = {0, 0, 0, 0};
    GameObject& earn = Layer(s, c, "panel_Earm_Coin");
    ui.panel_main_shop = &goods;
    ui.panel_Earm_Coin = &earn;
    Transform& g = goods.transform();
    ui.txtcoininshop = &Row(s, g, "txtcoininshop", "COINS", -120);
    ui.txtkeyinshop = &Row(s, g, "txtkeyinshop", "KEYS", -165);
    struct Card {
        const char* name;
        const char* sprite;
        Ref<Image> UImanager::*field;
    };
    const Card cards[] = {{"imgjetpack", "jetpack", &UImanager::imgjetpack},
                          {"imgSuperSneakers", "sneakers", &UImanager::imgSuperSneakers},
                          {"imgSuperMagnet", "magnet", &UImanager::imgSuperMagnet},
                          {"imgX2Coin", "double_coins", &UImanager::imgX2Coin},
                          {"imgHoverboard", "hoverboard", &UImanager::imgHoverboard},
                          {"imgheadstart", "jetpack", &UImanager::imgheadstart},
                          {"MysteryBox", "mystery_box", &UImanager::MysteryBox}};
    float x = -170, y = -260;
    for (const Card& card : cards) {
        ui.*card.field = &Icon(s, g, card.name, card.sprite, {{0.5f, 1}, {x, y}, {96, 96}});
        x += 113;
        if (x > 180) {
            x = -170;
            y -= 120;
        }
    }
    ui.jetpackslider = &Bar(s, g, "jetpackslider", {{0.5f, 1}, {0, -520}, {400, 18}}, 6, kGold);
    ui.gettx = &Label(s, g, "gettx", "", {{0.5f, 1}, {0, -560}, {400, 40}}, 30);
    ui.counHoverboard = &Row(s, g, "counHoverboard", "HOVERBOARDS", -600);
    ui.showyouhaveHeadstar = &Row(s, g, "showyouhaveHeadstar", "HEAD STARTS", -645);
    ui.showtextog_facebook = &Label(s, earn.transform(), "showtextog_facebook", "Login to get coins",
                                    {{0.5f, 0.5f}, {0, 0}, {440, 50}}, 30);
    CloseButton(s, c, "btncloseshop", ui.shoppanel);
}

void BuildBuyBoard(Scene& s, Transform& root, UImanager& ui) {
    Transform& c = Modal(s, root, "showbuyvaninthemain", "HOVERBOARDS", {420, 420}, ui.showbuyvaninthemain);
    Icon(s, c, "showbuyvanicon", "hoverboard", {{0.5f, 1}, {0, -180}, {140, 140}});
    Label(s, c, "showbuyvanhint", "Double tap in a run to ride one", {{0.5f, 1}, {0, -290}, {400, 40}}, 24, kCream);
    CloseButton(s, c, "btnclosebuyvan", ui.showbuyvaninthemain);
}

}  // namespace

void BuildLaterPanels(UiBuild& b) {
    BuildGameOverPanels(b);
    BuildShop(b.scene, b.root, b.ui);
    BuildBuyBoard(b.scene, b.root, b.ui);
}

}  // namespace sb
