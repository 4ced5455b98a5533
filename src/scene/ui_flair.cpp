/*
 * Animates interface widgets frame by frame. TextPop, Pulse and SlideIn each remember a resting
 * value and work out every frame from it, so rounding errors don't pile up; while they run, they
 * overwrite changes made elsewhere to the same property. They write different properties (font
 * size, size with alpha, position) and so can share a widget. Confetti makes its own pieces and
 * moves them, and ArrowFacing swaps sprites.
 */
#include "scene/ui_flair.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scene/ui_kit.h"

namespace sb {

namespace {

float RealDelta(const Behaviour& b) { return b.engine().time().unscaledDeltaTime; }

// A fixed little sequence for the confetti, apart from the game's seeded random numbers.
float Hash01(uint32_t n) {
    // Unsigned arithmetic wraps, which the mixing relies on. The low 24 bits fit a float exactly,
    // so the result stays below 1.
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return float(n & 0xffffffu) / float(0x1000000);
}

}  // namespace

void TextPop::Start() {
    text_ = gameObject().GetComponent<Text>();
    if (!text_) return;
    baseSize_ = text_->fontSize;
    // Keeps the first text from counting as a change.
    last_ = text_->text;
}

void TextPop::Update() {
    Text* t = text_.get();
    if (!t) return;
    if (t->text != last_) {
        last_ = t->text;
        left_ = seconds;
    }
    left_ = std::max(0.0f, left_ - RealDelta(*this));
    // Squared below, so the swell drops fast and ends softly: at k = 0.5 a quarter of it is left.
    const float k = left_ / seconds;
    t->fontSize = baseSize_ * (1 + swell * k * k);
}

void Pulse::Start() {
    if (Widget* w = gameObject().GetComponent<Widget>()) baseSize_ = w->size;
    if (Text* t = gameObject().GetComponent<Text>()) baseAlpha_ = t->color.a;
    if (Image* i = gameObject().GetComponent<Image>()) baseAlpha_ = i->color.a;
}

void Pulse::Update() {
    t_ += RealDelta(*this);
    // Runs from 0 to 1, so the size goes from its base up to 1.06 times that by default, not below
    // it.
    const float wave = 0.5f + 0.5f * std::sin(t_ * 2 * kPi / period);
    if (Widget* w = gameObject().GetComponent<Widget>()) w->size = baseSize_ * (1 + grow * wave);
    const float a = baseAlpha_ * (minAlpha + (1 - minAlpha) * wave);
    if (Text* t = gameObject().GetComponent<Text>()) t->color.a = a;
    if (Image* i = gameObject().GetComponent<Image>()) i->color.a = a;
}

void SlideIn::OnEnable() {
    Widget* w = gameObject().GetComponent<Widget>();
    if (!w) return;
    // Taken once only: a second enable in mid-slide would otherwise record a displaced position as
    // home.
    if (!placed_) {
        place_ = w->anchoredPosition;
        placed_ = true;
    }
    t_ = 0;
    w->anchoredPosition = place_ + from;
}

void SlideIn::Update() {
    Widget* w = gameObject().GetComponent<Widget>();
    if (!w || !placed_ || t_ >= seconds) return;
    t_ = std::min(seconds, t_ + RealDelta(*this));
    // Ease out with a small overshoot.
    const float x = t_ / seconds - 1, c = 1.7f;
    // x goes from -1 to 0. Halfway, k = 1 - 0.3375 + 0.425 = 1.0875, so the default slide of 140
    // pixels is then about 12 past its place.
    const float k = 1 + (c + 1) * x * x * x + c * x * x;
    w->anchoredPosition = place_ + from * (1 - k);
}

void Confetti::Start() {
    const Color colours[] = {ui::kGold, ui::kRed, ui::kGreen, ui::kBlue, ui::kCyan, ui::kPurple, ui::kOrange,
                             ui::kCream};
    Scene& s = engine().scene();
    for (int i = 0; i < pieces; ++i) {
        // Each piece uses five seeds in a row and the step is 7, so no two pieces share one.
        const uint32_t n = uint32_t(i) * 7u + 3u;
        GameObject& go = s.CreateObject("confetti" + std::to_string(i), &transform());
        Panel& p = go.AddComponent<Panel>();
        p.anchorMin = p.anchorMax = {0, 0};
        const bool ribbon = i % 3 == 0;
        p.size = ribbon ? Vec2{6, 22} : Vec2{14, 10};
        p.cornerRadius = ribbon ? 3 : 2;
        p.color = colours[i % 8];
        pieces_.push_back({&p, Hash01(n), Hash01(n + 1), 0.12f + 0.16f * Hash01(n + 2), 10 + 26 * Hash01(n + 3),
                           6.3f * Hash01(n + 4)});
    }
}

void Confetti::Update() {
    const float dt = RealDelta(*this);
    t_ += dt;
    const Widget* area = gameObject().GetComponent<Widget>();
    const UiRect r = area ? area->CanvasRect() : UiRect{};
    for (Piece& piece : pieces_) {
        Panel* p = piece.panel.get();
        if (!p) continue;
        piece.y -= piece.speed * dt;
        // Adding 1.1 keeps the distance already fallen: -0.06 comes back in at 1.04.
        if (piece.y < -0.05f) piece.y += 1.1f;
        const float sway = std::sin(t_ * 2.2f + piece.phase) * piece.sway;
        p->anchoredPosition = {piece.x * r.w + sway, piece.y * r.h};
    }
}

void ArrowFacing::LateUpdate() {
    Image* arrow = gameObject().GetComponent<Image>();
    if (!arrow) return;
    const float z = transform().localEulerAngles().z;
    // Euler angles come back in [0, 360) or (-180, 180]; fold them to a quarter turn.
    const int quarter = (int(std::lround(z / 90)) % 4 + 4) % 4;
    static const char* const kSprites[] = {"arrow", "arrow_up", "arrow_left", "arrow_down"};
    arrow->sprite = engine().sprites().Find(kSprites[quarter]);
}

}  // namespace sb
