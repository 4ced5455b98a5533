// The shop panel: coins and keys on top, four upgrade cards with their level bars and
// prices, three item cards with what is owned; the free-coins page; and the main menu's
// hoverboard popup.
#include <functional>
#include <string>

#include "economy/PriceFlash.h"
#include "economy/shop_rules.h"
#include "platform/animation.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_flair.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "scene/ui_shop_look.h"
#include "screens/UImanager.h"
#include "services/veldfb.h"

namespace sb {

namespace {

using namespace ui;

// These sizes fix the whole layout. Upgrade rows are centred at -212, -304, -396 and -488, item
// rows at -598, -690 and -782. The last row ends at -824 and the bottom buttons begin at -844, so
// one more row needs a taller card.
constexpr Vec2 kShopCard{520, 930};
constexpr float kRowHeight = 84;
constexpr float kRowStep = 92;

// A pill with an icon and a number.
Text& Balance(Scene& s, Transform& parent, const std::string& name, const std::string& sprite, Vec2 at) {
    GameObject& pill = Card(s, parent, name + "pill", {{0.5f, 1}, at, {200, 52}}, Color::Hex(0x0a1020, 0.7f), 26);
    Icon(s, pill.transform(), name + "icon", sprite, {{0, 0.5f}, {30, 0}, {40, 40}});
    // Pivoted on its left middle, so a longer number grows to the right, away from the icon. The
    // "0" stands until something writes through the returned reference.
    Text& t = Label(s, pill.transform(), name, "0", {{0, 0.5f}, {58, 0}, {130, 46}, {0, 0.5f}}, 30, kWhite,
                    TextAlign::Left);
    t.bold = true;
    return t;
}

Text& Section(Scene& s, Transform& parent, const std::string& name, const std::string& word, float y) {
    Text& t = Label(s, parent, name, word, {{0, 1}, {34, y}, {300, 30}, {0, 0.5f}}, 22, kCream, TextAlign::Left);
    t.bold = true;
    return t;
}

// One shop row as data. The member pointers let BuildCard wire all seven cards without knowing
// which UImanager field or handlers belong to each.
struct CardSpec {
    const char* name;       // the card's object (and UImanager field)
    const char* sprite;
    const char* title;
    Color tint;             // the icon's disc
    Ref<Image> UImanager::*field;
    void (UImanager::*open)();
    void (UImanager::*buy)();
    const char* buyName;    // the buy button's object, unique so automation can press it
    bool upgrade;
    int price;              // items only; upgrades write theirs from the store
};

struct BuiltCard {
    Transform* card;
    Text* line;  // an item's "You have" line
};

BuiltCard BuildCard(Scene& s, Transform& page, UImanager& ui, const CardSpec& c, float y) {
    Ref<UImanager> flow = &ui;
    GameObject& card = s.CreateObject(c.name, &page);
    Image& img = card.AddComponent<Image>();
    img.anchorMin = img.anchorMax = {0.5f, 1};
    img.anchoredPosition = {0, y};
    img.size = {kShopCard.x - 36, kRowHeight};
    img.color = {0, 0, 0, 0};
    ui.*c.field = &img;
    Transform& t = card.transform();

    // Lit by the card's "open" and dimmed by its "close".
    GameObject& frame = Card(s, t, std::string(c.name) + "frame", {{0.5f, 0.5f}, {0, 0}, {kShopCard.x - 28, kRowHeight + 8}},
                             Color(kGold.r, kGold.g, kGold.b, 0), 24);
    Animator& moves = card.AddComponent<Animator>();
    ShopCardLook& look = card.AddComponent<ShopCardLook>();
    look.moves = &moves;
    look.frame = frame.GetComponent<Panel>();
    auto open = c.open;
    Button& face = TextButton(s, t, std::string(c.name) + "face", "", {{0.5f, 0.5f}, {0, 0}, img.size},
                              Color::Hex(0x22335a), 0, [flow, open] { ((*flow).*open)(); });
    face.cornerRadius = 22;

    Icon(s, t, std::string(c.name) + "disc", "circle", {{0, 0.5f}, {48, 0}, {66, 66}}, c.tint);
    Icon(s, t, std::string(c.name) + "icon", c.sprite, {{0, 0.5f}, {48, 0}, {50, 50}});
    Text& title = Label(s, t, std::string(c.name) + "title", c.title, {{0, 0.5f}, {94, 16}, {220, 34}, {0, 0.5f}}, 25,
                        kWhite, TextAlign::Left);
    title.bold = true;

    BuiltCard built{&t, nullptr};
    if (c.upgrade) {
        Slider& bar = Bar(s, t, "Slider", {{0, 0.5f}, {94, -18}, {210, 14}, {0, 0.5f}}, 6, kGold);
        bar.trackColor = Color(1, 1, 1, 0.16f);
    } else {
        built.line = &Label(s, t, std::string(c.name) + "line", "", {{0, 0.5f}, {94, -18}, {220, 28}, {0, 0.5f}}, 20,
                            kCream, TextAlign::Left);
    }

    GameObject& buyArea = s.CreateObject("buy", &t);
    Panel& area = buyArea.AddComponent<Panel>();
    area.Stretch();
    area.color = {0, 0, 0, 0};
    auto buy = c.buy;
    Button& b = TextButton(s, buyArea.transform(), c.buyName, "", {{1, 0.5f}, {-84, 0}, {148, 58}}, kGreen, 0,
                           [flow, buy] { ((*flow).*buy)(); });
    Icon(s, b.gameObject().transform(), std::string(c.buyName) + "coin", "coin", {{0, 0.5f}, {26, 0}, {32, 32}});
    // The price is the card's own child, where the card's refresh looks for it, over the button.
    Text& price = Label(s, t, "txtseo", std::to_string(c.price), {{1, 0.5f}, {-62, 0}, {100, 40}}, 26);
    price.bold = true;
    price.gameObject().AddComponent<PriceFlash>().backing = &b;
    if (c.upgrade) {
        Text& top = Label(s, t, "max", "MAX", {{1, 0.5f}, {-84, 0}, {148, 58}}, 30, kGold);
        top.bold = true;
        top.gameObject().SetActive(false);
    }
    return built;
}

void BuildGoods(Scene& s, Transform& g, UImanager& ui) {
    const CardSpec upgrades[] = {
        {"imgjetpack", "jetpack", "JETPACK", kRed, &UImanager::imgjetpack, &UImanager::ClicItemJetpack,
         &UImanager::BuyitemJetpack, "BuyitemJetpack", true, 0},
        {"imgSuperSneakers", "sneakers", "SUPER SNEAKERS", kGreen, &UImanager::imgSuperSneakers,
         &UImanager::ClicItemSuperSneakers, &UImanager::BuyitemSuperSneakers, "BuyitemSuperSneakers", true, 0},
        {"imgSuperMagnet", "magnet", "COIN MAGNET", kBlue, &UImanager::imgSuperMagnet, &UImanager::ClicItemSuperMagnet,
         &UImanager::BuyitemSuperMagnet, "BuyitemSuperMagnet", true, 0},
        {"imgX2Coin", "double_coins", "DOUBLE COINS", kOrange, &UImanager::imgX2Coin, &UImanager::ClicItemX2,
         &UImanager::BuyitemX2, "BuyitemX2", true, 0},
    };
    const CardSpec items[] = {
        {"imgHoverboard", "hoverboard", "HOVERBOARD", kCyan, &UImanager::imgHoverboard,
         &UImanager::OpenBigMenuHoverboard, &UImanager::ClicBuyHoverboardInShop, "ClicBuyHoverboardInShop", false,
         kHoverboardPrice},
        {"MysteryBox", "mystery_box", "MYSTERY BOX", kPurple, &UImanager::MysteryBox, &UImanager::OpenBigMenuMysteryBox,
         &UImanager::ClicBuyMysteryBox, "ClicBuyMysteryBox", false, kMysteryBoxPrice},
        {"imgheadstart", "head_start", "HEAD START", kGold, &UImanager::imgheadstart, &UImanager::OpenBigMenuHeadstart,
         &UImanager::ClicBuyHesdstart, "ClicBuyHesdstart", false, kHeadStartPrice},
    };
    Section(s, g, "shopupgradesword", "UPGRADES", -162);
    float y = -212;
    for (const CardSpec& c : upgrades) {
        BuildCard(s, g, ui, c, y);
        y -= kRowStep;
    }
    Section(s, g, "shopitemsword", "ITEMS", y + 40);
    y -= 18;
    for (const CardSpec& c : items) {
        BuiltCard built = BuildCard(s, g, ui, c, y);
        if (c.field == &UImanager::imgHoverboard) ui.counHoverboard = built.line;
        else if (c.field == &UImanager::imgheadstart) ui.showyouhaveHeadstar = built.line;
        else built.line->text = "Opens at once";
        y -= kRowStep;
    }
}

// The earn-coins page's three ways to coins. Signing in first asks whether the game is
// online and shows the no-connection notice when it is not; video and app offers have no ad
// network behind them here.
void BuildEarnButtons(Scene& s, Transform& page, UImanager& ui) {
    Ref<UImanager> flow = &ui;
    struct Way {
        const char* name;
        const char* word;
        const char* sprite;
        Color tint;
        std::function<void()> op;
    };
    const Way ways[] = {
        {"btn_Getcoinvideo", "WATCH A VIDEO", "play", kPurple, [flow] { flow->Getcoinvideo(); }},
        {"btn_Getcoin_logto_facebook", "SIGN IN", "arrow", kBlue,
         [] {
             if (veldfb* signIn = veldfb::checkloging.get()) signIn->GetCoinInADS_Logto_Facebook(0);
         }},
        {"btn_Getcoin_Intall_App", "INSTALL AN APP", "arrow_down", kGreen, [] {}},
    };
    float y = -355;
    for (const Way& w : ways) {
        Button& b = TextButton(s, page, w.name, "", {{0.5f, 1}, {0, y}, {400, 72}}, w.tint, 0, w.op);
        Transform& bt = b.gameObject().transform();
        Icon(s, bt, std::string(w.name) + "icon", w.sprite, {{0, 0.5f}, {44, 0}, {42, 42}});
        Label(s, bt, std::string(w.name) + "word", w.word, {{0, 0.5f}, {84, 0}, {300, 56}, {0, 0.5f}}, 28, kWhite,
              TextAlign::Left)
            .bold = true;
        y -= 85;
    }
}

void BuildShopPanel(Scene& s, Transform& root, UImanager& ui) {
    Ref<UImanager> flow = &ui;
    GameObject& layer = Layer(s, root, "shoppanel", kDim);
    layer.GetComponent<Panel>()->blocksPointer = true;
    ui.shoppanel = &layer;
    GameObject& cardObject = Card(s, layer.transform(), "shoppanelcard", {{0.5f, 0.5f}, {0, 0}, kShopCard}, kInk, 36);
    cardObject.AddComponent<SlideIn>().from = {0, -220};
    Transform& c = cardObject.transform();
    Card(s, c, "shopbanner", {{0.5f, 1}, {0, -50}, {250, 70}}, kBlue, 35);
    Label(s, c, "shoptitle", "SHOP", {{0.5f, 1}, {0, -50}, {250, 70}}, 48, kWhite).bold = true;

    GameObject& goods = s.CreateObject("panel_main_shop", &c);
    goods.AddComponent<Panel>().Stretch();
    goods.GetComponent<Panel>()->color = {0, 0, 0, 0};
    ui.panel_main_shop = &goods;
    Transform& g = goods.transform();
    ui.txtcoininshop = &Balance(s, g, "txtcoininshop", "coin", {-112, -116});
    ui.txtkeyinshop = &Balance(s, g, "txtkeyinshop", "key", {112, -116});
    BuildGoods(s, g, ui);

    GameObject& earn = Card(s, c, "panel_Earm_Coin", {{0.5f, 0.5f}, {0, -20}, {kShopCard.x - 30, 720}},
                            Color::Hex(0x1b2b4d), 28);
    earn.SetActive(false);
    ui.panel_Earm_Coin = &earn;
    Transform& e = earn.transform();
    Icon(s, e, "earnicon", "coin", {{0.5f, 1}, {0, -110}, {120, 120}});
    Label(s, e, "earnword", "FREE COINS", {{0.5f, 1}, {0, -215}, {440, 60}}, 44, kGold).bold = true;
    ui.showtextog_facebook = &Label(s, e, "showtextog_facebook", "Login to get coins", {{0.5f, 1}, {0, -275}, {440, 50}}, 30);
    BuildEarnButtons(s, e, ui);
    TextButton(s, earn.transform(), "btnbacktoshop", "BACK TO SHOP", {{0.5f, 0}, {0, 70}, {300, 72}}, kBlue, 30,
               [flow] { flow->onpenshop(); })
        .backKey = true;

    TextButton(s, c, "btnopenshopEarm", "FREE COINS", {{0.5f, 0}, {-120, 52}, {220, 68}}, kOrange, 28,
               [flow] { flow->onpenshopEarm(); });
    TextButton(s, c, "btncloseshop", "CLOSE", {{0.5f, 0}, {120, 52}, {220, 68}}, kGrey, 30,
               [flow] { flow->CloseShop(); })
        .backKey = true;
}

void BuildBuyBoardPopup(Scene& s, Transform& root, UImanager& ui) {
    Ref<UImanager> flow = &ui;
    GameObject& layer = Layer(s, root, "showbuyvaninthemain", kDim);
    layer.GetComponent<Panel>()->blocksPointer = true;
    ui.showbuyvaninthemain = &layer;
    GameObject& cardObject = Card(s, layer.transform(), "showbuyvancard", {{0.5f, 0.5f}, {0, 0}, {440, 550}}, kInk, 36);
    cardObject.AddComponent<SlideIn>().from = {0, -160};
    Transform& c = cardObject.transform();
    Label(s, c, "showbuyvantitle", "HOVERBOARD", {{0.5f, 1}, {0, -58}, {420, 64}}, 46, kGold).bold = true;
    Icon(s, c, "showbuyvandisc", "circle", {{0.5f, 1}, {0, -170}, {150, 150}}, kCyan);
    Icon(s, c, "showbuyvanicon", "hoverboard", {{0.5f, 1}, {0, -170}, {120, 120}});
    Label(s, c, "showbuyvanhint", "Double tap in a run to ride one.", {{0.5f, 1}, {0, -270}, {420, 34}}, 23, kCream);
    Label(s, c, "showbuyvanhint2", "It forgives one crash.", {{0.5f, 1}, {0, -302}, {420, 34}}, 23, kCream);
    Button& buy = TextButton(s, c, "clicthebtnbuyvan", "", {{0.5f, 0}, {0, 150}, {260, 76}}, kGreen, 0,
                             [flow] { flow->clicthebtnbuyvan(); });
    Icon(s, buy.gameObject().transform(), "clicthebtnbuyvancoin", "coin", {{0.5f, 0.5f}, {-50, 0}, {40, 40}});
    Text& price = Label(s, buy.gameObject().transform(), "clicthebtnbuyvanprice", std::to_string(kHoverboardPrice),
                        {{0.5f, 0.5f}, {22, 0}, {120, 60}}, 36);
    price.bold = true;
    price.gameObject().AddComponent<PriceFlash>().backing = &buy;
    Button& close = TextButton(s, c, "closebuyvan", "CLOSE", {{0.5f, 0}, {0, 60}, {200, 64}}, kGrey, 28,
                               [flow] { flow->closebuyvan(); });
    close.mainKey = close.backKey = true;
}

}  // namespace

// Call this once panelshowitem has been filled in: while it is null the Animator step is skipped.
// An Animator already on that panel is kept, not doubled.
void BuildShopPanels(UiBuild& b) {
    BuildShopPanel(b.scene, b.root, b.ui);
    BuildBuyBoardPopup(b.scene, b.root, b.ui);
    // The head-start panel plays its "clic" when a head start is used.
    if (b.ui.panelshowitem && !b.ui.panelshowitem->GetComponent<Animator>()) b.ui.panelshowitem->AddComponent<Animator>();
}

}  // namespace sb
