/*
 * Supplies the distance functions and the shape calls that rasterize icons. Each shape call wraps
 * a distance function and a bounding box and hands them to Fill, which blends into premultiplied
 * float pixels in call order. Finish then converts the result to 8-bit straight alpha and leaves
 * the canvas unchanged.
 */
#include "art/sprite_canvas.h"

namespace sb::art {

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float SdCircle(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

float SdSegment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Dot2(ba, ba);
    // A segment of zero length would divide by zero; h = 0 turns it into a circle around a.
    float h = len2 > 0 ? Clamp01(Dot2(pa, ba) / len2) : 0;
    return (pa - ba * h).Length() - r;
}

float SdRoundRect(Vec2 p, Vec2 c, Vec2 half, float radius, float rotDeg) {
    Vec2 d = p - c;
    if (rotDeg != 0) {
        // The sample point is turned backwards instead of turning the rectangle, so the rest can
        // assume upright sides.
        float a = -rotDeg * kDegToRad, cs = std::cos(a), sn = std::sin(a);
        d = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
    Vec2 q{std::fabs(d.x) - half.x + radius, std::fabs(d.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    // The first term measures outside the corners, the second is negative inside. With half 0.4,
    // radius 0.09 and a point 0.5 to the right, q.x is 0.19 and the distance 0.19 - 0.09 = 0.1.
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
    // Exact distance to the outline, signed by the even-odd crossing rule.
    float d = Dot2(p - v[0], p - v[0]);
    float s = 1;
    // j trails i and starts at the last point, so the closing edge is included. Points need not be
    // repeated at the end, and neighbours must differ, since the edge length is a divisor.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * Clamp01(Dot2(w, e) / Dot2(e, e));
        d = std::min(d, Dot2(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float SdArc(Vec2 p, Vec2 c, float r, float thickness, float a0, float a1) {
    Vec2 d = p - c;
    float ang = std::atan2(d.y, d.x);
    // Bring the angle into [a0, a0 + 2pi).
    while (ang < a0) ang += 2 * kPi;
    while (ang >= a0 + 2 * kPi) ang -= 2 * kPi;
    float half = thickness * 0.5f;
    // Within the sweep only the radius matters. Past it, the distance to the nearer end point
    // gives the stroke round caps.
    if (ang <= a1) return std::fabs(d.Length() - r) - half;
    Vec2 e0 = c + Vec2{std::cos(a0), std::sin(a0)} * r, e1 = c + Vec2{std::cos(a1), std::sin(a1)} * r;
    return std::min((p - e0).Length(), (p - e1).Length()) - half;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rgba_(size_t(width) * size_t(height) * 4, 0.0f) {}

void Canvas::FillAll(Color color) {
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = color.r * color.a;
        rgba_[i + 1] = color.g * color.a;
        rgba_[i + 2] = color.b * color.a;
        rgba_[i + 3] = color.a;
    }
}

void Canvas::Circle(Vec2 c, float r, Color color, float grow) {
    Fill([&](Vec2 p) { return SdCircle(p, c, r); }, {{c.x - r, c.y - r}, {c.x + r, c.y + r}}, color, grow);
}

void Canvas::Capsule(Vec2 a, Vec2 b, float r, Color color, float grow) {
    Box2 box{{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r}, {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
    Fill([&](Vec2 p) { return SdSegment(p, a, b, r); }, box, color, grow);
}

void Canvas::RoundRect(Vec2 c, Vec2 half, float radius, Color color, float rotDeg, float grow) {
    // The half diagonal covers the rectangle at any angle, so the box never clips a rotated one.
    float reach = rotDeg != 0 ? half.Length() : 0;
    Vec2 ext = rotDeg != 0 ? Vec2{reach, reach} : half;
    Fill([&](Vec2 p) { return SdRoundRect(p, c, half, radius, rotDeg); }, {c - ext, c + ext}, color, grow);
}

void Canvas::Polygon(const std::vector<Vec2>& pts, Color color, float grow) {
    // Seeding the box from the first point requires a non-empty list.
    Box2 box{pts[0], pts[0]};
    for (Vec2 p : pts) {
        box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y)};
        box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y)};
    }
    Fill([&](Vec2 p) { return SdPolygon(p, pts); }, box, color, grow);
}

void Canvas::Arc(Vec2 c, float r, float thickness, float a0, float a1, Color color, float grow) {
    float reach = r + thickness;
    Fill([&](Vec2 p) { return SdArc(p, c, r, thickness, a0, a1); }, {{c.x - reach, c.y - reach}, {c.x + reach, c.y + reach}},
         color, grow);
}

SpriteImage Canvas::Finish(std::string name) const {
    SpriteImage img;
    img.name = std::move(name);
    img.width = width_;
    img.height = height_;
    img.rgba.resize(rgba_.size());
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        float a = rgba_[i + 3];
        for (int k = 0; k < 3; ++k) {
            // Undoes the premultiplication: a stored 0.25 at alpha 0.5 becomes 0.5. Nearly
            // transparent pixels become black instead of dividing by almost zero.
            float straight = a > 1e-6f ? rgba_[i + k] / a : 0.0f;
            img.rgba[i + k] = uint8_t(std::lround(Clamp01(straight) * 255.0f));
        }
        img.rgba[i + 3] = uint8_t(std::lround(Clamp01(a) * 255.0f));
    }
    return img;
}

}  // namespace sb::art
