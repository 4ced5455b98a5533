#pragma once
// Mesh data as the art kit builds it and the renderer uploads it. Flat-shaded: every
// triangle has its own three vertices with the face normal and the part's colour.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sb {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    // For skinned meshes: the bone whose matrix moves this vertex (each vertex follows
    // one bone rigidly); 0 elsewhere.
    uint8_t bone = 0;
    // How much the part lights itself, 0..255: gold and lamps stay bright in shade and
    // shine through the haze. Plain meshes only; a skinned one keeps 0.
    uint8_t glow = 0;
};

struct MeshData {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Vec3 boundsMin, boundsMax;  // local-space box around every vertex
};

// A mesh whose indices would only count 0, 1, 2 … keeps none: its corners are its vertices.
inline size_t CornerCount(const MeshData& m) { return m.indices.empty() ? m.vertices.size() : m.indices.size(); }
inline uint32_t CornerVertex(const MeshData& m, size_t corner) {
    return m.indices.empty() ? uint32_t(corner) : m.indices[corner];
}
// The corners of every triangle whose three corners name real vertices, three a triangle.
std::vector<uint32_t> ValidTriangleCorners(const MeshData& m);

using MeshId = uint32_t;
constexpr MeshId kNoMesh = 0xffffffffu;

// Every mesh the game uses, by id. Meshes are added once at start-up and never change,
// so a renderer may upload each id once.
class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(MeshLibrary&&) noexcept;
    MeshLibrary& operator=(MeshLibrary&&) noexcept;

    MeshId Add(MeshData mesh);
    // A mesh built the first time it is asked for, from any thread: a run that draws nothing
    // builds only the few whose bounds it reads. It reads as Add(build()) would have made it.
    // A plain function and its argument rather than a closure: forty meshes stay light.
    using MeshMaker = MeshData (*)(int);
    MeshId AddDeferred(std::string name, MeshMaker build, int argument = 0);
    const MeshData& Get(MeshId id) const {
        if (id < deferred_.size() && deferred_[id]) Build(id);
        return meshes_[id];
    }
    MeshId Find(const std::string& name) const;  // kNoMesh when absent
    // Adds `mesh` under `name` unless a mesh of that name is there already (a scene reload
    // builds its objects again, never the meshes): either way, that name's mesh.
    MeshId AddOnce(const std::string& name, MeshData mesh);
    size_t Count() const { return meshes_.size(); }
    // Frees a mesh's vertices and indices once the only renderer that draws the library
    // has uploaded them: the game itself reads only names and bounds, which stay.
    void ReleaseGeometry(MeshId id) const;

private:
    struct Deferred {
        std::once_flag once;
        MeshMaker build = nullptr;
        int argument = 0;
    };
    void Build(MeshId id) const;

    // The geometry is a staging copy for the renderer, so releasing it is no change of
    // the library's meaning.
    mutable std::vector<MeshData> meshes_;
    std::vector<std::unique_ptr<Deferred>> deferred_;  // null: built when added
    std::vector<std::string> names_;  // apart, so a lookup by name never meets a build
};

void ComputeBounds(MeshData& mesh);

}  // namespace sb
