/*
 * Plays a title letter by letter: Start collects the children of load, and Effcts launches them
 * 0.05 seconds apart. Each letter rises in its own routine, then the letters slide away and the
 * animator gets its exit flag. Start must have filled the list before startopen is called.
 */
#include "screens/openitrotxt.h"

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace sb {

namespace {

constexpr int kMaxFlightSteps = 100;
constexpr float kRise = 15;       // canvas pixels a step
constexpr float kSlideBack = -10;

// Letters are widgets: they move by their anchored position, and their height is judged in
// screen pixels like the screen's own.
void Move(GameObject& letter, Vec2 by) {
    if (Widget* w = letter.GetComponent<Widget>()) w->anchoredPosition = w->anchoredPosition + by;
}

float ScreenY(const GameObject& letter) {
    // A letter without a Widget reads as height 0 and is not moved, so its rise ends at the step
    // limit.
    const Widget* w = letter.GetComponent<Widget>();
    return w ? w->ScreenRect().y : 0;
}

}  // namespace

void openitrotxt::Start() {
    amin = gameObject().GetComponent<Animator>();
    for (Transform* child : load->transform().children()) text.push_back(&child->gameObject());
}

void openitrotxt::startopen() { StartRoutine(Effcts()); }

void openitrotxt::off() { gameObject().SetActive(false); }

Routine openitrotxt::Effcts() {
    for (const Ref<GameObject>& letter : text) {
        co_await Wait(0.05f);
        StartRoutine(Effctsitem(letter));
    }
}

Routine openitrotxt::Effctsitem(Ref<GameObject> oject) {
    ++x;
    // On a screen 1080 high the letters stop at 864.
    const float top = float(engine().screen().height / 5 * 4);
    for (int j = 0; j < kMaxFlightSteps; ++j) {
        co_await Wait(0.001f);
        if (!(ScreenY(*oject) < top)) break;
        Move(*oject, {0, kRise});
    }
    // x counts letters launched, so one that finishes rising before the last launch stops here.
    if (x != int(text.size())) co_return;
    co_await Wait(1.5f);
    for (const Ref<GameObject>& letter : text) {
        co_await Wait(0.05f);
        StartRoutine(Effctsback(letter));
    }
    amin->SetBool("exir", true);
}

Routine openitrotxt::Effctsback(Ref<GameObject> oject) {
    // A hundred steps of -10 shift the letter by 1000 canvas pixels.
    for (int i = 0; i < 100; ++i) {
        co_await Wait(0.01f);
        Move(*oject, {kSlideBack, 0});
    }
}

}  // namespace sb
