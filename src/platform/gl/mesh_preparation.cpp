#include "platform/gl/mesh_preparation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/gl/flat_corners.h"
#include "platform/gl/mesh_lod.h"
#include "platform/gl/mesh_pieces.h"

namespace sb {

namespace {

struct GpuVertexHash {
    size_t operator()(const GpuVertex& v) const {
        uint32_t words[5];
        std::memcpy(words, &v, sizeof(words));
        uint64_t h = 1469598103934665603ull;
        for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
        return size_t(h);
    }
};

// Lets faces that light alike share their corners (see ShareFlatCorners), and keeps only the
// vertices still used, in the order the triangles first use them, so a small vertex cache
// sees each again soon. Leaves both alone and returns false when some face is lit apart.
bool ShareCorners(std::vector<GpuVertex>& verts, std::vector<uint32_t>& indices) {
    struct Place {
        float x, y, z;
        int8_t bone;  // corners on different bones move apart
        bool operator==(const Place&) const = default;
    };
    struct PlaceHash {
        size_t operator()(const Place& p) const {
            uint32_t words[3];
            std::memcpy(words, &p.x, sizeof(words));
            uint64_t h = 1469598103934665603ull ^ uint8_t(p.bone);
            for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
            return size_t(h);
        }
    };
    std::unordered_map<Place, uint32_t, PlaceHash> places;
    std::unordered_map<uint64_t, uint32_t> looks;
    std::vector<uint32_t> place(verts.size()), look(verts.size());
    for (size_t v = 0; v < verts.size(); ++v) {
        const GpuVertex& g = verts[v];
        // + 0.0f: minus zero is the same place and must hash the same.
        const Place at{g.px + 0.0f, g.py + 0.0f, g.pz + 0.0f, g.nw};
        place[v] = places.emplace(at, uint32_t(places.size())).first->second;
        uint64_t key = 0;
        std::memcpy(&key, &g.nx, sizeof(key));  // normal, bone or glow, colour
        look[v] = looks.emplace(key, uint32_t(looks.size())).first->second;
    }
    std::vector<uint32_t> shared = ShareFlatCorners(indices, place, look);
    if (shared.empty()) return false;
    std::vector<uint32_t> order(verts.size(), 0xffffffffu);
    std::vector<GpuVertex> kept;
    for (uint32_t& index : shared) {
        if (order[index] == 0xffffffffu) {
            order[index] = uint32_t(kept.size());
            kept.push_back(verts[index]);
        }
        index = order[index];
    }
    verts = std::move(kept);
    indices = std::move(shared);
    return true;
}

uint8_t Channel(float v) { return uint8_t(Clamp01(v) * 255.0f + 0.5f); }
int8_t Snorm(float v) { return int8_t(std::lround(Clamp(v, -1.0f, 1.0f) * 127.0f)); }

}  // namespace

PreparedGeometry PrepareGeometry(const MeshData& data) {
    PreparedGeometry out;
    std::vector<uint32_t> indices = ValidTriangleCorners(data);
    // Make every triangle counter-clockwise about its own normal, whatever order the
    // art kit wrote it in, so one front-face rule culls every mesh's back faces.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex& a = data.vertices[indices[t]];
        Vec3 e1 = data.vertices[indices[t + 1]].position - a.position;
        Vec3 e2 = data.vertices[indices[t + 2]].position - a.position;
        if (Dot(Cross(e1, e2), a.normal) < 0) std::swap(indices[t + 1], indices[t + 2]);
    }
    const bool onBones = std::any_of(data.vertices.begin(), data.vertices.end(), [](const Vertex& v) { return v.bone > 0; });
    out.facing = SortByFacing(data, indices, onBones);
    if (indices.empty()) return out;
    // Flat-shaded meshes come with three vertices a triangle; corners that match
    // exactly (a quad's shared edge, a cap's centre) are merged so the vertex
    // stage runs once for them.
    std::vector<GpuVertex> verts;
    verts.reserve(data.vertices.size());
    std::unordered_map<GpuVertex, uint32_t, GpuVertexHash> seen;
    seen.reserve(data.vertices.size());
    std::vector<uint32_t> remap(data.vertices.size(), 0xffffffffu);
    bool glows = false;
    for (uint32_t& index : indices) {
        if (remap[index] == 0xffffffffu) {
            const Vertex& v = data.vertices[index];
            Vec3 n = v.normal.Normalized();
            const int8_t w = v.bone > 0 ? int8_t(std::min<int>(v.bone, 127)) : int8_t(-(v.glow >> 1));
            if (w < 0) glows = true;
            GpuVertex g{v.position.x, v.position.y, v.position.z, Snorm(n.x), Snorm(n.y), Snorm(n.z), w,
                        Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
            auto [it, added] = seen.emplace(g, uint32_t(verts.size()));
            if (added) verts.push_back(g);
            remap[index] = it->second;
        }
        index = remap[index];
    }
    // Glowing corners are lit apart (the highlight follows the eye), so they keep their own.
    if (!glows) out.flat = ShareCorners(verts, indices);
    out.vertices = std::move(verts);
    out.indices = std::move(indices);
    return out;
}

PreparedPiece PreparePiece(const MeshData& mesh) {
    PreparedPiece piece;
    piece.boundsMin = mesh.boundsMin;
    piece.boundsMax = mesh.boundsMax;
    piece.diagonal = (mesh.boundsMax - mesh.boundsMin).Length();
    piece.detail = PrepareGeometry(mesh);
    if (!piece.detail.indices.empty()) piece.coarse = PrepareGeometry(BuildClusteredLod(mesh));
    return piece;
}

std::vector<PreparedPiece> PrepareMesh(const MeshData& mesh, const std::function<void()>& release) {
    std::vector<PreparedPiece> prepared;
    std::vector<MeshData> split = SplitIntoPieces(mesh);
    if (split.empty()) {
        prepared.push_back(PreparePiece(mesh));
        if (release) release();
        return prepared;
    }
    // The pieces hold every triangle, so the whole copy can go before they are prepared, and
    // each piece's own once it is.
    if (release) release();
    prepared.reserve(split.size());
    for (MeshData& piece : split) {
        prepared.push_back(PreparePiece(piece));
        piece = MeshData{};
    }
    return prepared;
}

struct ScenePreparation::State {
    std::mutex guard;
    const MeshLibrary* library = nullptr;
    std::unordered_map<MeshId, std::vector<PreparedPiece>> meshes;
};

ScenePreparation::ScenePreparation() : state_(std::make_unique<State>()) {}
ScenePreparation::~ScenePreparation() = default;

void ScenePreparation::Prepare(const MeshLibrary& library, const std::vector<MeshId>& ids) {
    std::unordered_map<MeshId, std::vector<PreparedPiece>> meshes;
    for (MeshId id : ids)
        if (id < library.Count() && !meshes.count(id)) meshes.emplace(id, PrepareMesh(library.Get(id)));
    std::lock_guard lock(state_->guard);
    state_->library = &library;
    state_->meshes = std::move(meshes);
}

bool ScenePreparation::Take(const MeshLibrary& library, MeshId id, std::vector<PreparedPiece>& pieces) {
    std::lock_guard lock(state_->guard);
    if (state_->library != &library) return false;
    auto it = state_->meshes.find(id);
    if (it == state_->meshes.end()) return false;
    pieces = std::move(it->second);
    state_->meshes.erase(it);
    return true;
}

}  // namespace sb
