// The widget system: canvases in order, the pointer on buttons, sliders and strips,
// drawing commands and the state lists automation reads.
#include <algorithm>
#include <cmath>

#include "platform/detail/ui_system.h"
#include "platform/detail/ui_tree.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sb {

namespace {

// Below this a coasting strip stops, canvas pixels per second.
constexpr float kCoastStopSpeed = 2;

// Visits a parent before its children and includes inactive objects; callers filter. The callback
// must not change the child lists being walked.
void ForEachObject(GameObject& go, const std::function<void(GameObject&)>& fn) {
    fn(go);
    for (Transform* c : go.transform().children()) ForEachObject(c->gameObject(), fn);
}

// The two limits may be given in either order.
float ClampX(const ScrollStrip& s, float x) { return Clamp(x, std::min(s.minX, s.maxX), std::max(s.minX, s.maxX)); }

// Maps the pointer's place across the slider to 0..maxValue. For a rect at x 100 with width 200, a
// pointer at 150 gives 0.25, which is 2 when maxValue is 8. The value is stored before the
// listener runs, and an unchanged value does not call it.
void SetSliderFrom(Slider& s, Vec2 screen) {
    UiRect r = s.ScreenRect();
    float t = r.w > 0 ? Clamp01((screen.x - r.x) / r.w) : 0.0f;
    float v = t * s.maxValue;
    if (v == s.value) return;
    s.value = v;
    if (s.onValueChanged) Scene::Guard("slider", s, [&] { s.onValueChanged(v); });
}

}  // namespace

void UiSystem::Add(Canvas& c) {
    // A slot of all ones means "not registered", which makes repeated Add and Remove calls
    // harmless.
    if (c.slot_ != ~size_t(0)) return;
    c.slot_ = canvases_.size();
    canvases_.push_back(&c);
}

void UiSystem::Remove(Canvas& c) {
    if (c.slot_ == ~size_t(0)) return;
    size_t s = c.slot_;
    // The last canvas fills the gap, so removal needs no shifting but scrambles the list;
    // CanvasesInOrder sorts a copy for that reason. The removed canvas's slot is cleared last
    // because it may itself be the one that was moved.
    canvases_[s] = canvases_.back();
    canvases_[s]->slot_ = s;
    canvases_.pop_back();
    c.slot_ = ~size_t(0);
}

std::vector<Canvas*> UiSystem::CanvasesInOrder() const {
    std::vector<Canvas*> out = canvases_;
    detail::SortCanvases(out);
    return out;
}

// ---- Hit testing ---------------------------------------------------------------------

Widget* UiSystem::TargetAt(Vec2 screen) const {
    // Canvases and widgets are visited in drawing order, so the last hit is the one on top.
    Widget* top = nullptr;
    for (Canvas* c : CanvasesInOrder()) {
        Vec2 p = c->ScreenToCanvas(screen);
        detail::WalkCanvas(*c, [&](Widget& w, const UiRect& r) {
            if (w.TakesPointer() && r.Contains(p.x, p.y)) top = &w;
        });
    }
    return top;
}

// Unlike TargetAt, this ignores whether widgets above the strip take the pointer, so a press on a
// button inside a strip finds both.
ScrollStrip* UiSystem::StripAt(Vec2 screen) const {
    ScrollStrip* top = nullptr;
    for (Canvas* c : CanvasesInOrder()) {
        Vec2 p = c->ScreenToCanvas(screen);
        detail::WalkCanvas(*c, [&](Widget& w, const UiRect& r) {
            if (auto* s = dynamic_cast<ScrollStrip*>(&w); s && r.Contains(p.x, p.y)) top = s;
        });
    }
    return top;
}

// If the topmost pointer-taking widget is not a button, the result is null, even with a button
// behind it.
Button* UiSystem::ButtonAt(Vec2 screen) const { return dynamic_cast<Button*>(TargetAt(screen)); }

Button* UiSystem::KeyButton(bool back) const {
    Button* top = nullptr;
    for (Canvas* c : CanvasesInOrder()) {
        detail::WalkCanvas(*c, [&](Widget& w, const UiRect&) {
            auto* b = dynamic_cast<Button*>(&w);
            if (!b || !(back ? b->backKey : b->mainKey) || !b->TakesPointer()) return;
            const UiRect r = b->ScreenRect();
            // Covered by a screen in front, it is that screen's key, not this one's.
            if (ButtonAt({r.x + r.w * 0.5f, r.y + r.h * 0.5f}) == b) top = b;
        });
    }
    return top;
}

// ---- The pointer ---------------------------------------------------------------------

