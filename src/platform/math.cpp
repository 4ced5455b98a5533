/*
 * Turns angles and directions into quaternions and back, and builds and applies the 4x4 matrices
 * for models and cameras. Matrices multiply column vectors, so in a product the right-hand factor
 * acts first; quaternion products follow the same order. TRS and Slerp do not normalise what they
 * are given and need unit quaternions. Angles are degrees at the interface and radians inside.
 */
#include "platform/math.h"

#include <algorithm>
#include <iterator>

namespace sb {

// A quaternion holds the half angle: 90 degrees about +y gives about (0.707, 0, 0.707, 0), w
// first.
Quat Quat::AngleAxis(float deg, Vec3 axis) {
    Vec3 a = axis.Normalized();
    float h = deg * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {std::cos(h), a.x * s, a.y * s, a.z * s};
}

namespace {

// AngleAxis about a unit axis, component for component (0 * sin keeps its sign), without
// normalising an axis that is already unit length; no angle costs no sine.
template <int Axis>
Quat AboutUnitAxis(float deg) {
    // Minus zero takes the long way, because its sine is -0 and the components carry that sign.
    if (deg == 0 && !std::signbit(deg)) return {};
    const float h = deg * kDegToRad * 0.5f;
    const float s = std::sin(h);
    return {std::cos(h), (Axis == 0 ? 1.0f : 0.0f) * s, (Axis == 1 ? 1.0f : 0.0f) * s, (Axis == 2 ? 1.0f : 0.0f) * s};
}

}  // namespace

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // EulerAngles undoes exactly this order, so the two must change together.
    return AboutUnitAxis<1>(yDeg) * AboutUnitAxis<0>(xDeg) * AboutUnitAxis<2>(zDeg);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (r < 0) r += 360.0f;
    // Rounding noise just below zero, such as -0.0001, would otherwise read as nearly 360.
    if (r >= 359.9995f) r = 0.0f;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    Quat q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value slightly past 1, where asin gives NaN.
    sinX = Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, y and z turn about the same line and only
    // their combination is known. It all goes to y: Euler(90, 30, 10) comes back as (90, 20, 0).
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    // No direction to look in gives the identity.
    if (f.LengthSquared() == 0) return {};
    Vec3 r = Cross(up, f);
    // When `up` is parallel to forward, world +z stands in for it, and if forward lies along z
    // too, +x is taken as right. Looking straight up gives r = -x and u = +z.
    if (r.LengthSquared() < 1e-10f) r = Cross(Vec3{0, 0, 1}, f).LengthSquared() > 1e-10f ? Cross(Vec3{0, 0, 1}, f) : Vec3{1, 0, 0};
    r = r.Normalized();
    Vec3 u = Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times one component, so it picks one that is well away from
    // zero. A half turn about y has w = 0 and trace -1; the m11 branch gets s = 4 and y = 1.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
    }
    return q.Normalized();
}

Quat Slerp(Quat a, Quat b, float t) {
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    // b and -b are the same rotation; flipping the sign takes the shorter way round.
    if (d < 0) { b = {-b.w, -b.x, -b.y, -b.z}; d = -d; }
    // For nearly equal rotations the sine below approaches zero, so a normalised linear blend
    // replaces it.
    if (d > 0.9995f) {
        return Quat{Lerp(a.w, b.w, t), Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}.Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    // At th = 60 degrees and t = 0.5 both weights are about 0.577. t is not clamped.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
}

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
    return r;
}

// Scales first, then rotates, then moves: each of the first three columns is a turned axis times
// its scale.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0] = (1 - 2 * (yy + zz)) * s.x; r.m[1] = 2 * (xy + wz) * s.x;       r.m[2] = 2 * (xz - wy) * s.x;       r.m[3] = 0;
    r.m[4] = 2 * (xy - wz) * s.y;       r.m[5] = (1 - 2 * (xx + zz)) * s.y; r.m[6] = 2 * (yz + wx) * s.y;       r.m[7] = 0;
    r.m[8] = 2 * (xz + wy) * s.z;       r.m[9] = 2 * (yz - wx) * s.z;       r.m[10] = (1 - 2 * (xx + yy)) * s.z; r.m[11] = 0;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z; r.m[15] = 1;
    return r;
}

// Maps z = -n to depth -1 and z = -f to 1. For n = 1 and f = 3, m[10] is -2 and m[14] is -3, so z
// = -3 gives 3 over w = 3. n and f must differ, and aspect must not be zero.
Mat4 Mat4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.0f / std::tan(fovYDeg * kDegToRad * 0.5f);
    // A new Mat4 is the identity; the 1 in m[15] would spoil w = -z.
    std::fill(std::begin(r.m), std::end(r.m), 0.0f);
    r.m[0] = t / aspect;
    r.m[5] = t;
    r.m[10] = (f + n) / (n - f);
    r.m[11] = -1;
    r.m[14] = 2 * f * n / (n - f);
    return r;
}

// Keeps the identity's last row, so w stays 1 and size does not change with distance.
Mat4 Mat4::Orthographic(float halfHeight, float aspect, float n, float f) {
    Mat4 r;
    r.m[0] = 1.0f / (halfHeight * aspect);
    r.m[5] = 1.0f / halfHeight;
    r.m[10] = -2.0f / (f - n);
    r.m[14] = -(f + n) / (f - n);
    return r;
}

// `rot` must have unit length, since its conjugate serves as the inverse.
Mat4 Mat4::View(Vec3 eye, Quat rot) {
    // The engine's cameras look along their +z; GL looks along -z, so flip z.
    Quat inv = rot.Conjugate();
    Mat4 rotM = TRS({}, inv, {1, 1, 1});
    Mat4 flip;
    flip.m[10] = -1;
    return flip * rotM * Translation(-eye);
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // Affine matrices give w = 1 and skip the division. At w = 0 there is no finite point, and the
    // undivided values are returned.
    return w != 0 && w != 1 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
}

// Leaves out the translation and does not normalise, so a scale changes the length.
Vec3 Mat4::TransformDirection(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

}  // namespace sb
