/*
 * Cuts a rectangle into diagonal bands and extrudes each one as its own prism. AddStripedBoard
 * steps along the diagonal and clips the rectangle twice per band with ClipHalfPlane, once for
 * each edge; clipping a convex polygon leaves it convex, so the second pass can take the first
 * one's result.
 */
#include "art/stripes.h"

#include <cmath>
#include <vector>

namespace sb::art {
namespace {

// Keeps the part of a convex polygon where dot(p, n) <= limit.
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 n, float limit) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        float dp = p.x * n.x + p.y * n.y - limit, dq = q.x * n.x + q.y * n.y - limit;
        if (dp <= 0) out.push_back(p);
        // An edge that crosses the limit adds its crossing point: dp = -1 and dq = 3 give t =
        // 0.25, a quarter of the way from p to q.
        if ((dp < 0) != (dq < 0) && dp != dq) {
            float t = dp / (dp - dq);
            out.push_back(p + (q - p) * t);
        }
    }
    return out;
}

}  // namespace

void AddStripedBoard(MeshBuilder& b, float x0, float x1, float y0, float y1, float depth, float stripeWidth,
                     Vec3 offset, Color a, Color c) {
    const std::vector<Vec2> rect = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Bands of u = (x + y) / sqrt(2), so stripes run at 45 degrees.
    const float k = 1.0f / std::sqrt(2.0f);
    const float uMin = (x0 + y0) * k, uMax = (x1 + y1) * k;
    int index = 0;
    // stripeWidth must be positive or u never advances; the 1e-4 keeps rounding from adding a
    // sliver at the end.
    for (float u = uMin; u < uMax - 1e-4f; u += stripeWidth, ++index) {
        std::vector<Vec2> piece = ClipHalfPlane(rect, {k, k}, u + stripeWidth);
        piece = ClipHalfPlane(piece, {-k, -k}, -u);
        if (piece.size() < 3) continue;
        b.AddPrism(piece, depth, offset, index % 2 == 0 ? a : c);
    }
}

}  // namespace sb::art
