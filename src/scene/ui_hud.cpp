// The HUD of a run: score, coins and the points to the best score at the top right, the
// pause button at the top left with the power-up timer bars under it, the head-start
// button at the right and the speed boost gauge at the bottom left.
#include <string>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/TimerBarStack.h"
#include "screens/UImanager.h"
#include "screens/inthepanelpause.h"

namespace sb {

namespace {

using namespace ui;

// One row of the timer table. The last two fields are pointers to UImanager members, so a single
// loop can build every timer and still store each panel and bar in its own field.
struct TimerBar {
    const char* panel;
    const char* bar;
    const char* sprite;
    Color fill;
    Ref<GameObject> UImanager::*panelField;
    Ref<Slider> UImanager::*barField;
};

// Shown timers stack from just under the pause button, one row each, in this order.
constexpr float kTimerTop = -112;
// A 50 px panel plus an 8 px gap. The pause button ends at 18 + 78 = 96 px from the top, so the
// first row at 112 leaves 16 px under it.
constexpr float kTimerStep = 58;
constexpr Vec2 kTimerPanelSize{232, 50};
constexpr float kTimerIcon = 42;
constexpr Vec2 kTimerBarSize{154, 18};

// Row order here is also the order in which panels enter the TimerBarStack. The first string names
// the panel and is the stem for its disc and icon names, so it has to stay unique.
constexpr TimerBar kTimerBars[] = {
    {"panelslidervan", "timeriteam", "hoverboard", kCyan, &UImanager::panelslidervan, &UImanager::timeriteam},
    {"panelsliderhut", "timeriteamhut", "magnet", kRed, &UImanager::panelsliderhut, &UImanager::timeriteamhut},
    {"panelsliderx2", "timeriteamx2", "double_coins", kGold, &UImanager::panelsliderx2, &UImanager::timeriteamx2},
    {"panelslidergiay", "timeriteamgiay", "sneakers", kGreen, &UImanager::panelslidergiay, &UImanager::timeriteamgiay},
    {"panelsliderbay", "timeriteambay", "jetpack", kOrange, &UImanager::panelsliderbay, &UImanager::timeriteambay},
};

}  // namespace

void BuildHud(UiBuild& b) {
    Scene& s = b.scene;
    UImanager& ui = b.ui;
    GameObject& hud = Layer(s, b.root, "panelcoin");
    hud.GetComponent<Panel>()->withinSafeArea = true;  // its corners hold the score and pause
    Transform& h = hud.transform();

    GameObject& score = Card(s, h, "scorepill", {{1, 1}, {-18, -18}, {236, 70}, {1, 1}}, kInkSoft, 22);
    ui.cointxt = &Label(s, score.transform(), "cointxt", "000000", {{0.5f, 0.5f}, {0, 0}, {220, 64}}, 48, kWhite);
    GameObject& coins = Card(s, h, "coinpill", {{1, 1}, {-18, -96}, {180, 56}, {1, 1}}, kInkSoft, 22);
    Icon(s, coins.transform(), "coinpillicon", "coin", {{0, 0.5f}, {30, 0}, {44, 44}});
    ui.coinmain = &Label(s, coins.transform(), "coinmain", "0000", {{1, 0.5f}, {-14, 0}, {118, 50}, {1, 0.5f}}, 36,
                         kGold, TextAlign::Right);
    GameObject& best = Card(s, h, "bestpill", {{1, 1}, {-18, -160}, {236, 40}, {1, 1}}, Color::Hex(0x14203a, 0.55f),
                            16);
    Text& bestWord = Label(s, best.transform(), "bestword", "TO BEST", {{0, 0.5f}, {14, 0}, {110, 34}, {0, 0.5f}}, 20,
                           kCream, TextAlign::Left);
    bestWord.bold = true;
    ui.gettex = &Label(s, best.transform(), "gettex", "000", {{1, 0.5f}, {-14, 0}, {120, 34}, {1, 0.5f}}, 26, kWhite,
                       TextAlign::Right);
    ui.gettex->bold = true;

    Button& pause = TextButton(s, h, "BtnPause", "", {{0, 1}, {18, -18}, {78, 78}, {0, 1}}, kInkSoft, 0,
                               [] { inthepanelpause::pauses->pause(); });
    pause.backKey = true;
    Icon(s, pause.gameObject().transform(), "BtnPauseicon", "pause", {{0.5f, 0.5f}, {0, 0}, {48, 48}});
    ui.BtnPause = &pause.gameObject();

    auto& stack = hud.AddComponent<TimerBarStack>();
    stack.top = kTimerTop;
    stack.step = kTimerStep;
    float y = kTimerTop;
    for (const TimerBar& t : kTimerBars) {
        GameObject& panel = Card(s, h, t.panel, {{0, 1}, {18, y}, kTimerPanelSize, {0, 1}}, kInkSoft,
                                 kTimerPanelSize.y * 0.5f);
        // The icon sits on a disc of the bar's colour, so each timer reads at a glance.
        GameObject& disc = Card(s, panel.transform(), std::string(t.panel) + "disc",
                                {{0, 0.5f}, {4, 0}, {kTimerPanelSize.y - 8, kTimerPanelSize.y - 8}, {0, 0.5f}},
                                Color(t.fill.r, t.fill.g, t.fill.b, 0.35f), (kTimerPanelSize.y - 8) * 0.5f);
        Icon(s, disc.transform(), std::string(t.panel) + "icon", t.sprite, {{0.5f, 0.5f}, {0, 0}, {kTimerIcon, kTimerIcon}});
        Slider& bar = Bar(s, panel.transform(), t.bar, {{1, 0.5f}, {-16, 0}, kTimerBarSize, {1, 0.5f}}, 1, t.fill);
        bar.value = 1;
        panel.SetActive(false);
        ui.*t.panelField = &panel;
        ui.*t.barField = &bar;
        stack.panels.push_back(&panel);
        y -= kTimerStep;
    }

    GameObject& item = s.CreateObject("panelshowitem", &h);
    Widget& itemArea = item.AddComponent<Panel>();
    itemArea.anchorMin = itemArea.anchorMax = {1, 0.5f};
    itemArea.pivot = {1, 0.5f};
    itemArea.anchoredPosition = {-18, -60};
    itemArea.size = {112, 130};
    item.GetComponent<Panel>()->color = {0, 0, 0, 0};
    Button& fly = TextButton(s, item.transform(), "btnitemfly", "", {{0.5f, 0.5f}, {0, 0}, {112, 130}}, kPurple, 0,
                             [flow = Ref<UImanager>(&ui)] { flow->ClicOnFly(); });
    Icon(s, fly.gameObject().transform(), "btnitemflyicon", "head_start", {{0.5f, 1}, {0, -46}, {68, 68}});
    ui.CountItemFly = &Label(s, fly.gameObject().transform(), "CountItemFly", "0", {{0.5f, 0}, {0, 22}, {100, 34}}, 28);
    ui.CountItemFly->bold = true;
    ui.btnitemfly = &fly;
    ui.panelshowitem = &item;

    BuildBoostGauge(s, h, ui);
    ui.panelcoin = &hud;
}

}  // namespace sb
