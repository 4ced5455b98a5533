// The character and board shop: two tabs, a big preview on a spotlight, the strip of
// pictures with its check point, and the one action button; plus the menu button to it.
#include <string>

#include "economy/Canvatbuyshop.h"
#include "economy/PriceFlash.h"
#include "economy/rotaychilditem.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_gameover_parts.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "scene/ui_shop_look.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

using namespace ui;

// The halo is 124 wide, so 170 leaves 46 between neighbours at rest. The pane width, the scroll
// limits and the boards' starting offset are all derived from this number.
constexpr float kSpacing = 170;      // canvas pixels between pictures on the strip
constexpr float kPicture = 124;      // a picture's halo at rest
constexpr float kStripY = 300;       // the strip's centre above the bottom
constexpr float kStageY = -330;      // the preview's centre below the top

struct Look {
    const char* name;
    const char* shown;  // what the player reads
    Color color;
    const char* sprite = "";  // a board's own picture
};

constexpr Look kCharacters[] = {{"nvchinh", "MILO", Color::Hex(0x2f7de1)},
                                {"nvgirl", "ROSA", Color::Hex(0xff5fa2)},
                                {"nvgau", "BRUNO", Color::Hex(0x5cc34a)}};
constexpr Look kBoards[] = {{"vanchinh", "CLASSIC", Color::Hex(0x2f86e8), "board_classic"},
                            {"vantron", "BLAZE", Color::Hex(0xe8402a), "board_blaze"},
                            {"vancamap", "SHARK", Color::Hex(0x8c5ae0), "board_shark"}};

// A fully clear card, for places where a widget is needed just to position or group children.
GameObject& Holder(Scene& s, Transform& parent, const std::string& name, const Place& p) {
    GameObject& go = Card(s, parent, name, p, {0, 0, 0, 0}, 0);
    return go;
}

// Keeps only the face of `name` from the three portraits built under `parent`.
void OneFace(Scene& s, Transform& parent, const std::string& name, float size) {
    // The loop below hides every child with another name, so the parent must hold nothing but the
    // portraits. The hidden faces stay in the tree, and a name that matches none leaves the parent
    // blank.
    BuildPortraits(s, parent, size);
    for (Transform* c : parent.children())
        if (c->gameObject().name != name) c->gameObject().SetActive(false);
}

void BuildPicture(Scene& s, Transform& content, Canvatbuyshop& shop, const Look& l, int index, bool character) {
    GameObject& pic = s.CreateObject(l.name, &content);
    Image& halo = pic.AddComponent<Image>();
    halo.anchorMin = halo.anchorMax = {0.5f, 0.5f};
    halo.anchoredPosition = {float(index - 1) * kSpacing, 10};
    halo.size = {kPicture, kPicture};
    halo.sprite = s.engine().sprites().Find("circle");
    halo.color = Color(1, 1, 1, 0.22f);
    Transform& t = pic.transform();
    Icon(s, t, std::string(l.name) + "disc", "circle", {{0.5f, 0.5f}, {0, 0}, {112, 112}}, l.color);
    GameObject& spin = Holder(s, t, "item", {{0.5f, 0.5f}, {0, 0}, {112, 112}});
    if (character) OneFace(s, spin.transform(), l.name, 104);
    else Icon(s, spin.transform(), std::string(l.name) + "board", l.sprite, {{0.5f, 0.5f}, {0, 0}, {92, 92}});
    pic.AddComponent<rotaychilditem>();
    PictureLook& look = pic.AddComponent<PictureLook>();
    look.spin = &spin;
    look.sparkleA = &Icon(s, t, std::string(l.name) + "sparkA", "circle", {{0.5f, 0.5f}, {0, 0}, {16, 16}}, kCream).gameObject();
    look.sparkleB = &Icon(s, t, std::string(l.name) + "sparkB", "circle", {{0.5f, 0.5f}, {0, 0}, {11, 11}}, kGold).gameObject();
    look.orbit = 66;
    GameObject& lock = Card(s, t, std::string(l.name) + "lockbadge", {{0.5f, 0.5f}, {40, -40}, {40, 40}}, kInk, 20);
    Icon(s, lock.transform(), std::string(l.name) + "lock", "lock", {{0.5f, 0.5f}, {0, 0}, {26, 26}}, kCream);
    look.lock = &lock;
    Label(s, t, std::string(l.name) + "word", l.shown, {{0.5f, 0.5f}, {0, -82}, {150, 28}}, 20, kCream).bold = true;
    // A tap brings the picture to the check point; the button carries the item's name.
    Ref<Canvatbuyshop> owner = &shop;
    Ref<GameObject> self = &pic;
    Button& tap = TextButton(s, t, l.name, "", {{0.5f, 0.5f}, {0, 0}, {130, 130}}, {0, 0, 0, 0}, 0,
                             [owner, self] { owner->GetCharacTerOnClic(*self); });
    tap.pressedTint = {1, 1, 1, 0.12f};
}

