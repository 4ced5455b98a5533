#include "platform/physics/narrow_phase.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace sb {

namespace {

constexpr float kTinySquared = 1e-12f;
constexpr float kMinNormalLength = 1e-6f;
constexpr float kMinAxisLength = 1e-5f;
// Edge axes must beat face axes by this much, so resting contacts keep flat face normals.
constexpr float kEdgeAxisBias = 1e-4f;

// Closest points between segments p1..q1 and p2..q2 (parameters s, t in [0, 1]).
void ClosestSegmentParams(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, float& s, float& t) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    if (a <= kTinySquared && e <= kTinySquared) {
        s = t = 0;
        return;
    }
    if (a <= kTinySquared) {
        s = 0;
        t = Clamp01(f / e);
        return;
    }
    float c = Dot(d1, r);
    if (e <= kTinySquared) {
        t = 0;
        s = Clamp01(-c / a);
        return;
    }
    float b = Dot(d1, d2);
    float denom = a * e - b * b;
    // The denominator is a * e times the squared sine of the angle between the segments, so the
    // test does not depend on their lengths. Near-parallel segments have many closest pairs, and s
    // = 0 starts from one without dividing by almost nothing.
    s = denom > 1e-9f * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
    t = (b * s + f) / e;
    // Clamping t moves the point on the second segment, so s must be found again for that end. For
    // (0,0)-(10,0) and (6,3)-(4,1), s starts at 0.3 and t at 1.5; t becomes 1 and s 0.4, right
    // under (4,1).
    if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
    } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
    }
}

ShapeContact RoundVsRound(const WorldShape& a, const WorldShape& b) {
    float s, t;
    ClosestSegmentParams(a.p0, a.p1, b.p0, b.p1, s, t);
    Vec3 d = (a.p0 + (a.p1 - a.p0) * s) - (b.p0 + (b.p1 - b.p0) * t);
    float len = d.Length();
    // Coincident cores have no preferred direction; up is the useful one in a runner.
    Vec3 n = len > kMinNormalLength ? d / len : Vec3::Up();
    return {len - a.radius - b.radius, n};
}

Vec3 ToLocal(const WorldShape& box, Vec3 p) {
    Vec3 d = p - box.centre;
    return {Dot(d, box.axes[0]), Dot(d, box.axes[1]), Dot(d, box.axes[2])};
}

Vec3 ToWorldDirection(const WorldShape& box, Vec3 v) {
    return box.axes[0] * v.x + box.axes[1] * v.y + box.axes[2] * v.z;
}

// Slab clip of segment q0..q1 against the box [-h, h]; touching the surface counts.
bool SegmentHitsBox(Vec3 q0, Vec3 q1, Vec3 h) {
    Vec3 d = q1 - q0;
    float tMin = 0, tMax = 1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this slab, the segment is between its planes for its whole length or misses
        // the box; dividing by d[i] would be meaningless.
        if (std::fabs(d[i]) < 1e-9f) {
            if (std::fabs(q0[i]) > h[i]) return false;
            continue;
        }
        float t1 = (-h[i] - q0[i]) / d[i];
        float t2 = (h[i] - q0[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    return true;
}

float SquaredDistanceToBox(Vec3 p, Vec3 h) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        float excess = std::fabs(p[i]) - h[i];
        if (excess > 0) sum += excess * excess;
    }
    return sum;
}

