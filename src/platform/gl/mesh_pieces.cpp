#include "platform/gl/mesh_pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>

namespace sb {

std::vector<MeshData> SplitIntoPieces(const MeshData& mesh, float cellSize) {
    std::vector<MeshData> pieces;
    const size_t vertexCount = mesh.vertices.size();
    if (cellSize <= 0 || vertexCount == 0) return pieces;
    Vec3 extent = mesh.boundsMax - mesh.boundsMin;
    if (std::max({extent.x, extent.y, extent.z}) <= cellSize) return pieces;
    for (const Vertex& v : mesh.vertices)
        if (v.bone != 0) return pieces;

    std::vector<uint32_t> source = mesh.indices;
    if (source.empty())
        for (uint32_t i = 0; i < vertexCount; ++i) source.push_back(i);

    using Cell = std::tuple<int, int, int>;
    const Cell kLong{std::numeric_limits<int>::max(), 0, 0};
    // Ordered by cell, so the same mesh always comes out in the same pieces.
    std::map<Cell, MeshData> cells;
    std::map<Cell, std::vector<uint32_t>> remaps;
    for (size_t t = 0; t + 2 < source.size(); t += 3) {
        const uint32_t corner[3] = {source[t], source[t + 1], source[t + 2]};
        if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount) continue;
        Vec3 lo = mesh.vertices[corner[0]].position, hi = lo;
        for (uint32_t c : corner) {
            const Vec3 p = mesh.vertices[c].position;
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
        const Vec3 size = hi - lo, centre = (lo + hi) * 0.5f;
        Cell cell = kLong;
        if (std::max({size.x, size.y, size.z}) <= cellSize) {
            auto at = [&](int k) { return int(std::floor((centre[k] - mesh.boundsMin[k]) / cellSize)); };
            cell = {at(0), at(1), at(2)};
        }
        MeshData& piece = cells[cell];
        std::vector<uint32_t>& remap = remaps[cell];
        if (remap.empty()) remap.assign(vertexCount, 0xffffffffu);
        for (uint32_t c : corner) {
            if (remap[c] == 0xffffffffu) {
                remap[c] = uint32_t(piece.vertices.size());
                piece.vertices.push_back(mesh.vertices[c]);
            }
            piece.indices.push_back(remap[c]);
        }
    }
    pieces.reserve(cells.size());
    for (auto& [cell, piece] : cells) {
        piece.name = mesh.name + ".piece" + std::to_string(pieces.size());
        ComputeBounds(piece);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace sb
