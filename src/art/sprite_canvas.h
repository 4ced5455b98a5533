#pragma once
// A small anti-aliased vector canvas for the icons (internal). Shapes are signed distance
// functions in unit coordinates (0..1 across the image, y down); coverage comes from the
// distance at each pixel centre, so edges are smooth without supersampling.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/sprite.h"

namespace sb::art {

struct Box2 {
    Vec2 lo, hi;
};

float Dot2(Vec2 a, Vec2 b);
float SdCircle(Vec2 p, Vec2 c, float r);
float SdSegment(Vec2 p, Vec2 a, Vec2 b, float r);  // capsule
float SdRoundRect(Vec2 p, Vec2 c, Vec2 half, float radius, float rotDeg = 0);
float SdPolygon(Vec2 p, const std::vector<Vec2>& pts);
// Stroke along a circle from angle a0 to a1 (radians, y down so angles turn clockwise on screen).
float SdArc(Vec2 p, Vec2 c, float r, float thickness, float a0, float a1);

class Canvas {
public:
    Canvas(int width, int height);

    // Paints `color` where sdf(p) - grow < 0, only inside `bounds` (grown too).
    template <class Sdf>
    void Fill(Sdf sdf, Box2 bounds, Color color, float grow = 0) {
        Paint(sdf, bounds, grow, [&](float* px, float cover) {
            float a = color.a * cover;
            px[0] = color.r * a + px[0] * (1 - a);
            px[1] = color.g * a + px[1] * (1 - a);
            px[2] = color.b * a + px[2] * (1 - a);
            px[3] = a + px[3] * (1 - a);
        });
    }
    // Cuts a hole.
    template <class Sdf>
    void Erase(Sdf sdf, Box2 bounds) {
        Paint(sdf, bounds, 0, [&](float* px, float cover) {
            for (int i = 0; i < 4; ++i) px[i] *= 1 - cover;
        });
    }
    void FillAll(Color color);

    void Circle(Vec2 c, float r, Color color, float grow = 0);
    void Capsule(Vec2 a, Vec2 b, float r, Color color, float grow = 0);
    void RoundRect(Vec2 c, Vec2 half, float radius, Color color, float rotDeg = 0, float grow = 0);
    void Polygon(const std::vector<Vec2>& pts, Color color, float grow = 0);
    void Arc(Vec2 c, float r, float thickness, float a0, float a1, Color color, float grow = 0);

    SpriteImage Finish(std::string name) const;

private:
    // Shapes are true distance bounds, so one sample at a tile's centre tells whether the whole
    // tile is outside, fully inside, or needs every pixel.
    template <class Sdf, class Op>
    void Paint(Sdf sdf, Box2 bounds, float grow, Op op) {
        constexpr int kTile = 8;
        const float pxPerUnit = float(width_);
        const float tileReach = float(kTile - 1) * 0.5f * 1.4143f;  // centre to farthest pixel centre
        int x0 = std::max(0, int(std::floor((bounds.lo.x - grow) * float(width_))) - 1);
        int x1 = std::min(width_ - 1, int(std::ceil((bounds.hi.x + grow) * float(width_))) + 1);
        int y0 = std::max(0, int(std::floor((bounds.lo.y - grow) * float(height_))) - 1);
        int y1 = std::min(height_ - 1, int(std::ceil((bounds.hi.y + grow) * float(height_))) + 1);
        auto at = [&](int x, int y) {
            return Vec2{(float(x) + 0.5f) / float(width_), (float(y) + 0.5f) / float(height_)};
        };
        for (int ty = y0; ty <= y1; ty += kTile)
            for (int tx = x0; tx <= x1; tx += kTile) {
                int ex = std::min(tx + kTile - 1, x1), ey = std::min(ty + kTile - 1, y1);
                Vec2 mid = (at(tx, ty) + at(ex, ey)) * 0.5f;
                float dMid = (sdf(mid) - grow) * pxPerUnit;
                if (dMid - tileReach >= 0.5f) continue;
                bool inside = dMid + tileReach <= -0.5f;
                for (int y = ty; y <= ey; ++y)
                    for (int x = tx; x <= ex; ++x) {
                        float cover = inside ? 1.0f : Clamp01(0.5f - (sdf(at(x, y)) - grow) * pxPerUnit);
                        if (cover > 0) op(&rgba_[(size_t(y) * size_t(width_) + size_t(x)) * 4], cover);
                    }
            }
    }

    int width_, height_;
    std::vector<float> rgba_;  // premultiplied
};

}  // namespace sb::art
