#pragma once
// Big meshes cut into pieces: a merged stretch of town or track is one item, but the frustum
// and the distance detail rule can only drop what has bounds of its own.
#include <vector>

#include "platform/mesh.h"

namespace sb {

// Meshes whose bounds fit in a cell of this size (metres) stay whole.
constexpr float kPieceCellSize = 12;

// Sorts the triangles into cubic cells of `cellSize` over the mesh's bounds by their
// centres; each cell with triangles becomes a piece with its own bounds. A triangle
// longer than a cell on any axis goes to one extra piece of such long triangles, so the
// cells' bounds stay tight. Every valid triangle lands in exactly one piece, corners,
// colours and winding as they were. Returns nothing when the mesh fits in one cell or is
// skinned (its vertices move with bones the bounds do not know).
std::vector<MeshData> SplitIntoPieces(const MeshData& mesh, float cellSize = kPieceCellSize);

}  // namespace sb
