#include "platform/mesh.h"

#include <algorithm>

namespace sb {

namespace {

// Indices that only count 0, 1, 2, ... say nothing a renderer does not assume without them.
bool CountsUp(const std::vector<uint32_t>& indices, size_t vertexCount) {
    if (indices.size() != vertexCount) return false;
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] != i) return false;
    return true;
}

}  // namespace

std::vector<uint32_t> ValidTriangleCorners(const MeshData& m) {
    const size_t vertexCount = m.vertices.size(), cornerCount = CornerCount(m);
    std::vector<uint32_t> corners;
    corners.reserve(cornerCount - cornerCount % 3);
    for (size_t t = 0; t + 2 < cornerCount; t += 3) {
        const uint32_t a = CornerVertex(m, t), b = CornerVertex(m, t + 1), c = CornerVertex(m, t + 2);
        if (a < vertexCount && b < vertexCount && c < vertexCount) corners.insert(corners.end(), {a, b, c});
    }
    return corners;
}

namespace {

void Settle(MeshData& mesh) {
    // Bounds a builder set on purpose (a skinned figure's posed extent) are kept.
    if (mesh.boundsMin == mesh.boundsMax) ComputeBounds(mesh);
    // The library holds every mesh at once until a renderer takes them: no spare room.
    if (CountsUp(mesh.indices, mesh.vertices.size())) std::vector<uint32_t>().swap(mesh.indices);
    if (mesh.vertices.capacity() > mesh.vertices.size() + mesh.vertices.size() / 8) mesh.vertices.shrink_to_fit();
    if (mesh.indices.capacity() > mesh.indices.size() + mesh.indices.size() / 8) mesh.indices.shrink_to_fit();
}

}  // namespace

MeshLibrary::MeshLibrary() = default;
MeshLibrary::~MeshLibrary() = default;
MeshLibrary::MeshLibrary(MeshLibrary&&) noexcept = default;
MeshLibrary& MeshLibrary::operator=(MeshLibrary&&) noexcept = default;

MeshId MeshLibrary::Add(MeshData mesh) {
    Settle(mesh);
    names_.push_back(mesh.name);
    meshes_.push_back(std::move(mesh));
    deferred_.emplace_back();
    return static_cast<MeshId>(meshes_.size() - 1);
}

MeshId MeshLibrary::AddDeferred(std::string name, MeshMaker build, int argument) {
    MeshData placeholder;
    placeholder.name = name;
    names_.push_back(std::move(name));
    meshes_.push_back(std::move(placeholder));
    deferred_.push_back(std::make_unique<Deferred>());
    deferred_.back()->build = build;
    deferred_.back()->argument = argument;
    return static_cast<MeshId>(meshes_.size() - 1);
}

void MeshLibrary::Build(MeshId id) const {
    Deferred& d = *deferred_[id];
    std::call_once(d.once, [&] {
        MeshData mesh = d.build(d.argument);
        mesh.name = names_[id];
        Settle(mesh);
        meshes_[id] = std::move(mesh);
    });
}

MeshId MeshLibrary::Find(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<MeshId>(i);
    return kNoMesh;
}

MeshId MeshLibrary::AddOnce(const std::string& name, MeshData mesh) {
    if (MeshId id = Find(name); id != kNoMesh) return id;
    mesh.name = name;
    return Add(std::move(mesh));
}

void MeshLibrary::ReleaseGeometry(MeshId id) const {
    if (id >= meshes_.size()) return;
    std::vector<Vertex>().swap(meshes_[id].vertices);
    std::vector<uint32_t>().swap(meshes_[id].indices);
}

void ComputeBounds(MeshData& mesh) {
    if (mesh.vertices.empty()) { mesh.boundsMin = mesh.boundsMax = {}; return; }
    Vec3 lo = mesh.vertices[0].position, hi = lo;
    for (const Vertex& v : mesh.vertices)
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v.position[i]);
            hi[i] = std::max(hi[i], v.position[i]);
        }
    mesh.boundsMin = lo;
    mesh.boundsMax = hi;
}

}  // namespace sb
