#include "platform/gl/mesh_lod.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace sb {

namespace {

struct CellTriangle {
    uint32_t a, b, c;  // cells, rotated so the smallest comes first (winding kept)
    bool operator==(const CellTriangle&) const = default;
};

struct CellTriangleHash {
    size_t operator()(const CellTriangle& t) const {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t w : {t.a, t.b, t.c}) h = (h ^ w) * 1099511628211ull;
        return size_t(h);
    }
};

CellTriangle Canonical(uint32_t a, uint32_t b, uint32_t c) {
    if (b < a && b < c) return {b, c, a};
    if (c < a && c < b) return {c, a, b};
    return {a, b, c};
}

}  // namespace

MeshData BuildClusteredLod(const MeshData& mesh, int cells) {
    MeshData lod;
    const std::vector<uint32_t> triangles = ValidTriangleCorners(mesh);
    if (triangles.size() / 3 <= kMinTrianglesForLod || cells < 1) return lod;
    for (const Vertex& v : mesh.vertices)
        if (v.bone != 0) return lod;

    Vec3 lo = mesh.vertices[triangles[0]].position, hi = lo;
    for (uint32_t i : triangles) {
        Vec3 p = mesh.vertices[i].position;
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    Vec3 extent = hi - lo;
    float longest = std::max({extent.x, extent.y, extent.z});
    if (longest <= 0) return lod;
    float cellSize = longest / float(cells);
    // Cells are cubes, except that a thin axis still gets two layers: a flat mesh (a
    // track bed, a fence) keeps its top apart from its bottom instead of folding flat.
    int counts[3];
    Vec3 size;
    for (int k = 0; k < 3; ++k) {
        counts[k] = extent[k] > 0 ? std::clamp(int(std::ceil(extent[k] / cellSize)), 2, cells) : 1;
        size[k] = extent[k] > 0 ? extent[k] / float(counts[k]) : 1.0f;
    }
    auto cellOf = [&](Vec3 p) {
        uint32_t index = 0;
        for (int k = 2; k >= 0; --k) {
            int c = std::clamp(int((p[k] - lo[k]) / size[k]), 0, counts[k] - 1);
            index = index * uint32_t(counts[k]) + uint32_t(c);
        }
        return index;
    };

    const size_t cellCount = size_t(counts[0]) * size_t(counts[1]) * size_t(counts[2]);
    std::vector<Vec3> sum(cellCount);
    std::vector<uint32_t> members(cellCount, 0);
    std::vector<uint32_t> cellOfVertex(mesh.vertices.size(), 0xffffffffu);
    for (uint32_t i : triangles) {
        if (cellOfVertex[i] != 0xffffffffu) continue;
        uint32_t c = cellOf(mesh.vertices[i].position);
        cellOfVertex[i] = c;
        sum[c] += mesh.vertices[i].position;
        ++members[c];
    }
    std::vector<Vec3> centre(cellCount);
    for (size_t c = 0; c < cellCount; ++c)
        if (members[c]) centre[c] = sum[c] / float(members[c]);

    std::unordered_set<CellTriangle, CellTriangleHash> kept;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const Vertex& first = mesh.vertices[triangles[t]];
        uint32_t ca = cellOfVertex[triangles[t]], cb = cellOfVertex[triangles[t + 1]],
                 cc = cellOfVertex[triangles[t + 2]];
        if (ca == cb || cb == cc || ca == cc) continue;
        Vec3 pa = centre[ca], pb = centre[cb], pc = centre[cc];
        Vec3 cross = Cross(pb - pa, pc - pa);
        float length = cross.Length();
        if (length <= 1e-6f * cellSize * cellSize) continue;  // three cells in a line
        // Face the way the artist's triangle faced, whatever order it was written in.
        if (Dot(cross, first.normal) < 0) {
            std::swap(cb, cc);
            std::swap(pb, pc);
            cross = -cross;
        }
        // The same cells in the same turn: a copy. The opposite turn is the other side
        // of a thin wall and stays, so the wall shows from both sides.
        if (!kept.insert(Canonical(ca, cb, cc)).second) continue;
        Vec3 normal = cross / length;
        uint32_t base = uint32_t(lod.vertices.size());
        for (Vec3 p : {pa, pb, pc}) lod.vertices.push_back({p, normal, first.color, 0, first.glow});
        lod.indices.insert(lod.indices.end(), {base, base + 1, base + 2});
    }
    if (lod.indices.empty() || lod.indices.size() >= triangles.size()) return MeshData{};
    lod.name = mesh.name + ".lod";
    ComputeBounds(lod);
    return lod;
}

}  // namespace sb
