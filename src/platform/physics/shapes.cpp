/*
 * Turns a collider's local shape and pose into world space, derives its bounding box and shifts
 * it. MakeWorldShape does the rotation and scaling once. BoundsOf and Translate then work on its
 * result alone and need no pose.
 */
#include "platform/physics/shapes.h"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

}  // namespace

WorldShape MakeWorldShape(const ColliderShape& shape, const ColliderPose& pose) {
    Quat rot = pose.rotation.Normalized();
    Vec3 scale = Abs(pose.scale);
    WorldShape w;
    w.type = shape.type;
    // The offset takes the signed scale, so a mirrored object mirrors its collider's centre, while
    // the sizes below use absolute values.
    w.centre = pose.position + rot * Scale(shape.centre, pose.scale);
    w.p0 = w.p1 = w.centre;
    switch (shape.type) {
        case ShapeType::Box:
            w.axes[0] = rot * Vec3::Right();
            w.axes[1] = rot * Vec3::Up();
            w.axes[2] = rot * Vec3::Forward();
            w.half = Scale(Abs(shape.size), scale) * 0.5f;
            break;
        case ShapeType::Sphere:
            w.radius = std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z});
            break;
        case ShapeType::Capsule: {
            w.radius = std::fabs(shape.radius) * std::max(scale.x, scale.z);
            // With unit scale, radius 0.5 and height 2 the half segment is 0.5, so the capsule
            // reaches 1 from its centre.
            float height = std::fabs(shape.height) * scale.y;
            // A capsule shorter than its diameter degenerates to a sphere, as in most engines.
            float halfSegment = std::max(0.0f, height * 0.5f - w.radius);
            Vec3 up = rot * Vec3::Up();
            w.p0 = w.centre - up * halfSegment;
            w.p1 = w.centre + up * halfSegment;
            break;
        }
    }
    return w;
}

Aabb BoundsOf(const WorldShape& s) {
    if (s.type == ShapeType::Box) {
        Vec3 extent;
        for (int k = 0; k < 3; ++k) {
            // Sums each half extent's share along world axis k; a box with half extents 1, turned
            // 45 degrees about z, reaches about 1.41 in x and y.
            extent[k] = s.half.x * std::fabs(s.axes[0][k]) + s.half.y * std::fabs(s.axes[1][k]) +
                        s.half.z * std::fabs(s.axes[2][k]);
        }
        return {s.centre - extent, s.centre + extent};
    }
    Vec3 r{s.radius, s.radius, s.radius};
    return {Min(s.p0, s.p1) - r, Max(s.p0, s.p1) + r};
}

void Translate(WorldShape& s, Vec3 delta) {
    s.centre += delta;
    s.p0 += delta;
    s.p1 += delta;
}

}  // namespace sb
