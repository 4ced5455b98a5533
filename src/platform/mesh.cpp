#include "platform/mesh.h"

#include <algorithm>

namespace sb {

MeshId MeshLibrary::Add(MeshData mesh) {
    // Bounds a builder set on purpose (a skinned figure's posed extent) are kept.
    if (mesh.boundsMin == mesh.boundsMax) ComputeBounds(mesh);
    meshes_.push_back(std::move(mesh));
    return static_cast<MeshId>(meshes_.size() - 1);
}

MeshId MeshLibrary::Find(const std::string& name) const {
    for (size_t i = 0; i < meshes_.size(); ++i)
        if (meshes_[i].name == name) return static_cast<MeshId>(i);
    return kNoMesh;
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
