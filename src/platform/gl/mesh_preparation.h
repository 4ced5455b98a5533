#pragma once
// A mesh made ready for the GPU without touching GL, so any thread can do it: cut into
// pieces, each with its far level of detail, its triangles turned one way and sorted by the
// way they face, its vertices packed and shared where faces allow. The scene renderer then
// only uploads; the window's loading thread prepares what the first frame draws.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/mesh.h"
#include "platform/gl/facing_runs.h"

namespace sb {

// 20 bytes: the vertex stage is what a software renderer spends most of a frame on.
struct GpuVertex {
    float px, py, pz;
    int8_t nx, ny, nz, nw;  // w: the bone of a skinned vertex, or minus the glow of a plain one
    uint8_t r, g, b, a;
    bool operator==(const GpuVertex&) const = default;
};
static_assert(sizeof(GpuVertex) == 20);

// One level of one piece; no indices when it has no valid triangle.
struct PreparedGeometry {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    FacingRuns facing;
    bool flat = false;  // each triangle lit by its last corner, the others shared between faces
};

struct PreparedPiece {
    PreparedGeometry detail;
    PreparedGeometry coarse;  // for far away; empty when the piece has none
    Vec3 boundsMin, boundsMax;
    float diagonal = 0;
};

PreparedGeometry PrepareGeometry(const MeshData& mesh);
PreparedPiece PreparePiece(const MeshData& mesh);
// Cuts `mesh` into pieces (SplitIntoPieces; one piece when it stays whole) and prepares each.
// `release`, when given, is called as soon as the pieces no longer need `mesh`, before most of
// the work, so a big mesh never sits in memory twice over.
std::vector<PreparedPiece> PrepareMesh(const MeshData& mesh, const std::function<void()>& release = nullptr);

// Meshes prepared ahead for the renderer that will draw them; each is taken once.
class ScenePreparation {
public:
    ScenePreparation();
    ~ScenePreparation();
    ScenePreparation(const ScenePreparation&) = delete;
    ScenePreparation& operator=(const ScenePreparation&) = delete;

    // Prepares `ids` of `library` now, on the calling thread.
    void Prepare(const MeshLibrary& library, const std::vector<MeshId>& ids);
    // The pieces of `id` when they were prepared from `library`.
    bool Take(const MeshLibrary& library, MeshId id, std::vector<PreparedPiece>& pieces);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sb
