// The game-over screens: the revive offer with its running-out ring, the results card with
// the counted-up score and coins, and the tutorial's hint overlay.
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_flair.h"
#include "scene/ui_gameover_parts.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/ShowCharacterinmenulost.h"
#include "screens/UImanager.h"
#include "screens/veldShowCcterlost.h"
#include "screens/veldhowtoplay.h"

namespace sb {

namespace {

using namespace ui;

constexpr Color kRingTrack = Color::Hex(0xffffff, 0.12f);
constexpr Color kDivider = Color::Hex(0xffffff, 0.12f);

// Calls its operation whenever its object is shown.
class WhenShown : public Behaviour {
public:
    // Assigned after AddComponent has returned, so an enable that comes earlier finds it empty and
    // does nothing.
    std::function<void()> op;
    void OnEnable() override {
        if (op) op();
    }
};

// Darker than other modal layers: the run's score and coin pills stay up behind the game
// over, and the edge of one that peeks past the card must read as background.
constexpr Color kGameOverDim = Color::Hex(0x0a1020, 0.8f);

// A modal layer with its card; returns the card.
Transform& ModalCard(Scene& s, Transform& root, const std::string& name, const Place& card, Ref<GameObject>& field) {
    // The layer, not the card, goes into the manager's field, so showing or hiding it takes the
    // dim backdrop and the card together. The SlideIn on the card then starts again with each
    // showing.
    GameObject& layer = Layer(s, root, name, kGameOverDim);
    layer.GetComponent<Panel>()->blocksPointer = true;
    field = &layer;
    GameObject& c = Card(s, layer.transform(), name + "card", card, kInk, 40);
    c.AddComponent<SlideIn>();
    return c.transform();
}

// "word  [icon] value" on one line of the results card.
Text& StatRow(Scene& s, Transform& card, const std::string& name, const std::string& word, const std::string& sprite,
              float y) {
    // The word hangs from the card's left edge and the value from its right, both 44 pixels in, so
    // a longer number grows toward the middle. The value's box reaches 244 pixels in from the
    // right, and the icon at 262 stays clear of the digits.
    Text& w = Label(s, card, name + "word", word, {{0, 1}, {44, y}, {200, 40}, {0, 0.5f}}, 24, kCream,
                    TextAlign::Left);
    w.bold = true;
    Text& v = Label(s, card, name, "0", {{1, 1}, {-44, y}, {200, 44}, {1, 0.5f}}, 32, kWhite, TextAlign::Right);
    v.bold = true;
    // An empty sprite name leaves the row without an icon, as the BEST row does.
    if (!sprite.empty()) Icon(s, card, name + "icon", sprite, {{1, 1}, {-262, y}, {36, 36}});
    return v;
}

// Builds the offer and hands the manager the widgets that change during it: the ring, the
// countdown, the two key numbers, the bar and the notice. The button callbacks capture flow by
// value, because they run long after this function has returned.
void BuildRevive(Scene& s, Transform& root, UImanager& ui) {
    Ref<UImanager> flow = &ui;
    // Low enough that the run's pills above show whole rather than cut by the card's edge.
    Transform& c = ModalCard(s, root, "panelseleckey", {{0.5f, 0.5f}, {0, -26}, {440, 600}}, ui.panelseleckey);
    Text& title = Label(s, c, "panelseleckeytitle", "SAVE ME!", {{0.5f, 1}, {0, -58}, {420, 70}}, 56, kGold);
    title.bold = true;
    GameObject& best = Card(s, c, "bestline", {{0.5f, 1}, {0, -112}, {240, 36}}, Color::Hex(0xffffff, 0.08f), 18);
    Label(s, best.transform(), "bestlineword", "BEST", {{0, 0.5f}, {18, 0}, {80, 30}, {0, 0.5f}}, 20, kCream,
          TextAlign::Left)
        .bold = true;
    ui.showhighscoreinpanellost = &Label(s, best.transform(), "showhighscoreinpanellost", "0",
                                         {{1, 0.5f}, {-18, 0}, {140, 30}, {1, 0.5f}}, 24, kWhite, TextAlign::Right);
    ui.showhighscoreinpanellost->bold = true;

    // The ring: a faint full circle under the gold fill that runs out clockwise.
    Icon(s, c, "ringglow", "circle", {{0.5f, 1}, {0, -252}, {228, 228}}, Color::Hex(0xffc81e, 0.18f))
        .gameObject()
        .AddComponent<Pulse>();
    // The circles are stacked in the order they are made: track, gold fill, then a hole in the
    // card's own colour. With diameters of 200 and 158 the visible band is 21 pixels wide, and the
    // number has to come after the hole or it would be covered.
    Icon(s, c, "ringtrack", "circle", {{0.5f, 1}, {0, -252}, {200, 200}}, kRingTrack);
    Image& ring = Icon(s, c, "_imgslidercicle", "circle", {{0.5f, 1}, {0, -252}, {200, 200}}, kGold);
    // Turns the plain circle into one drawn by its fill amount, which is what lets the ring run
    // out.
    ring.fill = FillMethod::Radial;
    ui._imgslidercicle = &ring;
    Icon(s, c, "ringhole", "circle", {{0.5f, 1}, {0, -252}, {158, 158}}, kInk);
    // Each new number counts as a text change for TextPop; with a swell of 0.3 the 96 point figure
    // jumps toward 125 and falls back before the next second.
    ui.showdelay = &Label(s, c, "showdelay", "5", {{0.5f, 1}, {0, -252}, {150, 130}}, 96, kWhite);
    ui.showdelay->gameObject().AddComponent<TextPop>().swell = 0.3f;

    // Given no caption of its own: the word and the price pill are separate children, so that each
    // can be fixed to its own side of the button.
    Button& use = TextButton(s, c, "btnusekeys", "", {{0.5f, 1}, {0, -428}, {330, 96}}, kGreen, 0,
                             [flow] { flow->ontheseleckey(); });
    Transform& u = use.gameObject().transform();
    Label(s, u, "btnusekeysword", "REVIVE", {{0, 0.5f}, {30, 0}, {170, 70}, {0, 0.5f}}, 42, kWhite, TextAlign::Left)
        .bold = true;
    GameObject& price = Card(s, u, "pricepill", {{1, 0.5f}, {-16, 0}, {118, 66}, {1, 0.5f}}, Color::Hex(0x14203a, 0.35f),
                             33);
    Icon(s, price.transform(), "pricekey", "key", {{0, 0.5f}, {32, 0}, {48, 48}});
    ui.yourkeyneed = &Label(s, price.transform(), "yourkeyneed", "1", {{1, 0.5f}, {-14, 0}, {60, 56}, {1, 0.5f}}, 40,
                            kWhite, TextAlign::Right);
    ui.yourkeyneed->bold = true;

    Label(s, c, "yourkeyword", "YOU HAVE", {{0.5f, 1}, {-40, -502}, {160, 36}}, 22, kCream, TextAlign::Right).bold =
        true;
    Icon(s, c, "yourkeyicon", "key", {{0.5f, 1}, {62, -502}, {34, 34}});
    ui.yourkey = &Label(s, c, "yourkey", "0", {{0.5f, 1}, {84, -502}, {80, 36}, {0, 0.5f}}, 28, kWhite, TextAlign::Left);
    ui.yourkey->bold = true;
    ui.yourkey->gameObject().AddComponent<TextPop>();

    ui.timerforkey = &Bar(s, c, "timerforkey", {{0.5f, 0}, {0, 34}, {360, 14}}, 100, kGold);
    // Set to the same 100 that was passed to Bar above, so the two numbers should be changed
    // together.
    ui.timerforkey->value = 100;

    // Hangs from the card's bottom edge, 46 pixels under it, so it covers none of the offer. It
    // starts hidden, and the manager holds it to show it.
    GameObject& notice = Card(s, c, "notinapkey", {{0.5f, 0}, {0, -46}, {400, 64}}, kRed, 32);
    Icon(s, notice.transform(), "notinapkeyicon", "key", {{0, 0.5f}, {40, 0}, {40, 40}});
    Label(s, notice.transform(), "notinapkeytext", "Not enough keys", {{0.5f, 0.5f}, {18, 0}, {320, 56}}, 30).bold =
        true;
    notice.SetActive(false);
    ui.notinapkey = &notice;
}

// Builds the results card. ModalCard has to run first, since it fills ui.panellost through its
// reference argument and the next lines add components to that object.
void BuildResults(Scene& s, Transform& root, UImanager& ui) {
    Ref<UImanager> flow = &ui;
    Transform& c = ModalCard(s, root, "panellost", {{0.5f, 0.5f}, {0, -30}, {460, 720}}, ui.panellost);
    ui.panellost->AddComponent<veldShowCcterlost>();
    // Sits on the layer, so each showing of the panel makes the manager fill in its values again;
    // the zeros written below are only starting texts.
    ui.panellost->AddComponent<WhenShown>().op = [flow] { flow->GetAllValueToPanelCoinLost(); };

    // The selected character peeks over the card's top edge.
    GameObject& holder = s.CreateObject("showPlayeronlost", &c);
    // Kept as a Widget because only the layout is needed here. The colour belongs to Panel, hence
    // the separate lookup that makes the square clear.
    Widget& area = holder.AddComponent<Panel>();
    area.anchorMin = area.anchorMax = {0.5f, 1};
    area.size = {150, 150};
    holder.GetComponent<Panel>()->color = {0, 0, 0, 0};
    // All the portraits go under one holder, which is then passed to the component as allplayer
    // and to the manager as showPlayeronlost, so both work on the same set of children.
    BuildPortraits(s, holder.transform(), 150);
    holder.AddComponent<ShowCharacterinmenulost>().allplayer = &holder;
    ui.showPlayeronlost = &holder;

    Text& title = Label(s, c, "panellosttitle", "RUN OVER", {{0.5f, 1}, {0, -104}, {420, 56}}, 44, kGold);
    title.bold = true;
    Label(s, c, "scoreword", "SCORE", {{0.5f, 1}, {0, -152}, {300, 34}}, 24, kCream).bold = true;
    // This is the large figure under the word SCORE, while yourcoinmuving further down is the BEST
    // row. Check which label a field points to before writing to it.
    ui.yourcoinmuvingnow = &Label(s, c, "yourcoinmuvingnow", "0", {{0.5f, 1}, {0, -216}, {420, 100}}, 92, kWhite);
    ui.yourcoinmuvingnow->gameObject().AddComponent<TextPop>();
    GameObject& coins = Card(s, c, "runcoins", {{0.5f, 1}, {0, -304}, {230, 62}}, Color::Hex(0xffc81e, 0.14f), 31);
    Icon(s, coins.transform(), "runcoinsicon", "coin", {{0, 0.5f}, {36, 0}, {46, 46}});
    ui.yourcoinnow = &Label(s, coins.transform(), "yourcoinnow", "0", {{1, 0.5f}, {-22, 0}, {150, 56}, {1, 0.5f}}, 40,
                            kGold, TextAlign::Right);
    ui.yourcoinnow->bold = true;
    ui.yourcoinnow->gameObject().AddComponent<TextPop>();

    Card(s, c, "resultsdivider", {{0.5f, 1}, {0, -356}, {380, 3}}, kDivider, 1);
    // The rows stand 44 pixels apart, at -392, -436 and -480; a fourth in the same step would be
    // at -524, above the button area at the bottom of the card.
    ui.yourcoinmuving = &StatRow(s, c, "yourcoinmuving", "BEST", "", -392);
    ui.yourcoin = &StatRow(s, c, "yourcoin", "COINS", "coin", -436);
    ui.yourkeytxt = &StatRow(s, c, "yourkeytxt", "KEYS", "key", -480);

    // The manager keeps this button in a field; the HOME button below is reached through its
    // callback alone.
    ui.Playagainshowhide = &TextButton(s, c, "Playagainshowhide", "", {{0.5f, 0}, {0, 134}, {340, 96}}, kGreen, 0,
                                       [flow] { flow->playAgain(); });
    Transform& p = ui.Playagainshowhide->gameObject().transform();
    Icon(s, p, "Playagainicon", "play", {{0.5f, 0.5f}, {-124, 0}, {48, 48}});
    Label(s, p, "Playagainword", "PLAY AGAIN", {{0.5f, 0.5f}, {26, 0}, {250, 80}}, 40).bold = true;
    TextButton(s, c, "btnhomeinpanellost", "HOME", {{0.5f, 0}, {0, 46}, {240, 64}}, kOrange, 30,
               [flow] { flow->gotohome(); });
}

void BuildHowToPlay(Scene& s, Transform& root, UImanager& ui) {
    GameObject& overlay = Layer(s, root, "UIHowToPlay");
    GameObject& hint = s.CreateObject("stylemuving", &overlay.transform());
    Panel& area = hint.AddComponent<Panel>();
    // Anchored to the lower left corner, so a position given to the hint counts in canvas pixels
    // from there.
    area.anchorMin = area.anchorMax = {0, 0};
    area.size = {150, 150};
    area.color = {0, 0, 0, 0};
    // Clear until a hint fades it in.
    Image& arrow = Icon(s, hint.transform(), "img", "arrow", {{0.5f, 0.5f}, {0, 0}, {140, 140}}, {1, 1, 1, 0});
    // Chooses the sprite again in each LateUpdate from the z angle, so the "arrow" named above is
    // just the starting picture. It leaves the colour alone and doesn't disturb the fade.
    arrow.gameObject().AddComponent<ArrowFacing>();
    overlay.AddComponent<veldhowtoplay>();
    ui.UIHowToPlay = &overlay;
}

}  // namespace

// The order of these calls is the order of the layers under the root, which puts the new-best
// banner and stage after the results they lead to.
void BuildGameOverPanels(UiBuild& b) {
    BuildHowToPlay(b.scene, b.root, b.ui);
    BuildRevive(b.scene, b.root, b.ui);
    BuildResults(b.scene, b.root, b.ui);
    BuildNewBestStage(b);
}

}  // namespace sb