void UiSystem::ProcessPointer() {
    const PointerFrame& p = engine_.pointer();
    float dt = engine_.time().unscaledDeltaTime;
    Coast(dt);
    PressKeyButtons();
    if (p.keyStroke) return;
    if (p.pressed) {
        if (pressActive_) CancelPress();
        BeginPress(p.position);
    } else if (pressActive_ && p.held) {
        MovePress(p.position, dt);
    }
    if (p.released && pressActive_) EndPress(p.position, dt);
    else if (pressActive_ && !p.held && !p.pressed) CancelPress();  // the backend dropped the press
}

void UiSystem::PressKeyButtons() {
    ButtonSignals& keys = engine_.pointer().buttons;
    for (bool back : {false, true}) {
        bool& key = back ? keys.back : keys.main;
        if (!key) continue;
        if (Button* b = KeyButton(back)) {
            key = false;  // taken by the button: the game does not act on it again
            Click(*b);
        }
    }
}

// Remembers both the widget hit and the strip under it. Which of them gets the gesture is settled
// in MovePress, once the pointer passes the drag threshold.
void UiSystem::BeginPress(Vec2 pos) {
    pressActive_ = true;
    pressPos_ = lastPos_ = pos;
    Widget* t = TargetAt(pos);
    target_ = t;
    if (auto* b = dynamic_cast<Button*>(t)) b->held_ = true;
    if (auto* s = dynamic_cast<Slider*>(t)) SetSliderFrom(*s, pos);
    ScrollStrip* strip = StripAt(pos);
    strip_ = strip;
    if (strip) {
        // Stops a strip that was still coasting; the next Coast then drops it from the list.
        strip->velocity_ = 0;
        strip->dragging_ = false;
        Widget* content = strip->contentWidget();
        contentStartX_ = content ? content->anchoredPosition.x : 0;
    }
}

void UiSystem::MovePress(Vec2 pos, float dt) {
    Vec2 prev = lastPos_;
    lastPos_ = pos;
    Widget* t = target_.get();
    if (t && !t->isActiveAndEnabled()) t = nullptr;
    // The button is held just while the pointer is over it, so sliding off and back again releases
    // and holds it.
    if (auto* b = dynamic_cast<Button*>(t)) b->held_ = b->ScreenRect().Contains(pos.x, pos.y);
    if (auto* s = dynamic_cast<Slider*>(t)) SetSliderFrom(*s, pos);

    ScrollStrip* strip = strip_.get();
    if (!strip || !strip->isActiveAndEnabled()) return;
    Widget* content = strip->contentWidget();
    if (!content) return;
    float scale = strip->canvas() ? strip->canvas()->scaleFactor() : 1.0f;
    // Travel is measured from the press point and converted to canvas pixels: 60 screen pixels at
    // scale 2 move the content by 30.
    float movedX = (pos.x - pressPos_.x) / scale;
    if (!strip->dragging_) {
        // The length counts vertical travel too, so moving up or down past the threshold also
        // starts a drag.
        if (std::fabs(movedX) <= strip->dragThreshold && (pos - pressPos_).Length() / scale <= strip->dragThreshold)
            return;
        strip->dragging_ = true;
        // A drag is not a tap: the button it began on lets go.
        if (auto* b = dynamic_cast<Button*>(target_.get())) b->held_ = false;
        // With no target left, the release cannot click and a slider stops following the pointer.
        target_ = nullptr;
    }
    float before = content->anchoredPosition.x;
    // Positioned from where the content stood at the press, not step by step, so rounding and
    // clamping do not add up over a long drag.
    content->anchoredPosition.x = ClampX(*strip, contentStartX_ + movedX);
    if (dt > 0) {
        float speed = (content->anchoredPosition.x - before) / dt;
        // Smooths the fling speed: at velocity 100 a move at 200 gives 160, and a frame without
        // movement halves that to 80. Pausing before letting go thus weakens the fling. Speed
        // comes from the clamped position, so pushing against a limit also slows it.
        strip->velocity_ = prev == pos ? strip->velocity_ * 0.5f : Lerp(strip->velocity_, speed, 0.6f);
    }
}

void UiSystem::EndPress(Vec2 pos, float dt) {
    // Letting go where the last move ended is no pause in a fling.
    if (pos != lastPos_) MovePress(pos, dt);
    if (auto* b = dynamic_cast<Button*>(target_.get())) {
        b->held_ = false;
        // The button must still be the topmost target at the release point. After a drag `target_`
        // is null, so this block is skipped.
        if (TargetAt(pos) == b) Click(*b);
    }
    if (ScrollStrip* strip = strip_.get(); strip && strip->dragging_) {
        strip->dragging_ = false;
        if (std::fabs(strip->velocity_) > kCoastStopSpeed) coasting_.emplace_back(strip);
    }
    pressActive_ = false;
    target_ = nullptr;
    strip_ = nullptr;
}

