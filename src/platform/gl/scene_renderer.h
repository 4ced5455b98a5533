#pragma once
// Draws the 3D part of a RenderFrame: instanced meshes, blob shadows and the sky.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render_frame.h"
#include "platform/gl/draw_batches.h"
#include "platform/gl/facing_runs.h"
#include "platform/gl/mesh_preparation.h"
#include "platform/gl/render_stats.h"
#include "platform/gl/gl_api.h"
#include "platform/gl/shaders.h"
#include "platform/gl/stream_buffer.h"

namespace sb {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // What `prepared` holds (meshes made ready on the loading thread) is uploaded as it is.
    bool Init(GlslDialect dialect, std::string& error, std::shared_ptr<ScenePreparation> prepared = nullptr);
    // Lets the renderer empty the library's vertex copies once it has uploaded them (for a
    // library that no other renderer draws).
    void SetReleaseUploadedMeshes(bool release) { releaseUploaded_ = release; }
    // A software rasteriser's threads start shading only once draws are handed over, so its
    // frame goes in slices of about this many triangles: the first slice is shaded while the
    // rest are still being set up. 0 hands the frame over whole, as a GPU wants.
    void SetTrianglesPerSlice(int64_t triangles) { trianglesPerSlice_ = triangles; }
    // Every mesh of the library seen last frame is on the GPU.
    bool UploadedAll() const { return nextUpload_ >= meshes_.size(); }
    void Draw(const RenderFrame& frame, const MeshLibrary& meshes, int width, int height, RenderStats& stats);

private:
    // One level of one piece: its stretch of the mesh's index buffer.
    struct GpuLevel {
        uint32_t firstIndex = 0, indexCount = 0;  // indexCount 0 when it has no valid triangle
        uint32_t vertexCount = 0;
        bool flat = false;  // each triangle lit by its last corner, the others shared between faces
        FacingRuns facing;  // corner offsets from firstIndex
    };
    // A mesh, or one piece of a big one: what the frustum and the detail rule judge.
    struct GpuPiece {
        GpuLevel detail;
        GpuLevel coarse;  // for far away; indexCount 0 when the mesh has none
        Vec3 boundsMin, boundsMax;
        float diagonal = 0;
    };
    // Every piece of a mesh, both levels, in one vertex and one index buffer.
    struct GpuMesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        GLenum indexType = GL_UNSIGNED_SHORT;
        uint32_t firstPiece = 0, pieceCount = 0;  // in pieces_
        bool uploaded = false;
    };
    // The index runs of a draw that spans several pieces, copied together on the GPU; kept
    // while the runs stay the same, as they do for most frames of a steady run.
    struct JoinedIndices {
        GLuint buffer = 0;
        std::vector<IndexRun> runs;
        uint32_t count = 0;
        uint64_t lastFrame = 0;
    };
    // The mesh programs: flat or lit per corner (glowing meshes), each also for skinned items.
    enum MeshVariant { kFlat, kSmooth, kSkinnedFlat, kSkinnedSmooth, kMeshVariants };
    struct MeshProgram {
        GLuint program = 0;
        GLint viewProj = -1, toSun = -1, sunColor = -1, skyAmbient = -1, groundAmbient = -1, fogColor = -1,
              fog = -1, bones = -1, eye = -1;
    };

    static GLenum IndexTypeFor(size_t vertices) { return vertices <= 0x10000u ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT; }
    GLuint IndicesFor(const Batch& batch, const GpuMesh& mesh, size_t& offsetBytes, uint32_t& count);
    void UploadNewMeshes(const MeshLibrary& meshes, const RenderFrame& frame);
    size_t Upload(const MeshLibrary& meshes, MeshId id);
    void SetMeshUniforms(const MeshProgram& p, const RenderFrame& frame, const Mat4& viewProj);
    void DrawMeshes(const RenderFrame& frame, const Mat4& viewProj, bool translucentPass, RenderStats& stats);
    void DrawShadows(const RenderFrame& frame, const Mat4& viewProj, RenderStats& stats);
    void DrawSky(const RenderFrame& frame, const Mat4& viewProj, RenderStats& stats);
    void CollectVisible(const RenderFrame& frame, const Mat4& viewProj, int height, RenderStats& stats);

    std::vector<GpuMesh> meshes_;  // by MeshId
    std::vector<GpuPiece> pieces_;
    size_t nextUpload_ = 0;  // the meshes no frame has drawn yet go up a few a frame, in id order
    bool releaseUploaded_ = false;
    std::shared_ptr<ScenePreparation> prepared_;
    bool drawnBefore_ = false;
    MeshProgram meshPrograms_[kMeshVariants];
    GLuint skyProgram_ = 0, shadowProgram_ = 0;
    GLuint shadowVao_ = 0, emptyVao_ = 0;
    GLuint instanceBuffer_ = 0;  // this frame's, from instances_
    StreamBuffer instances_, shadowVertices_;
    GLint skyInverseViewProj_ = -1, skyEye_ = -1, skyTop_ = -1, skyHorizon_ = -1, skyScreenGradient_ = -1;
    GLint shadowViewProj_ = -1, shadowFog_ = -1;

    std::vector<BatchPart> parts_;
    std::vector<Batch> batches_;
    std::unordered_map<uint64_t, JoinedIndices> joined_;  // by batch key and what it shows
    uint64_t frameCount_ = 0;
    std::vector<float> instanceData_;
    std::vector<float> shadowData_;
    size_t firstTranslucent_ = 0;  // in batches_
    int64_t trianglesPerSlice_ = 0;
    int64_t trianglesInSlice_ = 0;
};

}  // namespace sb
