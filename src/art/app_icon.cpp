#include "art/app_icon.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/sprite_canvas.h"

namespace sb {
using namespace art;
namespace {

// The page's own background, so the icon and the loading screen read as one app.
constexpr Color kNight = Color::Hex(0x10243a);
constexpr Color kDusk = Color::Hex(0x2f6fb0);
constexpr Color kBallast = Color::Hex(0x6b6259);

// Everything drawn fits a box of `scale` around the middle: all of the rounded icon, and for
// the maskable one the circle no launcher cuts.
struct Frame {
    float scale;
    Vec2 At(float x, float y) const { return {0.5f + (x - 0.5f) * scale, 0.5f + (y - 0.5f) * scale}; }
    float Len(float v) const { return v * scale; }
};

// The track fills the icon's lower half up to `clip`'s edge (an sdf: the icon's shape).
template <class Clip>
void Track(Canvas& c, const Frame& f, Clip clip) {
    auto shape = [&](std::vector<Vec2> pts, Color col) {
        Box2 box{pts[0], pts[0]};
        for (Vec2 p : pts) {
            box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y)};
            box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y)};
        }
        c.Fill([&](Vec2 p) { return std::max(SdPolygon(p, pts), clip(p)); }, box, col);
    };
    // Ballast from the bottom edge to a vanishing point just under the horizon.
    const float horizon = 0.5f, bottom = 1.0f;
    const Vec2 vanish{0.5f, horizon};
    auto along = [&](float across, float t) {  // across -1..1 at the bottom, t 0 (bottom) .. 1 (horizon)
        const float halfWidth = 0.5f * (1 - t) + 0.03f * t;
        const float y = bottom + (horizon + 0.02f - bottom) * t;
        return f.At(vanish.x + across * halfWidth, y);
    };
    shape({along(-1, 0), along(1, 0), along(1, 1), along(-1, 1)}, kBallast);
    // Sleepers, closer together towards the horizon.
    for (int i = 0; i < 12; ++i) {
        const float t0 = 1 - std::pow(0.8f, float(i)), t1 = t0 + 0.09f * std::pow(0.8f, float(i));
        shape({along(-0.94f, t0), along(0.94f, t0), along(0.94f, t1), along(-0.94f, t1)}, kWoodDark);
    }
    // Three lanes, two rails each.
    for (int lane = -1; lane <= 1; ++lane)
        for (float side : {-0.22f, 0.22f}) {
            const float x = float(lane) * 0.64f + side;
            shape({along(x - 0.035f, 0), along(x + 0.035f, 0), along(x + 0.004f, 1), along(x - 0.004f, 1)}, kSteel);
        }
}

void Coin(Canvas& c, const Frame& f) {
    const Vec2 at = f.At(0.5f, 0.3f);
    const float r = f.Len(0.2f);
    c.Circle(at, r, kBlack, f.Len(0.02f));
    c.Circle(at, r, kGoldDark);
    c.Circle(at, r * 0.86f, kGold);
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi * 0.5f + kPi * float(i) / 5.0f;
        const float rr = (i % 2 == 0 ? 0.5f : 0.22f) * r;
        star.push_back(at + Vec2{std::cos(a), std::sin(a)} * rr);
    }
    c.Polygon(star, kGoldDark);
    c.Arc(at, r * 0.72f, r * 0.09f, kPi * 1.1f, kPi * 1.45f, Color{1, 1, 1, 0.7f});
}

}  // namespace

SpriteImage DrawAppIcon(int size, IconShape shape) {
    Canvas c(size, size);
    const Box2 all{{0, 0}, {1, 1}};
    auto sky = [&](Box2 clip, float radius) {
        // A dusk sky: night at the top, lighter at the horizon, in bands.
        constexpr int kBands = 24;
        for (int i = 0; i < kBands; ++i) {
            const float y0 = clip.lo.y + (clip.hi.y - clip.lo.y) * float(i) / kBands;
            const float y1 = clip.lo.y + (clip.hi.y - clip.lo.y) * float(i + 1) / kBands;
            const Color col = Mix(kNight, kDusk, float(i) / (kBands - 1));
            c.Fill([&](Vec2 p) {
                return std::max(SdRoundRect(p, {0.5f, 0.5f}, (clip.hi - clip.lo) * 0.5f, radius),
                                std::max(y0 - p.y, p.y - y1 - 1.0f / float(size)));
            }, {{clip.lo.x, y0}, {clip.hi.x, y1 + 1.0f / float(size)}}, col);
        }
    };
    // The coin stays inside the circle a launcher never cuts; the track runs to the edges.
    const Frame coin{shape == IconShape::Maskable ? kMaskSafeDiameter * 0.92f : 0.96f};
    const Frame track{1};
    if (shape == IconShape::Maskable) {
        sky(all, 0);
        c.RoundRect({0.5f, 0.75f}, {0.5f, 0.25f}, 0, kNight);
        Track(c, track, [](Vec2) { return -1.0f; });
    } else {
        const Box2 card{{0.02f, 0.02f}, {0.98f, 0.98f}};
        auto inCard = [](Vec2 p) { return SdRoundRect(p, {0.5f, 0.5f}, {0.48f, 0.48f}, 0.2f); };
        sky(card, 0.2f);
        c.Fill([&](Vec2 p) { return std::max(inCard(p), 0.5f - p.y); }, {{0, 0.5f}, {1, 1}}, kNight);
        Track(c, track, inCard);
    }
    Coin(c, coin);
    return c.Finish(shape == IconShape::Maskable ? "app_icon_maskable" : "app_icon");
}

}  // namespace sb
