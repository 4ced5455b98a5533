/*
 * Groups a mesh's triangles by facing with a counting sort, then picks one unbroken range of those
 * groups to draw for a given eye. SortByFacing records a plane for each axis run, and FacingRange
 * compares the eye with it. Both index kAxes by Facing value, so the table and the enum must keep
 * the same order.
 */
#include "platform/gl/facing_runs.h"

#include <algorithm>
#include <limits>

namespace sb {

namespace {

struct AxisFacing {
    int axis;
    float sign;
};
// Per facing: its axis and the side it shows (kFaceOther has none).
constexpr AxisFacing kAxes[kFacings] = {{2, 1}, {1, -1}, {0, 1}, {-1, 0}, {1, 1}, {2, -1}, {0, -1}};

// The comparison is exact: a triangle tilted even slightly off an axis plane, or one with no area,
// falls to kFaceOther and is kept in every draw.
Facing FacingOf(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 n = Cross(b - a, c - a);
    for (int f = 0; f < kFacings; ++f) {
        const int axis = kAxes[f].axis;
        if (axis < 0) continue;
        if (a[axis] == b[axis] && a[axis] == c[axis] && n[axis] * kAxes[f].sign > 0) return Facing(f);
    }
    return kFaceOther;
}

}  // namespace

FacingRuns SortByFacing(const MeshData& mesh, std::vector<uint32_t>& corners, bool allOther) {
    FacingRuns runs;
    const size_t triangles = corners.size() / 3;
    std::vector<uint8_t> facing(triangles, kFaceOther);
    uint32_t count[kFacings] = {};
    for (int f = 0; f < kFacings; ++f)
        runs.plane[f] = kAxes[f].sign > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3 a = mesh.vertices[corners[3 * t]].position;
        const Facing f = allOther ? kFaceOther
                                  : FacingOf(a, mesh.vertices[corners[3 * t + 1]].position,
                                             mesh.vertices[corners[3 * t + 2]].position);
        facing[t] = f;
        ++count[f];
        if (f == kFaceOther) continue;
        const float at = a[kAxes[f].axis];
        // Faces towards +Z at z = 1 and z = 4 give plane 1: an eye at 0.5 is behind both, while
        // one at 2 still sees the first.
        runs.plane[f] = kAxes[f].sign > 0 ? std::min(runs.plane[f], at) : std::max(runs.plane[f], at);
    }
    uint32_t next[kFacings];
    for (int f = 0; f < kFacings; ++f) {
        // Counts of 2, 0 and 1 triangles give starts 0, 6, 6 and 9; an empty run starts where the
        // next one does.
        runs.start[f + 1] = runs.start[f] + 3 * count[f];
        next[f] = runs.start[f];
    }
    std::vector<uint32_t> sorted(corners.size());
    for (size_t t = 0; t < triangles; ++t) {
        uint32_t& at = next[facing[t]];
        std::copy_n(&corners[3 * t], 3, &sorted[at]);
        at += 3;
    }
    corners = std::move(sorted);
    return runs;
}

CornerRange FacingRange(const FacingRuns& runs, Vec3 eye, float margin) {
    // Behind every face of a run: on the far side of its nearest plane. An empty run's
    // plane is at infinity, so it is always behind and costs nothing to leave out.
    auto behind = [&](int f) {
        const AxisFacing& a = kAxes[f];
        if (a.axis < 0) return false;
        return a.sign > 0 ? eye[a.axis] < runs.plane[f] - margin : eye[a.axis] > runs.plane[f] + margin;
    };
    // Trimming stops at the first run from each end that may be visible, so a hidden run further
    // in is still drawn. kFaceOther is never passed, which keeps first from overtaking last.
    int first = 0, last = kFacings - 1;
    while (first < kFaceOther && behind(first)) ++first;
    while (last > kFaceOther && behind(last)) --last;
    return {runs.start[first], runs.start[last + 1]};
}

}  // namespace sb
