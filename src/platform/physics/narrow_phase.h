#pragma once
// Exact pairwise tests between world shapes: how far apart two shapes are, or how deep they overlap,
// and which way to move the first one out.
#include "platform/physics/shapes.h"

namespace sb {

struct ShapeContact {
    // Positive: gap between the surfaces. Negative: depth of the overlap.
    float separation = 0;
    // Unit direction from `b` toward `a`: moving `a` by -separation along it separates the pair.
    Vec3 normal = Vec3::Up();
};

// Exact for every pair except the gap between two separated boxes, which is measured along the best
// separating axis (never more than the true distance, so it errs toward "touching").
ShapeContact Collide(const WorldShape& a, const WorldShape& b);
// For two boxes, the largest gap along their six face axes: never above Collide(a, b).separation
// (which tries the edge axes too), so a pair already apart by it needs no full test. Other pairs:
// the lowest float.
float FaceGap(const WorldShape& a, const WorldShape& b);
// Collide(a, b).separation alone, to the bit; two unturned boxes skip the search of axes.
float Separation(const WorldShape& a, const WorldShape& b);

}  // namespace sb
