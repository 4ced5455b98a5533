// The mystery box panel: the box waits, breathing, for a tap; opened, it bursts away in
// sparks and confetti behind the reward, which pops up in gold; the close button wakes
// once the box has given its reward and its short lock is over.
#include <cmath>
#include <memory>
#include <string>

#include "economy/UiBoxEffct.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_flair.h"
#include "scene/ui_kit.h"
#include "scene/ui_parts.h"
#include "screens/UImanager.h"

namespace sb {

namespace {

using namespace ui;

constexpr Vec2 kCardSize{440, 600};
constexpr float kBoxSize = 180;
constexpr float kRewardSize = 130;
// Drives the box, the reward and the glow alike through k, so all three finish together. It is a
// divisor and must stay above zero.
constexpr float kBurstSeconds = 0.45f;

// Reads the box's state off the controller's "open" and the screen controller's flags.
class BoxLook : public Behaviour {
public:
    Ref<UImanager> owner;
    Ref<Image> box, reward, glow;
    Ref<Text> hint;
    Ref<Button> close;
    // Looked up once in BuildBoxPanel, so Pick, which runs each frame, only has to choose among
    // the three ids.
    SpriteId coins = kNoSprite, boards = kNoSprite, key = kNoSprite;

    // Works out the whole look afresh from the flags and t_, so closing needs no undo step: with
    // open false, t_ drops to 0, the box is back at 180 pixels and full alpha, and the reward is
    // hidden.
    void Update() override {
        Animator* a = owner ? owner->gameObject().GetComponent<Animator>() : nullptr;
        const bool open = a && a->GetBool("open");
        // Unscaled, so the burst plays at full speed even when game time is slowed or stopped.
        const float dt = engine().time().unscaledDeltaTime;
        t_ = open ? t_ + dt : 0;
        // The box swells and vanishes; the reward overshoots into place.
        const float k = std::fmin(t_ / kBurstSeconds, 1.0f);
        // At 0.225 s k is 0.5 and the box is 180 * 1.3 = 234 pixels wide at half alpha; at k = 1
        // it has reached 288 pixels and alpha 0, and its object is switched off. This component
        // sits on the layer, not on the icon, so it keeps running and can switch the icon on
        // again.
        if (box) {
            const float s = open ? kBoxSize * (1 + 0.6f * k) : kBoxSize;
            box->size = {s, s};
            box->color = {1, 1, 1, open ? 1 - k : 1};
            box->gameObject().SetActive(!open || k < 1);
        }
        // The sine term is zero at both ends, so the reward grows from nothing and lands on its
        // exact size; k = 0.5 gives 0.5 * 1.35 = 0.675, about 88 of the 130 pixels. The sprite is
        // picked each frame, so it follows a text that is filled in after the opening.
        if (reward) {
            reward->gameObject().SetActive(open);
            const float pop = k < 1 ? k * (1 + 0.35f * std::sin(k * float(M_PI))) : 1;
            reward->size = {kRewardSize * pop, kRewardSize * pop};
            reward->sprite = Pick();
        }
        // g sways about 16 pixels either side of 221 while the box stays open. The factor k grows
        // the glow from nothing and holds it at zero size while the box is closed.
        if (glow) {
            const float g = kRewardSize * (1.7f + 0.12f * std::sin(t_ * 5));
            glow->size = {g * k, g * k};
        }
        if (hint) hint->gameObject().SetActive(!open);
        // Both flags have to hold. The tint is rewritten each frame, so a colour set on this
        // button elsewhere doesn't last while the panel runs.
        if (close && owner) {
            const bool ready = owner->Closebox && owner->boxrewarded;
            close->interactable = ready;
            close->normalTint = ready ? kGreen : kGrey;
        }
    }

private:
    // Chooses the picture from the wording of the reward label, so a change to that wording must
    // be matched here. The search is case-sensitive: "Key" matches, "key" doesn't. Coins are the
    // fallback, also for an empty or absent label.
    SpriteId Pick() const {
        const std::string& said = owner && owner->yourrandumitembox ? owner->yourrandumitembox->text : std::string();
        if (said.find("skateboard") != std::string::npos) return boards;
        if (said.find("Key") != std::string::npos) return key;
        return coins;
    }
    float t_ = 0;
};

GameObject& SparkTemplate(Scene& s, Transform& parent) {
    GameObject& t = s.CreateObject("boxspark", &parent);
    t.SetActive(false);
    const SpriteId circle = s.engine().sprites().Find("circle");
    const SpriteId coin = s.engine().sprites().Find("coin");
    // The sparks cycle through their looks; the count belongs to this scene's template.
    t.blueprint = [circle, coin, count = std::make_shared<int>(0)](Scene& scene) -> GameObject& {
        int& n = *count;
        const Color tints[] = {kGold, kCream, kOrange, kCyan};
        GameObject& spark = scene.CreateObject("boxspark(Clone)");
        spark.tag = "bum";
        Image& img = spark.AddComponent<Image>();
        const bool coinSpark = n % 3 == 0;
        img.sprite = coinSpark ? coin : circle;
        img.color = coinSpark ? kWhite : tints[n % 4];
        const float size = coinSpark ? 26.0f : float(10 + 4 * (n % 3));
        img.size = {size, size};
        ++n;
        spark.AddComponent<UiBoxEffct>();
        return spark;
    };
    return t;
}

}  // namespace

void BuildBoxPanel(UiBuild& b) {
    Scene& s = b.scene;
    UImanager& ui = b.ui;
    GameObject& layer = Layer(s, b.root, "panelbox", kDim);
    layer.GetComponent<Panel>()->blocksPointer = true;
    ui.panelbox = &layer;
    GameObject& card = Card(s, layer.transform(), "panelboxcard", {{0.5f, 0.5f}, {0, 0}, kCardSize}, kInk, 36);
    card.AddComponent<SlideIn>();
    Transform& c = card.transform();
    Label(s, c, "panelboxtitle", "MYSTERY BOX", {{0.5f, 1}, {0, -60}, {kCardSize.x - 20, 64}}, 46, kGold);

    // Behind the box and the reward: the glow, the sparks and the confetti.
    GameObject& effects = s.CreateObject("showieffcts", &c);
    effects.AddComponent<Panel>().Stretch();
    effects.GetComponent<Panel>()->color = {0, 0, 0, 0};
    Image& glow = Icon(s, effects.transform(), "boxglow", "circle", {{0.5f, 1}, {0, -250}, {0, 0}},
                       Color::Hex(0xffc81e, 0.28f));
    GameObject& confetti = s.CreateObject("boxconfetti", &effects.transform());
    confetti.AddComponent<Panel>().Stretch();
    confetti.GetComponent<Panel>()->color = {0, 0, 0, 0};
    confetti.AddComponent<Confetti>().pieces = 30;
    GameObject& spawner = s.CreateObject("imgshow", &effects.transform());
    Panel& spot = spawner.AddComponent<Panel>();
    spot.color = {0, 0, 0, 0};
    spot.anchorMin = spot.anchorMax = {0.5f, 1};
    spot.anchoredPosition = {0, -250};
    spot.size = {0, 0};
    UiBoxEffct& sparks = spawner.AddComponent<UiBoxEffct>();
    sparks.intance = &SparkTemplate(s, effects.transform());
    sparks.delay = 0.04f;
    effects.SetActive(false);
    ui.showieffcts = &effects;

    Button& tapBox = TextButton(s, c, "btnopenbox", "", {{0.5f, 1}, {0, -250}, {kBoxSize + 20, kBoxSize + 20}},
                                {0, 0, 0, 0}, 0, [&ui] { ui.tabtothebox(); });
    tapBox.pressedTint = {1, 1, 1, 0.08f};
    Image& box = Icon(s, tapBox.gameObject().transform(), "panelboxicon", "mystery_box",
                      {{0.5f, 0.5f}, {0, 0}, {kBoxSize, kBoxSize}});
    Image& reward = Icon(s, c, "boxrewardicon", "coin", {{0.5f, 1}, {0, -250}, {kRewardSize, kRewardSize}});
    reward.gameObject().SetActive(false);
    Text& hint = Label(s, c, "boxhint", "Tap the box to open it", {{0.5f, 1}, {0, -380}, {400, 40}}, 28, kCream);
    hint.gameObject().AddComponent<Pulse>();

    ui.yourrandumitembox = &Label(s, c, "yourrandumitembox", "", {{0.5f, 1}, {0, -395}, {400, 56}}, 44, kGold);
    ui.yourrandumitembox->bold = true;
    ui.yourrandumitembox->gameObject().AddComponent<TextPop>();
    ui.showtexbox = &Label(s, c, "showtexbox", "Added to your stock!", {{0.5f, 1}, {0, -450}, {400, 36}}, 26, kCream);
    ui.yourrandumitembox->gameObject().SetActive(false);
    ui.showtexbox->gameObject().SetActive(false);

    Button& close = TextButton(s, c, "btnclosebox", "CONTINUE", {{0.5f, 0}, {0, 64}, {260, 80}}, kGrey, 32,
                               [&ui] { ui.tabtoclosebox(); });
    close.mainKey = close.backKey = true;  // it waits for the reward itself

    // The opening plays on the screen controller's own controller, on only while the panel is.
    // Its states carry no clip: the panel's look reads the bools.
    Animator* opening = b.root.gameObject().GetComponent<Animator>();
    if (!opening) opening = &b.root.gameObject().AddComponent<Animator>();
    auto states = std::make_shared<AnimatorController>();
    states->AddState("idle");
    states->AddState("mian");
    opening->SetController(states);
    opening->SetEnabled(false);

    BoxLook& look = layer.AddComponent<BoxLook>();
    look.owner = &ui;
    look.box = &box;
    look.reward = &reward;
    look.glow = &glow;
    look.hint = &hint;
    look.close = &close;
    look.coins = s.engine().sprites().Find("coin");
    look.boards = s.engine().sprites().Find("hoverboard");
    look.key = s.engine().sprites().Find("key");
}

}  // namespace sb
