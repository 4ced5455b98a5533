// The pause panel, the resume countdown display, and the settings panel.
#include <memory>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/Delaystart.h"
#include "screens/UImanager.h"
#include "screens/inthepanelpause.h"

namespace sb {

namespace {

using namespace ui;

// The countdown display plays its count from the start each time it is shown. It is built
// shown and hides itself once its components have started, so the countdown's own start-up
// is over before the first count, however the first resume comes.
class CountFromStartWhenShown : public Behaviour {
public:
    void Start() override { gameObject().SetActive(false); }
    void OnEnable() override {
        if (Animator* a = gameObject().GetComponent<Animator>()) a->Play("count");
    }
};

// Three counts a second apart in real time: "3", "2", "1", then the run goes on. The count
// is lowered from the first moment, so no pause is taken while it runs.
std::shared_ptr<AnimatorController> CountdownMoves() {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->AddState("idle");
    AnimationClip count;
    count.Event(0, "showdelaytext");
    count.Event(1, "showdelaytext");
    count.Event(2, "Getvalue");
    count.Event(3, "showdelaytext");
    ctrl->AddState("count", count);
    return ctrl;
}

void BuildCountdown(Scene& s, Transform& parent, inthepanelpause& pause) {
    GameObject& display = s.CreateObject("showtextwhait", &parent);
    Image& ring = display.AddComponent<Image>();
    ring.sprite = s.engine().sprites().Find("circle");
    ring.color = kInkSoft;
    ring.size = {220, 220};
    Text& number = Label(s, display.transform(), "delaysecon", "3", {{0.5f, 0.5f}, {0, 0}, {220, 220}}, 130, kGold);
    Delaystart& count = display.AddComponent<Delaystart>();
    count.delaysecon = &number;
    Animator& moves = display.AddComponent<Animator>();
    moves.updateUnscaled = true;
    moves.SetController(CountdownMoves());
    Ref<Delaystart> ref = &count;
    moves.BindOperation("showdelaytext", [ref] { ref->showdelaytext(); });
    moves.BindOperation("Getvalue", [ref] { ref->Getvalue(); });
    display.AddComponent<CountFromStartWhenShown>();
    pause.showtextwhait = &display;
    pause.amindelay = &moves;
    pause.delaysecon = &number;
}

}  // namespace

inthepanelpause& BuildPausePanel(UiBuild& b) {
    Scene& s = b.scene;
    Ref<UImanager> flow = &b.ui;
    GameObject& group = Layer(s, b.root, "pausegroup", {0, 0, 0, 0}, true);
    inthepanelpause& pause = group.AddComponent<inthepanelpause>();
    Ref<inthepanelpause> ref = &pause;

    GameObject& panel = Layer(s, group.transform(), "panelpause", kDim);
    panel.GetComponent<Panel>()->blocksPointer = true;
    GameObject& card = Card(s, panel.transform(), "pausecard", {{0.5f, 0.5f}, {0, 0}, {420, 500}}, kInk, 36);
    Transform& c = card.transform();
    Label(s, c, "pausetitle", "PAUSED", {{0.5f, 1}, {0, -70}, {400, 80}}, 64, kGold);
    Button& resume = TextButton(s, c, "btncontinue", "CONTINUE", {{0.5f, 1}, {0, -190}, {320, 100}}, kGreen, 44,
                                [ref] { ref->Resume(); });
    resume.mainKey = resume.backKey = true;
    Button& settings = TextButton(s, c, "btnMe", "SETTINGS", {{0.5f, 1}, {0, -310}, {320, 82}}, kBlue, 34,
                                  [ref] { ref->OnenMenuSetting(); });
    TextButton(s, c, "btnhome", "HOME", {{0.5f, 1}, {0, -414}, {320, 82}}, kOrange, 34, [flow] { flow->gotohome(); });
    pause.panelpause = &panel;
    pause.btnMe = &settings.gameObject();

    BuildCountdown(s, group.transform(), pause);
    return pause;
}

void BuildSettingsPanel(UiBuild& b) {
    Scene& s = b.scene;
    UImanager& ui = b.ui;
    Ref<UImanager> flow = &ui;
    GameObject& panel = Layer(s, b.root, "showsetting", kDim);
    panel.GetComponent<Panel>()->blocksPointer = true;
    GameObject& card = Card(s, panel.transform(), "settingcard", {{0.5f, 0.5f}, {0, 0}, {440, 920}}, kInk, 36);
    Transform& c = card.transform();
    Label(s, c, "settingtitle", "SETTINGS", {{0.5f, 1}, {0, -66}, {420, 70}}, 54, kGold);

    Button& sound = TextButton(s, c, "btnsound", "", {{0.5f, 1}, {0, -178}, {340, 96}}, kBlue, 0,
                               [flow] { flow->changesound(); });
    Transform& st = sound.gameObject().transform();
    Icon(s, st, "soundicon", "sound_on", {{0, 0.5f}, {56, 0}, {62, 62}});
    // The mark covers the speaker with the button's own colour and shows it struck out.
    Image& off = Icon(s, st, "notshowsound", "white", {{0, 0.5f}, {56, 0}, {66, 66}}, kBlue);
    Icon(s, off.gameObject().transform(), "notshowsoundicon", "sound_off", {{0.5f, 0.5f}, {0, 0}, {62, 62}});
    off.gameObject().SetActive(false);
    Text& label = Label(s, st, "showsown", "Sound On", {{0, 0.5f}, {106, 0}, {220, 60}, {0, 0.5f}}, 36, kWhite,
                        TextAlign::Left);
    label.bold = true;

    Text& speedWord = Label(s, c, "speedword", "GAME SPEED", {{0.5f, 1}, {0, -278}, {340, 40}}, 26, kCream);
    speedWord.bold = true;
    Slider& speed = Bar(s, c, "timer", {{0.5f, 1}, {0, -324}, {300, 22}}, 100, kGold);
    speed.value = 100;
    speed.interactable = true;
    // A knob that rides on the bar's end, so it reads as something to drag.
    Image& knob = Icon(s, speed.gameObject().transform(), "timerknob", "circle", {{1, 0.5f}, {0, 0}, {40, 40}}, kCream);
    Ref<Image> knobRef = &knob;
    speed.onValueChanged = [flow, knobRef](float) {
        flow->Ontherchangetimer();
        const float at = flow->timer->normalized();
        knobRef->anchorMin = knobRef->anchorMax = {at, 0.5f};
    };
    Label(s, c, "speedslow", "SLOW", {{0.5f, 1}, {-150, -356}, {80, 26}}, 18, Color(1, 1, 1, 0.7f)).bold = true;
    Label(s, c, "speedfast", "FAST", {{0.5f, 1}, {150, -356}, {80, 26}}, 18, Color(1, 1, 1, 0.7f)).bold = true;

    BuildSettingsExtras(s, panel, c);

    Button& ok = TextButton(s, c, "btnclosesetting", "OK", {{0.5f, 0}, {0, 74}, {240, 88}}, kGreen, 40,
                            [flow] { flow->closeonthesetting(); });
    ok.mainKey = ok.backKey = true;
    ui.showsetting = &panel;
    ui.notshowsound = &off;
    ui.showsown = &label;
    ui.timer = &speed;
}

}  // namespace sb