// Ends the press with no click and no coasting.
void UiSystem::CancelPress() {
    if (auto* b = dynamic_cast<Button*>(target_.get())) b->held_ = false;
    if (ScrollStrip* s = strip_.get()) s->dragging_ = false;
    pressActive_ = false;
    target_ = nullptr;
    strip_ = nullptr;
}

void UiSystem::Coast(float dt) {
    // The predicate both moves a strip and says whether to drop it; remove_if calls it exactly
    // once per strip, so each moves once a frame.
    auto done = [&](const Ref<ScrollStrip>& r) {
        ScrollStrip* s = r.get();
        // A strip being dragged leaves the list with its velocity kept, because MovePress now
        // maintains it.
        if (!s || !s->isActiveAndEnabled() || s->dragging_) return true;
        Widget* content = s->contentWidget();
        if (!content || std::fabs(s->velocity_) < kCoastStopSpeed) {
            s->velocity_ = 0;
            return true;
        }
        float x = content->anchoredPosition.x + s->velocity_ * dt;
        float clamped = ClampX(*s, x);
        content->anchoredPosition.x = clamped;
        // The rate is the share of speed kept per second, which makes slowing independent of frame
        // rate: at 0.25, half a second keeps 0.5 of the speed. Reaching a limit stops the strip.
        s->velocity_ = clamped != x ? 0.0f : s->velocity_ * std::pow(Clamp01(s->decelerationRate), dt);
        return s->velocity_ == 0;
    };
    coasting_.erase(std::remove_if(coasting_.begin(), coasting_.end(), done), coasting_.end());
}

void UiSystem::Click(Button& b) {
    // Copies: an operation may rebind the button's own list.
    std::vector<std::function<void()>> ops = b.onClick;
    // A press from automation comes between frames, where going home reloads the scene at
    // once and removes the button with it.
    const Ref<Button> alive = &b;
    if (clickSound_) Scene::Guard("button", b, clickSound_);
    if (!alive) return;
    for (const auto& op : ops) {
        if (!alive) return;
        if (op) Scene::Guard("button", b, op);
    }
    if (!alive) return;
    if (auto byObject = b.onClickObject) {
        GameObject& go = b.gameObject();
        Scene::Guard("button", b, [&] { byObject(go); });
    }
}

// Goes straight to Click with no hit test, so a button covered by another widget can still be
// pressed. True means the button accepted the press, even if it has no operations.
bool UiSystem::Press(GameObject& button) {
    Button* b = button.GetComponent<Button>();
    if (!b || !b->isActiveAndEnabled() || !b->interactable) return false;
    Click(*b);
    return true;
}

// Hidden buttons are searched too. The first usable match ends the search; otherwise the first
// match of any state is returned, so callers must still check whether it can be pressed.
GameObject* UiSystem::FindButton(std::string_view name) const {
    GameObject* any = nullptr;
    GameObject* shown = nullptr;
    for (GameObject* root : engine_.scene().roots()) {
        ForEachObject(*root, [&](GameObject& go) {
            if (shown || go.name != name || go.isBeingRemoved()) return;
            Button* b = go.GetComponent<Button>();
            if (!b) return;
            if (!any) any = &go;
            if (b->isActiveAndEnabled() && b->interactable) shown = &go;
        });
        if (shown) break;
    }
    return shown ? shown : any;
}

// ---- Drawing and state ---------------------------------------------------------------

void UiSystem::BuildCommands(std::vector<UiCommand>& out) const {
    for (Canvas* c : CanvasesInOrder()) {
        // Layout rects are in canvas pixels, so they are scaled for drawing: at scale 2, a
        // position of (10, 20) becomes (20, 40).
        float k = c->scaleFactor();
        detail::WalkCanvas(*c, [&](Widget& w, const UiRect& r) {
            w.Draw(UiRect{r.x * k, r.y * k, r.w * k, r.h * k}, k, out);
        });
    }
}

// Several entries can share a name, from objects named alike or from one object with several
// texts.
std::vector<std::pair<std::string, std::string>> UiSystem::TextsByObjectName() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (GameObject* root : engine_.scene().roots()) {
        ForEachObject(*root, [&](GameObject& go) {
            if (go.isBeingRemoved()) return;
            for (const auto& c : go.components())
                if (auto* t = dynamic_cast<Text*>(c.get())) out.emplace_back(go.name, t->text);
        });
    }
    return out;
}

std::vector<std::string> UiSystem::ActivePanels() const {
    std::vector<std::string> out;
    for (Canvas* c : CanvasesInOrder()) {
        detail::WalkCanvas(*c, [&](Widget& w, const UiRect&) {
            if (dynamic_cast<Panel*>(&w)) out.push_back(w.gameObject().name);
        });
    }
    return out;
}

}  // namespace sb