// The squared distance from the segment to the box is convex and piecewise quadratic in t, with
// breaks where the segment crosses a face plane; minimising each piece gives the exact closest t.
float ClosestParamToBox(Vec3 q0, Vec3 q1, Vec3 h) {
    Vec3 d = q1 - q0;
    // Two ends plus at most two face crossings on each of three axes: eight.
    float breaks[8];
    int count = 0;
    breaks[count++] = 0;
    breaks[count++] = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) continue;
        for (float side : {-1.0f, 1.0f}) {
            float t = (side * h[i] - q0[i]) / d[i];
            if (t > 0 && t < 1) breaks[count++] = t;
        }
    }
    for (int k = 1; k < count; ++k) {
        for (int m = k; m > 0 && breaks[m] < breaks[m - 1]; --m) std::swap(breaks[m], breaks[m - 1]);
    }

    float bestT = 0;
    float best = FLT_MAX;
    auto consider = [&](float t) {
        float g = SquaredDistanceToBox(q0 + d * t, h);
        if (g < best) {
            best = g;
            bestT = t;
        }
    };
    for (int k = 0; k < count; ++k) consider(breaks[k]);
    for (int k = 0; k + 1 < count; ++k) {
        float lo = breaks[k], hi = breaks[k + 1];
        if (hi <= lo) continue;
        // No face plane is crossed inside a piece, so its midpoint tells which faces the whole
        // piece lies beyond.
        Vec3 mid = q0 + d * ((lo + hi) * 0.5f);
        float a = 0, b = 0;
        for (int i = 0; i < 3; ++i) {
            float side = mid[i] > h[i] ? 1.0f : (mid[i] < -h[i] ? -1.0f : 0.0f);
            if (side == 0) continue;
            // On this piece the squared distance is a*t*t + 2*b*t plus a constant, lowest at -b /
            // a. With q0.x = 3, d.x = -4, h.x = 1 and only x outside, a = 16 and b = -8 give t =
            // 0.5, where x reaches the face.
            a += d[i] * d[i];
            b += (q0[i] - side * h[i]) * d[i];
        }
        if (a > kTinySquared) consider(Clamp(-b / a, lo, hi));
    }
    return bestT;
}

// Overlapping case, by separating axes in box space. The Minkowski difference of a segment and a box
// has the box's face normals and the segment-cross-edge normals as faces; the radius adds evenly.
ShapeContact SegmentBoxPenetration(Vec3 q0, Vec3 q1, float radius, const WorldShape& box) {
    Vec3 h = box.half;
    float best = -FLT_MAX;
    Vec3 bestNormal = Vec3::Up();
    auto test = [&](Vec3 axis, float bias) {
        float boxRadius = h.x * std::fabs(axis.x) + h.y * std::fabs(axis.y) + h.z * std::fabs(axis.z);
        float s0 = Dot(q0, axis), s1 = Dot(q1, axis);
        // Separation if the core is pushed out toward +axis or toward -axis. A core at 0.8 with
        // radius 0.5 against a box reaching 1 gives -0.7 and -2.3, so +axis is the shorter way
        // out.
        float pushPositive = std::min(s0, s1) - radius - boxRadius;
        float pushNegative = -boxRadius - (std::max(s0, s1) + radius);
        float sep = std::max(pushPositive, pushNegative);
        if (sep > best + bias) {
            best = sep;
            bestNormal = pushPositive >= pushNegative ? axis : -axis;
        }
    };
    test(Vec3::Right(), 0);
    test(Vec3::Up(), 0);
    test(Vec3::Forward(), 0);
    Vec3 d = q1 - q0;
    for (Vec3 e : {Vec3::Right(), Vec3::Up(), Vec3::Forward()}) {
        Vec3 c = Cross(d, e);
        float len = c.Length();
        // A point core, or one parallel to the edge, has no usable cross product and leaves the
        // face axes to decide.
        if (len > kMinAxisLength) test(c / len, kEdgeAxisBias);
    }
    return {best, ToWorldDirection(box, bestNormal)};
}

