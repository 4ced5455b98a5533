#include "scene/ui_shop_look.h"

#include <algorithm>
#include <cmath>

#include "economy/Canvatbuyshop.h"
#include "economy/PriceFlash.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "scene/ui_kit.h"

namespace sb {

namespace {
constexpr float kEaseRate = 10;
// Covers a share of the remaining gap: a sixth at 60 frames a second. From a tenth of a second
// upwards the cap lands exactly on the target, so a slow frame can't overshoot.
float Ease(float from, float to, float dt) { return from + (to - from) * std::min(1.0f, dt * kEaseRate); }
}  // namespace

void ShopCardLook::Update() {
    if (!moves || !frame) return;
    // Unscaled time keeps the fade running while the game's timeScale is 0.
    t_ = Ease(t_, moves->GetBool("open") ? 1.0f : 0.0f, engine().time().unscaledDeltaTime);
    frame->color = Color(ui::kGold.r, ui::kGold.g, ui::kGold.b, t_);
}

void PictureLook::Start() {
    if (Widget* w = gameObject().GetComponent<Widget>()) baseSize_ = w->size;
}

void PictureLook::Update() {
    const float dt = engine().time().unscaledDeltaTime;
    Widget* w = gameObject().GetComponent<Widget>();
    if (!w) return;
    const float grow = transform().localScale().x;
    w->size = {Ease(w->size.x, baseSize_.x * grow, dt), Ease(w->size.y, baseSize_.y * grow, dt)};
    const bool current = grow > 1.01f;
    shown_ = Ease(shown_, current ? 1.0f : 0.0f, dt);
    if (spin) {
        // Doubling turns a 90 degree spin into half an orbit, and being a whole factor it causes
        // no jump when the angle wraps at 360. The second dot runs half a circle behind.
        const float a = spin->transform().localEulerAngles().z * kDegToRad * 2;
        const float r = orbit * w->size.x / std::max(1.0f, baseSize_.x);
        int i = 0;
        for (const Ref<GameObject>& dot : {sparkleA, sparkleB}) {
            if (!dot) continue;
            dot->SetActive(current);
            if (Widget* d = dot->GetComponent<Widget>()) {
                const float at = a + float(i) * 3.14159265f;
                d->anchoredPosition = {std::cos(at) * r, std::sin(at) * r};
            }
            ++i;
        }
    }
    if (lock)
        if (Store* store = engine().store()) lock->SetActive(store->GetInt(gameObject().name, 0) == 0);
}

void ActionLook::Update() {
    if (!cost || !button) return;
    const std::string& t = cost->text;
    const bool selected = t == "SELECTED", select = t == "SELECT";
    const Color tint = selected ? ui::kGrey : select ? ui::kBlue : ui::kGreen;
    // A refused purchase blinks the button itself for a moment.
    const PriceFlash* refused = cost->gameObject().GetComponent<PriceFlash>();
    if (!refused || !refused->flashing()) button->normalTint = tint;
    button->pressedTint = Color(tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, 1);
    if (coinIcon) coinIcon->SetActive(!selected && !select && !t.empty());
    if (Widget* w = cost->gameObject().GetComponent<Widget>())
        w->anchoredPosition.x = coinIcon && coinIcon->activeSelf() ? 24 : 0;
}

void TabLook::Update() {
    if (!button) return;
    const bool lit = Canvatbuyshop::openshopcharacter == characters;
    const Color tint = lit ? ui::kOrange : ui::kInkSoft;
    button->normalTint = tint;
    button->pressedTint = Color(tint.r * 0.8f, tint.g * 0.8f, tint.b * 0.8f, 1);
}

void SelectedLook::Update() {
    Store* store = engine().store();
    if (!store) return;
    const std::string selected = store->GetString(key, "");
    for (Transform* c : transform().children()) c->gameObject().SetActive(c->gameObject().name == selected);
}

}  // namespace sb
