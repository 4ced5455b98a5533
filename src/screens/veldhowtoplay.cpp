/*
 * Compares the runner's distance with four thresholds during a new game and starts one hint
 * routine for each, guarded by a flag that drops as it fires. A hint places and turns the arrow,
 * then slides and fades it in short timed steps. The routines share one holder and one colour, so
 * the right and left hints stop once the next hint's flag has dropped. The down hint finishes by
 * setting the time scale and hiding the overlay.
 */
#include "screens/veldhowtoplay.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "runner/Playermuving.h"
#include "world/Makesupway.h"

namespace sb {

namespace {

// Distances along the track at which the hints start.
constexpr float kRightFromZ = 7.89f, kLeftFromZ = 28, kUpFromZ = 40, kDownFromZ = 55;
constexpr float kStepPixels = 20;
constexpr float kTimeScaleAfterTutorial = 0.8f;

}  // namespace

void veldhowtoplay::Start() {
    Howtoplay = this;
    howtostyle = gameObject().FindChild("stylemuving");
    // The hints use both references without a check, so both children must be found before the
    // first one starts.
    if (howtostyle) howtostylerotay = howtostyle->FindChild("img");
}

void veldhowtoplay::Update() {
    if (Makesupway::isnewgame && Playermuving::isplay) {
        const float z = Playermuving::player->transform().position().z;
        if (z > kRightFromZ && rightbol) {
            rightbol = false;
            StartRoutine(ringht());
        }
        if (z > kLeftFromZ && Leftbol) {
            Leftbol = false;
            StartRoutine(left());
        }
        if (z > kUpFromZ && upbol) {
            upbol = false;
            StartRoutine(up());
        }
        if (z > kDownFromZ && downbol) {
            downbol = false;
            StartRoutine(down());
        }
    }
    // Hiding the overlay also ends whatever hint is running.
    if (!Playermuving::isplay) gameObject().SetActive(false);
}

Routine veldhowtoplay::ringht() {
    const ScreenSize s = engine().screen();
    // The x term comes to 0, so the arrow starts at the left edge, halfway up.
    Place({float(s.width / 4 - s.width / 4), float(s.height / 2)});
    Turn(0);
    co_await Wait(0.001f);
    color_ = {1, 1, 1, 1};
    for (int i = 0; i < 70; ++i) {
        co_await Wait(0.004f);
        Move({kStepPixels, 0});
        color_.a -= 0.01f;
        Tint();
        // Leftbol drops when the left hint starts; going on would leave two routines moving the
        // same arrow.
        if (!Leftbol) break;
    }
}

Routine veldhowtoplay::left() {
    const ScreenSize s = engine().screen();
    Place({float(s.width), float(s.height / 2)});
    Turn(180);
    color_ = {1, 1, 1, 1};
    co_await Wait(0.001f);
    // At most 70 steps of 20 pixels: the arrow travels 1400 pixels and its alpha falls from 1 to
    // about 0.3.
    for (int i = 0; i < 70; ++i) {
        co_await Wait(0.004f);
        Move({-kStepPixels, 0});
        color_.a -= 0.01f;
        Tint();
        if (!upbol) break;
    }
}

Routine veldhowtoplay::up() {
    const ScreenSize s = engine().screen();
    Place({float(s.width / 2), float(s.height / 2 - s.height / 2)});
    Turn(90);
    color_ = {1, 1, 1, 1};
    co_await Wait(0.001f);
    for (int i = 0; i < 100; ++i) {
        co_await Wait(0.004f);
        Move({0, kStepPixels});
        color_.a -= 0.01f;
        Tint();
    }
}

Routine veldhowtoplay::down() {
    const ScreenSize s = engine().screen();
    Place({float(s.width / 2), float(s.height)});
    Turn(-90);
    color_ = {1, 1, 1, 1};
    for (int i = 0; i < 100; ++i) {
        // Half the fade rate of the other hints: after 100 steps the alpha is still about 0.5 when
        // the overlay is hidden.
        color_.a -= 0.005f;
        Tint();
        co_await Wait(0.0015f);
        Move({0, -kStepPixels});
    }
    engine().time().timeScale = kTimeScaleAfterTutorial;
    gameObject().SetActive(false);
}

void veldhowtoplay::Place(Vec2 screen) {
    howtostyle->transform().SetLocalPosition({screen.x, screen.y, 0});
    // A zero step moves nothing, but it makes Move copy the new position to the widget.
    Move({0, 0});
}

void veldhowtoplay::Move(Vec2 step) {
    Transform& t = howtostyle->transform();
    t.Translate({step.x, step.y, 0});
    if (Widget* w = howtostyle->GetComponent<Widget>()) {
        const Vec3 p = t.localPosition();
        Canvas* canvas = w->canvas();
        // The transform stays in screen pixels; the widget gets the converted canvas position, or
        // the raw pixels when it has no canvas.
        w->anchoredPosition = canvas ? canvas->ScreenToCanvas({p.x, p.y}) : Vec2{p.x, p.y};
    }
}

void veldhowtoplay::Turn(float degrees) { howtostylerotay->transform().SetLocalEulerAngles({0, 0, degrees}); }

void veldhowtoplay::Tint() {
    if (Image* arrow = howtostylerotay->GetComponent<Image>()) arrow->color = color_;
}

}  // namespace sb
