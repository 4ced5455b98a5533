#include "platform/gl/mesh_pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace sb {

std::vector<MeshData> SplitIntoPieces(const MeshData& mesh, float cellSize) {
    std::vector<MeshData> pieces;
    const size_t vertexCount = mesh.vertices.size();
    if (cellSize <= 0 || vertexCount == 0) return pieces;
    Vec3 extent = mesh.boundsMax - mesh.boundsMin;
    if (std::max({extent.x, extent.y, extent.z}) <= cellSize) return pieces;
    for (const Vertex& v : mesh.vertices)
        if (v.bone != 0) return pieces;

    // Corners are vertices when the mesh keeps no indices; its pieces then keep none either.
    const bool indexed = !mesh.indices.empty();
    const std::vector<uint32_t> corners = ValidTriangleCorners(mesh);

    using Cell = std::tuple<int, int, int>;
    const Cell kLong{std::numeric_limits<int>::max(), 0, 0};
    // Ordered by cell, so the same mesh always comes out in the same pieces.
    std::map<Cell, MeshData> cells;
    // Per piece, only the vertices it uses: a full-size table per cell would hold the
    // whole mesh many times over while a town is cut up.
    std::map<Cell, std::unordered_map<uint32_t, uint32_t>> remaps;
    for (size_t t = 0; t + 2 < corners.size(); t += 3) {
        const uint32_t corner[3] = {corners[t], corners[t + 1], corners[t + 2]};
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
        if (!indexed) {
            for (uint32_t c : corner) piece.vertices.push_back(mesh.vertices[c]);
            continue;
        }
        std::unordered_map<uint32_t, uint32_t>& remap = remaps[cell];
        for (uint32_t c : corner) {
            auto [it, added] = remap.emplace(c, uint32_t(piece.vertices.size()));
            if (added) piece.vertices.push_back(mesh.vertices[c]);
            piece.indices.push_back(it->second);
        }
    }
    remaps.clear();
    pieces.reserve(cells.size());
    for (auto& [cell, piece] : cells) {
        piece.name = mesh.name + ".piece" + std::to_string(pieces.size());
        ComputeBounds(piece);
        piece.vertices.shrink_to_fit();
        piece.indices.shrink_to_fit();
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace sb