// Taking an array of exactly 3 makes a longer or shorter list fail to compile, since the centring
// in BuildPicture holds for three. startX decides which picture begins at the check point.
GameObject& BuildPane(Scene& s, Transform& strip, Canvatbuyshop& shop, const std::string& name, const Look (&looks)[3],
                      bool character, float startX) {
    GameObject& pane = Holder(s, strip, name, {{0.5f, 0.5f}, {startX, 0}, {3 * kSpacing, 220}});
    int i = 0;
    for (const Look& l : looks) BuildPicture(s, pane.transform(), shop, l, i++, character);
    return pane;
}

void BuildPreviews(Scene& s, Transform& stage, Canvatbuyshop& shop) {
    GameObject& people = Holder(s, stage, "playeritemCharacter", {{0.5f, 0.5f}, {0, 0}, {300, 300}});
    BuildPortraits(s, people.transform(), 220);
    for (const Look& l : kCharacters)
        if (GameObject* face = people.FindChild(l.name))
            Label(s, face->transform(), std::string(l.name) + "name", l.shown, {{0.5f, 0.5f}, {0, -146}, {300, 56}}, 44,
                  kWhite)
                .bold = true;
    shop.playeritemCharacter = &people;
    GameObject& boards = Holder(s, stage, "playeritem", {{0.5f, 0.5f}, {0, 0}, {300, 300}});
    for (const Look& l : kBoards) {
        GameObject& b = Holder(s, boards.transform(), l.name, {{0.5f, 0.5f}, {0, 0}, {300, 300}});
        Icon(s, b.transform(), std::string(l.name) + "glow", "circle", {{0.5f, 0.5f}, {0, 0}, {220, 220}}, l.color);
        Icon(s, b.transform(), std::string(l.name) + "big", l.sprite, {{0.5f, 0.5f}, {0, 0}, {180, 180}});
        Label(s, b.transform(), std::string(l.name) + "name", l.shown, {{0.5f, 0.5f}, {0, -146}, {300, 56}}, 44, kWhite)
            .bold = true;
    }
    boards.SetActive(false);
    shop.playeritem = &boards;
}

// Anchored to the top right with the pivot on its right edge, so x is where the pill ends.
// Measured from the screen's right edge, -24 covers 24 to 174 and -184 covers 184 to 334, leaving
// a gap of 10.
Text& Pill(Scene& s, Transform& parent, const std::string& name, const std::string& sprite, float x) {
    GameObject& pill = Card(s, parent, name + "pill", {{1, 1}, {x, -50}, {150, 52}, {1, 0.5f}}, kInkSoft, 26);
    Icon(s, pill.transform(), name + "icon", sprite, {{0, 0.5f}, {28, 0}, {38, 38}});
    Text& t = Label(s, pill.transform(), name, "0", {{0, 0.5f}, {52, 0}, {92, 44}, {0, 0.5f}}, 26, kWhite,
                    TextAlign::Left);
    t.bold = true;
    return t;
}

}  // namespace

