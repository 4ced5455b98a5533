#pragma once
// A mesh's triangles sorted by the way they face, so that a draw can leave out the faces
// that turn away from the eye before a software vertex stage shades them: most of the art
// is boxes, and from beside the track a box shows at most three of its six sides.
#include <cstdint>
#include <vector>

#include "platform/mesh.h"

namespace sb {

// Flat triangles in an axis plane, by the way they face, in the order they are kept. The
// runs the eye can be behind at the same time sit at the two ends, so one range still
// draws the rest: ahead of the eye and below it, with the eye left or right of the run.
enum Facing : uint8_t { kFacePlusZ, kFaceMinusY, kFacePlusX, kFaceOther, kFacePlusY, kFaceMinusZ, kFaceMinusX, kFacings };

struct FacingRuns {
    uint32_t start[kFacings + 1] = {};  // corner offsets of each run; start[kFacings] is the end
    // An axis run's plane coordinate nearest the side it faces from: the eye on the far side
    // of it (strictly) sees every face of the run from behind.
    float plane[kFacings] = {};
};

// Sorts `corners` (triangles, three a triangle, each counter-clockwise about the side it
// shows) by facing, keeping their order within a run. With `allOther` (a mesh on bones,
// whose vertices move) every triangle stays in the one run that is always drawn.
FacingRuns SortByFacing(const MeshData& mesh, std::vector<uint32_t>& corners, bool allOther);

struct CornerRange {
    uint32_t first = 0, end = 0;
};
// The corners to draw for an eye at `eye` in the mesh's own space: the runs at either end
// whose faces all turn away from it, by more than `margin`, are left out.
CornerRange FacingRange(const FacingRuns& runs, Vec3 eye, float margin);

}  // namespace sb
