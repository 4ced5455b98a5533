// Canvases, widget placement and what each widget kind draws.
#include "platform/ui.h"

#include <algorithm>

#include "platform/detail/ui_system.h"
#include "platform/detail/ui_tree.h"
#include "platform/engine.h"

namespace sb {

namespace {

UiRect Scaled(const UiRect& r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }

UiCommand PanelCommand(const UiRect& r, Color color, float radius) {
    UiCommand c;
    c.kind = UiCommand::Kind::Panel;
    c.rect = r;
    c.color = color;
    c.cornerRadius = radius;
    return c;
}

}  // namespace

// A 1080×2400 screen gives 2.5 with MatchHeight. FitInside takes the smaller of 2.5 and 2, leaving
// a canvas of 540×1200.
float CanvasScaleFactor(ScreenSize screen, CanvasScaling scaling) {
    // Sizes below 1 count as 1, so the factor stays above zero and callers can divide by it.
    float h = float(std::max(screen.height, 1)) / kCanvasReferenceHeight;
    if (scaling == CanvasScaling::MatchHeight) return h;
    return std::min(h, float(std::max(screen.width, 1)) / kCanvasReferenceWidth);
}

// ---- Canvas --------------------------------------------------------------------------

float Canvas::scaleFactor() const { return CanvasScaleFactor(engine().screen(), scaling); }

Vec2 Canvas::size() const {
    const ScreenSize& s = engine().screen();
    float k = scaleFactor();
    return {float(s.width) / k, float(s.height) / k};
}

Vec2 Canvas::pivot() const { return size() * 0.5f; }

// Scaling alone is enough because both spaces share the bottom-left origin.
Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return screen * (1.0f / scaleFactor()); }

UiRect Canvas::CanvasToScreen(const UiRect& r) const { return Scaled(r, scaleFactor()); }

// Keeps the canvas registered with the UI system only while it is active.
void Canvas::EngineActiveChanged(bool active) {
    UiSystem& ui = engine().ui();
    if (active) ui.Add(*this);
    else ui.Remove(*this);
}

// ---- Placement -----------------------------------------------------------------------

void Widget::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = {0, 0};
    anchoredPosition = {0, 0};
}

UiRect Widget::RectIn(const UiRect& whole) const {
    UiRect parent = whole;
    if (withinSafeArea) {
        const Canvas* c = canvas();
        const float k = c ? c->scaleFactor() : CanvasScaleFactor(engine().screen(), CanvasScaling::MatchHeight);
        const ScreenInsets& in = engine().safeArea();
        parent.x += float(in.left) / k;
        parent.y += float(in.bottom) / k;
        parent.w -= float(in.left + in.right) / k;
        parent.h -= float(in.top + in.bottom) / k;
    }
    float ax0 = parent.x + parent.w * anchorMin.x, ax1 = parent.x + parent.w * anchorMax.x;
    float ay0 = parent.y + parent.h * anchorMin.y, ay1 = parent.y + parent.h * anchorMax.y;
    float w = (ax1 - ax0) + size.x, h = (ay1 - ay0) + size.y;
    float px = Lerp(ax0, ax1, pivot.x) + anchoredPosition.x;
    float py = Lerp(ay0, ay1, pivot.y) + anchoredPosition.y;
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

Canvas* Widget::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

UiRect Widget::CanvasRect() const {
    // Placement widgets from here up to the canvas, applied from the top down. A UI tree is
    // a few levels deep: the chain stays on the stack.
    constexpr size_t kDeepest = 32;
    const Widget* chainOnStack[kDeepest];
    std::vector<const Widget*> chainBeyond;
    size_t depth = 0;
    auto add = [&](const Widget* w) {
        if (depth < kDeepest) chainOnStack[depth] = w;
        else chainBeyond.push_back(w);
        ++depth;
    };
    add(this);
    const Canvas* root = gameObject().GetComponent<Canvas>();
    for (Transform* t = transform().parent(); t && !root; t = t->parent()) {
        if (Widget* w = detail::PlacementWidget(t->gameObject())) add(w);
        root = t->gameObject().GetComponent<Canvas>();
    }
    Vec2 s = root ? root->size()
                  : Vec2{float(engine().screen().width), float(engine().screen().height)} *
                        (1.0f / CanvasScaleFactor(engine().screen(), CanvasScaling::MatchHeight));
    UiRect r{0, 0, s.x, s.y};
    for (size_t i = depth; i-- > 0;) r = (i < kDeepest ? chainOnStack[i] : chainBeyond[i - kDeepest])->RectIn(r);
    return r;
}

UiRect Widget::ScreenRect() const {
    const Canvas* c = canvas();
    // The fallback factor has to match the one in CanvasRect, or a widget without a canvas would
    // land at the wrong size and place.
    float k = c ? c->scaleFactor() : CanvasScaleFactor(engine().screen(), CanvasScaling::MatchHeight);
    return Scaled(CanvasRect(), k);
}

// ---- Drawing -------------------------------------------------------------------------

void Panel::Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const {
    // The rect is already in screen pixels, but the radius is kept in canvas pixels and still
    // needs scaling.
    out.push_back(PanelCommand(r, color, cornerRadius * scale));
}

void Text::Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const {
    UiCommand c;
    c.kind = UiCommand::Kind::Text;
    c.rect = r;
    c.color = color;
    c.text = text;
    c.fontSize = fontSize * scale;
    // Chosen in canvas pixels, so a bold title stays bold when a small screen shrinks it.
    c.bold = bold || fontSize >= kBoldTextFrom;
    c.align = align;
    out.push_back(std::move(c));
}

// The scale goes unused, as an image has no length of its own in canvas pixels.
void Image::Draw(const UiRect& r, float, std::vector<UiCommand>& out) const {
    UiCommand c;
    c.kind = UiCommand::Kind::Image;
    c.rect = r;
    c.color = color;
    c.sprite = sprite;
    c.fill = fill;
    // Without a fill method the whole image is drawn, whatever `fillAmount` holds.
    c.fillAmount = fill == FillMethod::None ? 1.0f : Clamp01(fillAmount);
    out.push_back(c);
}

Color Button::CurrentTint() const {
    // Disabled wins over held, so a button switched off during a press shows the disabled tint at
    // once.
    if (!interactable) return disabledTint;
    return held_ ? pressedTint : normalTint;
}

void Button::Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const {
    out.push_back(PanelCommand(r, CurrentTint(), cornerRadius * scale));
}

// A maximum of zero or less reads as empty, which also avoids dividing by zero. A value of 30 out
// of 120 gives 0.25, so a bar 200 wide is filled for 50.
float Slider::normalized() const { return maxValue > 0 ? Clamp01(value / maxValue) : 0.0f; }

void Slider::Draw(const UiRect& r, float scale, std::vector<UiCommand>& out) const {
    out.push_back(PanelCommand(r, trackColor, cornerRadius * scale));
    float w = r.w * normalized();
    // Pushed after the track so that it lies on top; an empty bar adds no fill command.
    if (w > 0) out.push_back(PanelCommand(UiRect{r.x, r.y, w, r.h}, fillColor, cornerRadius * scale));
}

// An assigned `content` is final: if its object is gone or has no placement widget, the result is
// null and the children are not tried. Only an unset one falls back to the first direct child with
// such a widget.
Widget* ScrollStrip::contentWidget() const {
    if (content.IsAssigned()) {
        GameObject* go = content.get();
        return go ? detail::PlacementWidget(*go) : nullptr;
    }
    for (Transform* c : transform().children())
        if (Widget* w = detail::PlacementWidget(c->gameObject())) return w;
    return nullptr;
}

}  // namespace sb