void BuildCharacterShop(UiBuild& b) {
    Scene& s = b.scene;
    UImanager& ui = b.ui;
    GameObject& screen = Layer(s, b.root, "Canvatbuyshop", Color::Hex(0x10294f));
    screen.GetComponent<Panel>()->blocksPointer = true;
    Transform& t = screen.transform();
    Canvatbuyshop& shop = screen.AddComponent<Canvatbuyshop>();
    Ref<Canvatbuyshop> owner = &shop;
    Ref<GameObject> self = &screen;
    Ref<UImanager> flow = &ui;

    Button& back = TextButton(s, t, "btnclosebuyshop", "", {{0, 1}, {62, -50}, {84, 62}}, kGrey, 0, [self, flow] {
        self->SetActive(false);
        flow->awakemainmenu();
    });
    back.backKey = true;
    Icon(s, back.gameObject().transform(), "btnclosebuyshopicon", "arrow_left", {{0.5f, 0.5f}, {0, 0}, {40, 40}});
    shop.keytxt = &Pill(s, t, "keytxtbuyshop", "key", -24);
    shop.cointxt = &Pill(s, t, "cointxtbuyshop", "coin", -184);

    Button& people = TextButton(s, t, "BTNbuyCharacter", "CHARACTERS", {{0.5f, 1}, {-118, -132}, {226, 62}}, kOrange,
                                26, [owner] { owner->BTNbuyCharacter(); });
    people.gameObject().AddComponent<TabLook>().button = &people;
    Button& boards = TextButton(s, t, "BTNbuyvan", "BOARDS", {{0.5f, 1}, {118, -132}, {226, 62}}, kInkSoft, 26,
                                [owner] { owner->BTNbuyvan(); });
    TabLook& boardsLook = boards.gameObject().AddComponent<TabLook>();
    boardsLook.button = &boards;
    boardsLook.characters = false;

    // The stage: a spotlight and the preview on it.
    Icon(s, t, "buyshopspot", "circle", {{0.5f, 1}, {0, kStageY}, {360, 360}}, Color::Hex(0x2f86e8, 0.22f));
    Icon(s, t, "buyshopspotin", "circle", {{0.5f, 1}, {0, kStageY}, {280, 280}}, Color::Hex(0x2f86e8, 0.22f));
    GameObject& stage = Holder(s, t, "buyshopstage", {{0.5f, 1}, {0, kStageY}, {300, 300}});
    BuildPreviews(s, stage.transform(), shop);

    // The strip with its check point in the middle.
    Card(s, t, "buyshopband", {{0.5f, 0}, {0, kStripY}, {560, 240}}, Color::Hex(0x0a1020, 0.5f), 0);
    GameObject& all = Holder(s, t, "panebuyall", {{0.5f, 0}, {0, kStripY}, {540, 230}});
    ScrollStrip& strip = all.AddComponent<ScrollStrip>();
    strip.anchorMin = strip.anchorMax = {0.5f, 0.5f};
    strip.size = {540, 230};
    strip.minX = -kSpacing;
    strip.maxX = kSpacing;
    shop.panebuyall = &all;
    GameObject& check = Holder(s, all.transform(), "Objectcheck", {{0.5f, 0.5f}, {0, 10}, {8, 8}});
    shop.Objectcheck = &check;
    // Characters open with the girl (the middle picture) at the check point, boards with the classic one.
    GameObject& characterPane = BuildPane(s, all.transform(), shop, "panebuycharacter", kCharacters, true, 0);
    GameObject& boardPane = BuildPane(s, all.transform(), shop, "panebuyvan", kBoards, false, kSpacing);
    shop.panebuycharacter = &characterPane;
    shop.panebuyvan = &boardPane;
    shop.tranformlistcharacter = &characterPane;
    shop.tranformlist = &boardPane;
    Icon(s, t, "buyshopmarker", "arrow_up", {{0.5f, 0}, {0, kStripY - 106}, {30, 30}}, kGold);
    Label(s, t, "buyshophint", "Swipe to browse", {{0.5f, 0}, {0, kStripY + 134}, {300, 24}}, 18,
          Color(1, 1, 1, 0.7f));

    Button& action = TextButton(s, t, "btnbuyshopaction", "", {{0.5f, 0}, {0, 104}, {320, 96}}, kGreen, 0,
                                [owner] { owner->ClicBuyvan(); });
    Transform& at = action.gameObject().transform();
    Image& coin = Icon(s, at, "costcoin", "coin", {{0.5f, 0.5f}, {-92, 0}, {46, 46}});
    Text& cost = Label(s, at, "cost", "", {{0.5f, 0.5f}, {0, 0}, {250, 80}}, 44);
    cost.bold = true;
    cost.gameObject().AddComponent<PriceFlash>().backing = &action;
    shop.cost = &cost;
    ActionLook& actionLook = action.gameObject().AddComponent<ActionLook>();
    actionLook.cost = &cost;
    actionLook.button = &action;
    actionLook.coinIcon = &coin.gameObject();

    // The menu's way in, right under the play button.
    GameObject& menu = *ui.panelmain;
    Button& open = TextButton(s, menu.transform(), "btnopenbuyshop", "", {{0.5f, 0.8f}, {0, -334}, {300, 62}}, kPurple, 0,
                              [self, owner] {
                                  self->SetActive(true);
                                  if (owner->cost) {
                                      owner->showcointext();
                                      owner->CheckiteminTheList();
                                  }
                              });
    Transform& ot = open.gameObject().transform();
    GameObject& face = Holder(s, ot, "btnopenbuyshopface", {{0, 0.5f}, {38, 0}, {48, 48}});
    BuildPortraits(s, face.transform(), 48);
    face.AddComponent<SelectedLook>();
    Label(s, ot, "btnopenbuyshopword", "CHARACTERS", {{0.5f, 0.5f}, {20, 0}, {220, 50}}, 28).bold = true;

    screen.SetActive(false);
}

}  // namespace sb
