#pragma once
// Diagonal warning stripes on a board (internal to the kit).
#include "art/meshes.h"

namespace sb::art {

// A board spanning [x0,x1] x [y0,y1], `depth` thick along z around `offset.z` (offset also
// shifts x and y), cut into 45-degree stripes of alternating colour.
void AddStripedBoard(MeshBuilder& b, float x0, float x1, float y0, float y1, float depth, float stripeWidth,
                     Vec3 offset, Color a, Color c);

}  // namespace sb::art