ShapeContact RoundVsBox(const WorldShape& round, const WorldShape& box) {
    Vec3 q0 = ToLocal(box, round.p0), q1 = ToLocal(box, round.p1);
    if (!SegmentHitsBox(q0, q1, box.half)) {
        float t = ClosestParamToBox(q0, q1, box.half);
        Vec3 p = q0 + (q1 - q0) * t;
        Vec3 onBox{Clamp(p.x, -box.half.x, box.half.x), Clamp(p.y, -box.half.y, box.half.y),
                   Clamp(p.z, -box.half.z, box.half.z)};
        Vec3 d = p - onBox;
        float len = d.Length();
        // Negative when the radius reaches past the gap. With the core practically on the surface,
        // d gives no reliable direction and the axis test below takes over.
        if (len > kMinNormalLength) return {len - round.radius, ToWorldDirection(box, d / len)};
    }
    return SegmentBoxPenetration(q0, q1, round.radius, box);
}

// The gap between two boxes along one axis; `along` is the centres' offset on it.
float GapAlong(const WorldShape& a, const WorldShape& b, Vec3 offset, Vec3 axis, float& along) {
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
        ra += a.half[i] * std::fabs(Dot(a.axes[i], axis));
        rb += b.half[i] * std::fabs(Dot(b.axes[i], axis));
    }
    along = Dot(offset, axis);
    return std::fabs(along) - ra - rb;
}

ShapeContact BoxVsBox(const WorldShape& a, const WorldShape& b) {
    Vec3 offset = a.centre - b.centre;
    float best = -FLT_MAX;
    Vec3 bestNormal = Vec3::Up();
    auto test = [&](Vec3 axis, float bias) {
        float along = 0;
        float sep = GapAlong(a, b, offset, axis, along);
        if (sep > best + bias) {
            best = sep;
            bestNormal = along >= 0 ? axis : -axis;
        }
    };
    for (const Vec3& axis : a.axes) test(axis, 0);
    for (const Vec3& axis : b.axes) test(axis, 0);
    for (const Vec3& ea : a.axes) {
        for (const Vec3& eb : b.axes) {
            Vec3 c = Cross(ea, eb);
            float len = c.Length();
            if (len > kMinAxisLength) test(c / len, kEdgeAxisBias);
        }
    }
    return {best, bestNormal};
}

bool Unturned(const WorldShape& box) {
    return box.type == ShapeType::Box && box.axes[0] == Vec3::Right() && box.axes[1] == Vec3::Up() &&
           box.axes[2] == Vec3::Forward();
}

}  // namespace

float FaceGap(const WorldShape& a, const WorldShape& b) {
    if (a.type != ShapeType::Box || b.type != ShapeType::Box) return -FLT_MAX;
    const Vec3 offset = a.centre - b.centre;
    float best = -FLT_MAX, along = 0;
    for (const Vec3& axis : a.axes) best = std::max(best, GapAlong(a, b, offset, axis, along));
    for (const Vec3& axis : b.axes) best = std::max(best, GapAlong(a, b, offset, axis, along));
    return best;
}

// With both boxes' axes the world's, every axis BoxVsBox tries is a world axis; the edge axes
// repeat the face axes and never beat them by the bias, so its answer is the largest of the
// three face gaps, worked out the same way.
float Separation(const WorldShape& a, const WorldShape& b) {
    if (!Unturned(a) || !Unturned(b)) return Collide(a, b).separation;
    const Vec3 offset = a.centre - b.centre;
    float best = -FLT_MAX;
    for (int i = 0; i < 3; ++i) best = std::max(best, std::fabs(offset[i]) - a.half[i] - b.half[i]);
    return best;
}

ShapeContact Collide(const WorldShape& a, const WorldShape& b) {
    bool roundA = a.type != ShapeType::Box;
    bool roundB = b.type != ShapeType::Box;
    if (roundA && roundB) return RoundVsRound(a, b);
    if (roundA) return RoundVsBox(a, b);
    if (roundB) {
        ShapeContact c = RoundVsBox(b, a);
        // The swapped call gave a normal from a toward b; callers expect b toward a.
        c.normal = -c.normal;
        return c;
    }
    return BoxVsBox(a, b);
}

}  // namespace sb
