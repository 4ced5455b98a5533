// The loading screen with the flying title letters, and the main menu.
#include <memory>
#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/UImanager.h"
#include "screens/openitrotxt.h"

namespace sb {

namespace {

using namespace ui;

// The title's letters with their widths in DejaVu Sans Bold (em), so they sit as one word.
struct Letter {
    char c;
    // Advance width as a fraction of the font size, so 0.72 at 72 px is about 52 px.
    float em;
};
// The widths add up to 7.41 em, which at 72 px and 0.9 tracking makes a word about 480 px wide,
// inside the 540 px layout. A longer title needs a smaller size.
constexpr Letter kTitle[] = {{'S', 0.72f}, {'W', 1.03f}, {'I', 0.37f}, {'T', 0.68f}, {'C', 0.73f},
                             {'H', 0.84f}, {'B', 0.76f}, {'A', 0.77f}, {'C', 0.73f}, {'K', 0.78f}};
constexpr float kTitleLetterSize = 72;
constexpr float kTitleTracking = 0.9f;  // letters a touch closer than their advance
constexpr float kTitleStartY = -120;  // below the screen; the letters fly up from there

// Two states drive the title: "open" calls "startopen" after 0.3 s, and "exit" calls "off" after
// 1.5 s. The move from one to the other waits for the parameter "exir", which must be spelled
// exactly so wherever it is set.
std::shared_ptr<AnimatorController> TitleMoves() {
    auto ctrl = std::make_shared<AnimatorController>();
    AnimationClip in;
    in.Event(0.3f, "startopen");
    ctrl->AddState("open", in);
    AnimationClip out;
    out.Event(1.5f, "off");
    ctrl->AddState("exit", out);
    ctrl->AddTransition("open", "exit").WhenTrue("exir");
    return ctrl;
}

// Builds three levels: the title object with the script and animator, the `load` object inside it,
// and the letters inside that. The script is handed `load`, the parent of every letter, rather
// than the letters one by one.
void BuildTitleLetters(Scene& s, Transform& parent) {
    GameObject& title = s.CreateObject("titleletters", &parent);
    title.AddComponent<Panel>().Stretch();
    title.GetComponent<Panel>()->color = {0, 0, 0, 0};
    GameObject& load = s.CreateObject("load", &title.transform());
    load.AddComponent<Panel>().Stretch();
    load.GetComponent<Panel>()->color = {0, 0, 0, 0};
    // A first pass adds up the width, so the second can start at minus half of it, about -240, and
    // leave the word centred.
    float width = 0;
    for (const Letter& l : kTitle) width += l.em * kTitleLetterSize * kTitleTracking;
    float x = -width * 0.5f;
    int i = 0;
    for (const Letter& l : kTitle) {
        // Each letter is centred in its own slot: 'S' takes 46.7 px, so its middle is near -217.
        // The box is 8 px wider than the slot, which makes up for the tracking and leaves room for
        // the full advance even of 'W'.
        const float w = l.em * kTitleLetterSize * kTitleTracking;
        Text& t = Label(s, load.transform(), "titleletter" + std::to_string(i), std::string(1, l.c),
                        {{0.5f, 0}, {x + w * 0.5f, kTitleStartY}, {w + 8, 90}, {0.5f, 0}}, kTitleLetterSize,
                        i % 2 ? kCream : kGold);
        t.bold = true;
        x += w;
        ++i;
    }
    openitrotxt& letters = title.AddComponent<openitrotxt>();
    letters.load = &load;
    Animator& moves = title.AddComponent<Animator>();
    moves.SetController(TitleMoves());
    Ref<openitrotxt> ref = &letters;
    // These two names must match the clip events in TitleMoves, or the events will not reach the
    // script.
    moves.BindOperation("startopen", [ref] { ref->startopen(); });
    moves.BindOperation("off", [ref] { ref->off(); });
}

// A counter pill of the menu's top bar: an icon and a number.
Text& Counter(Scene& s, Transform& parent, const std::string& name, const std::string& sprite, float x) {
    // Pills are 156 px wide and the menu places them 174 px apart, leaving 18 px between them. The
    // number's text gets the plain name, while the pill and icon get suffixes; the text is what is
    // returned, for the caller to update.
    GameObject& pill = Card(s, parent, name + "pill", {{0.5f, 1}, {x, -46}, {156, 58}}, kInkSoft, 29);
    Icon(s, pill.transform(), name + "icon", sprite, {{0, 0.5f}, {30, 0}, {46, 46}});
    Text& t = Label(s, pill.transform(), name, "0", {{0, 0.5f}, {60, 0}, {88, 50}, {0, 0.5f}}, 30, kWhite,
                    TextAlign::Left);
    t.bold = true;
    return t;
}

// A square button of the menu's bottom row: icon above, a short word below.
Button& RowButton(Scene& s, Transform& parent, const std::string& name, const std::string& sprite,
                  const std::string& word, float x, Color tint, std::function<void()> op) {
    // The label stays empty because TextButton would centre it, and here the word has to sit low
    // under the icon. At 112 px wide and 126 px apart, four buttons leave 14 px gaps.
    Button& b = TextButton(s, parent, name, "", {{0.5f, 0}, {x, 92}, {112, 104}}, tint, 0, std::move(op));
    Icon(s, b.gameObject().transform(), name + "icon", sprite, {{0.5f, 1}, {0, -38}, {54, 54}});
    Text& t = Label(s, b.gameObject().transform(), name + "word", word, {{0.5f, 0}, {0, 20}, {108, 30}}, 21);
    t.bold = true;
    return b;
}

}  // namespace

// Unlike the other screens this layer starts shown, and BuildUiObjects builds it last so that it
// covers them all.
void BuildLoadingPanel(UiBuild& b) {
    Scene& s = b.scene;
    GameObject& panel = Layer(s, b.root, "paneloading", Color::Hex(0x10294f, 0.94f), true);
    BuildTitleLetters(s, panel.transform());
    Text& loading = Label(s, panel.transform(), "loadingword", "LOADING", {{0.5f, 0.2f}, {0, 40}, {400, 40}}, 28,
                          kCream);
    loading.bold = true;
    // The bar is full at 99, so progress written to it runs on a scale of 0 to 99, not 0 to 1.
    Slider& bar = Bar(s, panel.transform(), "Ontheloading", {{0.5f, 0.2f}, {0, 0}, {400, 24}}, 99, kGold);
    // Replaces the dark track set by Bar, which would hardly show against this dark blue panel.
    bar.trackColor = Color(1, 1, 1, 0.18f);
    Label(s, panel.transform(), "loadingtip", "Swipe to change lanes, jump and roll",
          {{0.5f, 0.2f}, {0, -44}, {480, 34}}, 22, Color(1, 1, 1, 0.8f));
    b.ui.paneloading = &panel;
    b.ui.Ontheloading = &bar;
}

void BuildMainMenu(UiBuild& b) {
    Scene& s = b.scene;
    UImanager& ui = b.ui;
    Ref<UImanager> flow = &ui;
    GameObject& menu = Layer(s, b.root, "panelmain");
    menu.GetComponent<Panel>()->withinSafeArea = true;  // counters on top, a row of buttons below
    Transform& m = menu.transform();

    ui.showcoin = &Counter(s, m, "showcoin", "coin", -174);
    ui.showkey = &Counter(s, m, "showkey", "key", 0);
    ui.showvan = &Counter(s, m, "showvan", "hoverboard", 174);

    // The logo, with a dark copy offset under it for depth.
    for (int shadow = 1; shadow >= 0; --shadow) {
        const Vec2 o = shadow ? Vec2{5, -6} : Vec2{0, 0};
        const Color c1 = shadow ? Color::Hex(0x14203a, 0.55f) : kGold;
        const Color c2 = shadow ? Color::Hex(0x14203a, 0.55f) : kCream;
        const std::string tag = shadow ? "logoshadow" : "logo";
        Label(s, m, tag + "1", "SWITCH", {{0.5f, 0.8f}, Vec2{0, 44} + o, {520, 110}}, 104, c1).bold = true;
        Label(s, m, tag + "2", "BACK", {{0.5f, 0.8f}, Vec2{0, -56} + o, {520, 110}}, 104, c2).bold = true;
    }
    Card(s, m, "taglinecard", {{0.5f, 0.8f}, {0, -132}, {300, 40}}, kRed, 20);
    Label(s, m, "tagline", "RUN THE RAILS", {{0.5f, 0.8f}, {0, -132}, {300, 40}}, 24, kWhite).bold = true;

    // Under the logo, so the runner standing in the intro stage stays in sight below it.
    Button& play = TextButton(s, m, "btnplay", "", {{0.5f, 0.8f}, {0, -236}, {330, 118}}, kGreen, 0,
                              [flow] { flow->play(); });
    play.mainKey = true;
    Icon(s, play.gameObject().transform(), "btnplayicon", "play", {{0.5f, 0.5f}, {-92, 0}, {62, 62}});
    Label(s, play.gameObject().transform(), "btnplaylabel", "PLAY", {{0.5f, 0.5f}, {30, 0}, {200, 100}}, 62)
        .bold = true;
    ui.btnplay = &play;

    // Without EXIT the row closes up around the middle.
    const bool canQuit = s.engine().canQuit();
    const float step = 126, left = canQuit ? -1.5f * step : -step;
    RowButton(s, m, "btnopenshopinthemain", "shop", "SHOP", left, kBlue, [flow] { flow->onpenshop(); });
    Button& boards = RowButton(s, m, "btnbuyvan", "hoverboard", "BOARDS", left + step, kOrange,
                               [flow] { flow->openbuyvan(); });
    GameObject& badge = Card(s, boards.gameObject().transform(), "showvan1badge", {{1, 1}, {-8, -8}, {44, 34}},
                             kRed, 17);
    ui.showvan1 = &Label(s, badge.transform(), "showvan1", "0", {{0.5f, 0.5f}, {0, 0}, {44, 34}}, 22);
    ui.showvan1->bold = true;
    RowButton(s, m, "btnsetinginthemain", "sound_on", "SOUND", left + 2 * step, kBlue,
              [flow] { flow->cliconthesetting(); });
    if (canQuit) RowButton(s, m, "btnexit", "arrow", "EXIT", left + 3 * step, kGrey, [flow] { flow->ExitGame(); });
    ui.panelmain = &menu;
}

}  // namespace sb
