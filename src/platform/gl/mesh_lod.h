#pragma once
// A coarse stand-in for a mesh seen from far away: a software rasteriser's frame costs
// about what its triangles cost, and a distant house needs only its outline.
#include <cstdint>

#include "platform/mesh.h"

namespace sb {

// Meshes at or below this many triangles are cheap enough to draw as they are.
constexpr size_t kMinTrianglesForLod = 80;
constexpr int kLodCellsOnLongestAxis = 7;

// Collapses the mesh onto a grid over its bounds (`cells` on the longest axis): every
// vertex in a cell moves to the cell's average position, and triangles that fold flat or
// repeat another are dropped. Each surviving triangle keeps its colour and gets the face
// normal of its new shape, turned the way the original faced; three vertices a triangle,
// like the input. Returns an empty mesh when no LOD is worth having: a small mesh, a
// skinned one (its bones would tear), or one the grid cannot shrink.
MeshData BuildClusteredLod(const MeshData& mesh, int cells = kLodCellsOnLongestAxis);

}  // namespace sb
