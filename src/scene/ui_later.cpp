// Panels whose flows come with the game-over, shop, mystery box and tutorial screens: each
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

void BuildRevive(Scene& s, Transform& root, UImanager& ui) {
    Transform& c = Modal(s, root, "panelseleckey", "SAVE ME!", {420, 520}, ui.panelseleckey);
    Image& ring = Icon(s, c, "_imgslidercicle", "circle", {{0.5f, 1}, {0, -200}, {170, 170}}, kGold);
    ring.fill = FillMethod::Radial;
    ui._imgslidercicle = &ring;
    ui.showdelay = &Label(s, c, "showdelay", "5", {{0.5f, 1}, {0, -200}, {150, 150}}, 80, kWhite);
    ui.yourkeyneed = &Label(s, c, "yourkeyneed", "1", {{0.5f, 1}, {0, -320}, {300, 44}}, 34, kCream);
    ui.yourkey = &Row(s, c, "yourkey", "KEYS", -372);
    ui.timerforkey = &Bar(s, c, "timerforkey", {{0.5f, 1}, {0, -414}, {340, 16}}, 100, kGold);
    ui.timerforkey->value = 100;
    TextButton(s, c, "btnusekeys", "USE KEYS", {{0.5f, 0}, {0, 56}, {300, 80}}, kGreen, 34, nullptr);
    GameObject& notice = Card(s, c, "notinapkey", {{0.5f, 0}, {0, -40}, {380, 56}}, kRed, 20);
    Label(s, notice.transform(), "notinapkeytext", "Not enough keys", {{0.5f, 0.5f}, {0, 0}, {360, 50}}, 28);
    notice.SetActive(false);
    ui.notinapkey = &notice;
}

void BuildResults(Scene& s, Transform& root, UImanager& ui) {
    Transform& c = Modal(s, root, "panellost", "RUN OVER", {440, 640}, ui.panellost);
    ui.yourcoinmuvingnow = &Row(s, c, "yourcoinmuvingnow", "SCORE", -140);
    ui.yourcoinnow = &Row(s, c, "yourcoinnow", "COINS", -190);
    ui.yourcoinmuving = &Row(s, c, "yourcoinmuving", "BEST", -240);
    ui.showhighscoreinpanellost = &Row(s, c, "showhighscoreinpanellost", "HIGH SCORE", -290);
    ui.yourcoin = &Row(s, c, "yourcoin", "COINS OWNED", -340);
    ui.yourkeytxt = &Row(s, c, "yourkeytxt", "KEYS OWNED", -390);
    Ref<UImanager> flow = &ui;
    ui.Playagainshowhide = &TextButton(s, c, "Playagainshowhide", "PLAY AGAIN", {{0.5f, 0}, {0, 160}, {320, 96}},
                                       kGreen, 40, nullptr);
    TextButton(s, c, "btnhomeinpanellost", "HOME", {{0.5f, 0}, {0, 60}, {320, 76}}, kOrange, 34,
               [flow] { flow->gotohome(); });
    ui.showPlayeronlost = &s.CreateObject("showPlayeronlost", &c);
}

void BuildNewBest(Scene& s, Transform& root, UImanager& ui) {
    GameObject& banner = Layer(s, root, "newcoinmaxmung", kDim);
    Label(s, banner.transform(), "newbestword", "NEW HIGH SCORE!", {{0.5f, 0.7f}, {0, 0}, {520, 80}}, 56, kGold);
    ui.newsoccoretxt = &Label(s, banner.transform(), "newsoccoretxt", "0", {{0.5f, 0.7f}, {0, -90}, {400, 90}}, 80);
    ui.newcoinmaxmung = &banner;
    GameObject& stage = Layer(s, root, "opennewHideSocore");
    Label(s, stage.transform(), "tabtocontinue", "TAP TO CONTINUE", {{0.5f, 0.15f}, {0, 0}, {500, 50}}, 34, kCream);
    ui.opennewHideSocore = &stage;
    ui.Lischaracter = &s.CreateObject("Lischaracter", &stage.transform());
}

void BuildMysteryBox(Scene& s, Transform& root, UImanager& ui) {
    Transform& c = Modal(s, root, "panelbox", "MYSTERY BOX", {420, 480}, ui.panelbox);
    Icon(s, c, "panelboxicon", "mystery_box", {{0.5f, 1}, {0, -190}, {150, 150}});
    ui.yourrandumitembox = &Label(s, c, "yourrandumitembox", "", {{0.5f, 1}, {0, -300}, {380, 50}}, 36, kWhite);
    ui.showtexbox = &Label(s, c, "showtexbox", "", {{0.5f, 1}, {0, -350}, {380, 40}}, 26, kCream);
    ui.showieffcts = &s.CreateObject("showieffcts", &c);
    ui.showieffcts->SetActive(false);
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

void BuildHowToPlay(Scene& s, Transform& root, UImanager& ui) {
    GameObject& overlay = Layer(s, root, "UIHowToPlay");
    GameObject& hint = s.CreateObject("stylemuving", &overlay.transform());
    Widget& area = hint.AddComponent<Panel>();
    area.anchorMin = area.anchorMax = {0, 0};
    area.size = {140, 140};
    hint.GetComponent<Panel>()->color = {0, 0, 0, 0};
    // Clear until a hint fades it in.
    Icon(s, hint.transform(), "img", "arrow", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, {1, 1, 1, 0});
    ui.UIHowToPlay = &overlay;
}

}  // namespace

void BuildLaterPanels(UiBuild& b) {
    BuildHowToPlay(b.scene, b.root, b.ui);
    BuildRevive(b.scene, b.root, b.ui);
    BuildResults(b.scene, b.root, b.ui);
    BuildNewBest(b.scene, b.root, b.ui);
    BuildMysteryBox(b.scene, b.root, b.ui);
    BuildShop(b.scene, b.root, b.ui);
    BuildBuyBoard(b.scene, b.root, b.ui);
}

}  // namespace sb
