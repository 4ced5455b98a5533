#pragma once
// Colliders resolved to world space once per pose change, so the narrow phase never touches poses.
#include "platform/physics/physics_types.h"

namespace sb {

struct Aabb {
    Vec3 min, max;
};

inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

inline Aabb Expanded(const Aabb& a, float margin) {
    Vec3 m{margin, margin, margin};
    return {a.min - m, a.max + m};
}

// Spheres and capsules are both "round": a segment p0..p1 (a point for a sphere) grown by radius.
// Boxes use centre, unit axes and half extents.
struct WorldShape {
    ShapeType type = ShapeType::Box;
    Vec3 centre;
    Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    Vec3 half;
    Vec3 p0, p1;
    float radius = 0;
};

WorldShape MakeWorldShape(const ColliderShape& shape, const ColliderPose& pose);
Aabb BoundsOf(const WorldShape& shape);
void Translate(WorldShape& shape, Vec3 delta);

}  // namespace sb
