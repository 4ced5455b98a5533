#include "platform/gl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_map>

#include "platform/gl/facing_runs.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/mesh_preparation.h"
#include "platform/view_volume.h"

namespace sb {

using namespace gl;

namespace {

constexpr int kInstanceFloats = 16;  // three rows of the world matrix, tint
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
// Attributes 0 to 2 hold the vertex itself, so the instance data takes 3 to 6, four floats each.
constexpr GLuint kFirstInstanceAttrib = 3;
constexpr GLuint kInstanceAttribs = 4;

constexpr uint64_t kTranslucentBit = 1ull << 63;
constexpr uint64_t kMirroredBit = 1ull << 62;
// A skinned item is a group of its own: its item index sits above the mesh id.
constexpr uint64_t kSkinnedBit = 1ull << 61;
constexpr int kGroupItemShift = 32;
// Drawn by the program that lights each corner apart (glowing meshes).
constexpr uint64_t kSmoothBit = 1ull << 60;

// An item whose bounds' diagonal spans this many pixels or fewer is drawn with its coarse
// mesh: what faces the camera is a few dozen pixels then, the grid's cells a handful
// each, so the outline and colours still read.
constexpr float kLodScreenPixels = 96;
// How far (in the item's own units) the eye must be behind a run of faces to leave it out:
// well above rounding, well below anything seen edge-on.
constexpr float kFacingMargin = 0.01f;

// The largest stretch the world matrix gives any axis.
float MaxScale(const Mat4& m) {
    // Compares squared column lengths and takes a single root at the end: a column of (0, 3, 4)
    // gives 25, so a scale of 5.
    float s = 0;
    for (int col = 0; col < 3; ++col)
        s = std::max(s, Vec3{m.at(0, col), m.at(1, col), m.at(2, col)}.LengthSquared());
    return std::sqrt(s);
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Fog by depth along the view: fog(p) = dot(plane, (p, 1)), 0 at fogStart, 1 at fogEnd.
void SetFog(GLint location, const CameraView& camera, const Environment& env) {
    // With fogStart 20 and fogEnd 120 the span is 100. For a camera at the origin the plane is
    // forward / 100 with w = -0.2, so a point 70 ahead gets 0.7 - 0.2 = 0.5.
    float span = env.fogEnd - env.fogStart;
    if (span <= 1e-4f) {  // no fog range: no fog
        // This plane gives -1 at every point, below the 0 where fog starts, and it avoids dividing
        // by a span near zero.
        glUniform4f(location, 0, 0, 0, -1);
        return;
    }
    Vec3 f = (camera.rotation.Normalized() * Vec3::Forward()) / span;
    glUniform4f(location, f.x, f.y, f.z, -Dot(f, camera.position) - env.fogStart / span);
}

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }
void SetColor(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (GpuMesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vertexBuffer) glDeleteBuffers(1, &m.vertexBuffer);
        if (m.indexBuffer) glDeleteBuffers(1, &m.indexBuffer);
    }
    for (auto& [key, joined] : joined_) glDeleteBuffers(1, &joined.buffer);
    if (shadowVao_) glDeleteVertexArrays(1, &shadowVao_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    for (const MeshProgram& m : meshPrograms_)
        if (m.program) glDeleteProgram(m.program);
    for (GLuint p : {skyProgram_, shadowProgram_})
        if (p) glDeleteProgram(p);
}

// Stops at the first program that fails to build and returns false. Programs built before it stay
// in the members, and the destructor deletes them.
bool SceneRenderer::Init(GlslDialect dialect, std::string& error, std::shared_ptr<ScenePreparation> prepared) {
    prepared_ = std::move(prepared);
    auto u = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
    // The order is flat, smooth, skinned flat, skinned smooth. DrawMeshes computes an index into
    // it, adding 1 for smooth, so the two must change together.
    const ShaderProgramKind kinds[kMeshVariants] = {ShaderProgramKind::Mesh, ShaderProgramKind::MeshSmooth,
                                                    ShaderProgramKind::MeshSkinned,
                                                    ShaderProgramKind::MeshSkinnedSmooth};
    for (int v = 0; v < kMeshVariants; ++v) {
        const GLuint p = BuildProgram(kinds[v], dialect, error);
        if (!p) return false;
        // The values fill MeshProgram by position, so they must follow the order of its fields. A
        // uniform that a program doesn't use gets location -1, which glUniform calls ignore.
        meshPrograms_[v] = {p,
                            u(p, "u_viewProj"),
                            u(p, "u_toSun"),
                            u(p, "u_sunColor"),
                            u(p, "u_skyAmbient"),
                            u(p, "u_groundAmbient"),
                            u(p, "u_fogColor"),
                            u(p, "u_fogPlane"),
                            u(p, "u_bones"),
                            u(p, "u_eye")};
    }
    skyProgram_ = BuildProgram(ShaderProgramKind::Sky, dialect, error);
    if (!skyProgram_) return false;
    shadowProgram_ = BuildProgram(ShaderProgramKind::Shadow, dialect, error);
    if (!shadowProgram_) return false;

    skyInverseViewProj_ = u(skyProgram_, "u_inverseViewProj");
    skyEye_ = u(skyProgram_, "u_eye");
    skyTop_ = u(skyProgram_, "u_skyTop");
    skyHorizon_ = u(skyProgram_, "u_skyHorizon");
    skyScreenGradient_ = u(skyProgram_, "u_screenGradient");
    shadowViewProj_ = u(shadowProgram_, "u_viewProj");
    shadowFog_ = u(shadowProgram_, "u_fogPlane");

    // The sky draw reads no vertex attributes, but a core profile still wants a vertex array
    // bound.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &shadowVao_);
    // Which attributes are enabled is remembered by the vertex array, so this is done once;
    // DrawShadows sets the pointers after each upload.
    glBindVertexArray(shadowVao_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);
    return true;
}

// Uploads one mesh as its pieces, each with its coarse level, into one pair of buffers: the
// detailed levels first, in piece order, so neighbouring pieces in view are one run of
// indices. Returns its triangle count. What the loading thread prepared is taken; the rest
// is prepared here.
size_t SceneRenderer::Upload(const MeshLibrary& library, MeshId id) {
    const size_t triangles = CornerCount(library.Get(id)) / 3;
    std::vector<PreparedPiece> prepared;
    if (prepared_ && prepared_->Take(library, id, prepared)) {
        if (releaseUploaded_) library.ReleaseGeometry(id);
    } else {
        std::function<void()> release;
        if (releaseUploaded_) release = [&library, id] { library.ReleaseGeometry(id); };
        prepared = PrepareMesh(library.Get(id), release);
    }
    GpuMesh& mesh = meshes_[id];
    mesh.uploaded = true;
    mesh.firstPiece = uint32_t(pieces_.size());
    mesh.pieceCount = uint32_t(prepared.size());
    pieces_.resize(pieces_.size() + prepared.size());
    size_t vertexTotal = 0, indexTotal = 0;
    for (const PreparedPiece& p : prepared)
        for (const PreparedGeometry* g : {&p.detail, &p.coarse}) {
            vertexTotal += g->vertices.size();
            indexTotal += g->indices.size();
        }
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(vertexTotal);
    indices.reserve(indexTotal);
    for (int coarse = 0; coarse < 2; ++coarse)
        for (size_t k = 0; k < prepared.size(); ++k) {
            const PreparedPiece& from = prepared[k];
            GpuPiece& to = pieces_[mesh.firstPiece + k];
            to.boundsMin = from.boundsMin;
            to.boundsMax = from.boundsMax;
            to.diagonal = from.diagonal;
            const PreparedGeometry& g = coarse ? from.coarse : from.detail;
            GpuLevel& level = coarse ? to.coarse : to.detail;
            level.firstIndex = uint32_t(indices.size());
            level.indexCount = uint32_t(g.indices.size());
            level.vertexCount = uint32_t(g.vertices.size());
            level.flat = g.flat;
            level.facing = g.facing;
            const uint32_t base = uint32_t(vertices.size());
            for (uint32_t i : g.indices) indices.push_back(base + i);
            vertices.insert(vertices.end(), g.vertices.begin(), g.vertices.end());
        }
    prepared.clear();
    if (indices.empty()) return triangles;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    // Most meshes' indices fit in half the room.
    mesh.indexType = IndexTypeFor(vertices.size());
    if (mesh.indexType == GL_UNSIGNED_SHORT) {
        std::vector<uint16_t> narrow(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(narrow.size() * sizeof(uint16_t)), narrow.data(),
                     GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), Offset(offsetof(GpuVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, sizeof(GpuVertex), Offset(offsetof(GpuVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), Offset(offsetof(GpuVertex, r)));
    for (GLuint a = kFirstInstanceAttrib; a < kFirstInstanceAttrib + kInstanceAttribs; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return triangles;
}

// The meshes this frame draws are uploaded before it is drawn, the rest a share a frame, so
// the first frame waits only for what it shows.
void SceneRenderer::UploadNewMeshes(const MeshLibrary& library, const RenderFrame& frame) {
    // It grows but doesn't shrink, so meshes uploaded earlier keep their ranges.
    if (meshes_.size() < library.Count()) meshes_.resize(library.Count());
    // This comes before culling, so a mesh is uploaded even if its items turn out to be out of
    // view.
    for (const DrawItem& item : frame.items)
        if (item.mesh < meshes_.size() && !meshes_[item.mesh].uploaded) Upload(library, item.mesh);
    // Nothing ahead on the very first frame: it is the one the player waits for.
    if (!drawnBefore_) {
        drawnBefore_ = true;
        return;
    }
    // A soft limit, tested before each mesh: at 11000 triangles a mesh of 5000 is still uploaded,
    // ending at 16000. nextUpload_ carries over, so the next frame goes on where this one stopped.
    constexpr size_t kAheadTrianglesPerFrame = 12000;
    size_t ahead = 0;
    for (; nextUpload_ < meshes_.size() && ahead < kAheadTrianglesPerFrame; ++nextUpload_)
        if (!meshes_[nextUpload_].uploaded) ahead += Upload(library, MeshId(nextUpload_));
}

void SceneRenderer::CollectVisible(const RenderFrame& frame, const Mat4& viewProj, int height,
                                   RenderStats& stats) {
    CullVolume volume = MakeCullVolume(frame.camera, viewProj);
    // Depth over world size past which an item spans at most kLodScreenPixels; an
    // orthographic view draws far things as large as near ones, so it never swaps.
    const float fovTan = std::tan(frame.camera.fieldOfView * 0.5f * kDegToRad);
    const float coarseRatio = frame.camera.orthographic || fovTan <= 0
                                  ? std::numeric_limits<float>::infinity()
                                  : float(height) * 0.5f / fovTan / kLodScreenPixels;
    parts_.clear();
    for (uint32_t i = 0; i < frame.items.size(); ++i) {
        const DrawItem& item = frame.items[i];
        if (item.mesh >= meshes_.size() || item.tint.a <= 0) continue;
        const bool skinned = item.boneCount > 0;
        if (skinned && (item.boneCount > uint32_t(kMaxSkinBones) || item.firstBone + item.boneCount > frame.bones.size()))
            continue;
        const GpuMesh& mesh = meshes_[item.mesh];
        const float scale = MaxScale(item.world);
        // The eye in the item's own space, where the pieces' facing runs are measured; an
        // orthographic view sees faces by its direction, not from a point, so it keeps all.
        const bool byEye = !frame.camera.orthographic && !skinned;
        const Vec3 eye = byEye ? Inverse(item.world).TransformPoint(frame.camera.position) : Vec3{};
        uint64_t batch = item.mesh;
        if (IsMirrored(item.world)) batch |= kMirroredBit;
        if (item.tint.a < 0.999f) batch |= kTranslucentBit;
        if (skinned) batch |= kSkinnedBit | (uint64_t(i) << kGroupItemShift);
        for (uint32_t p = mesh.firstPiece; p < mesh.firstPiece + mesh.pieceCount; ++p) {
            const GpuPiece& piece = pieces_[p];
            if (piece.detail.indexCount == 0) continue;
            float depth = 0;
            if (!IsVisible(volume, TransformBox(item.world, piece.boundsMin, piece.boundsMax), item.layer, &depth)) {
                ++stats.culled;
                continue;
            }
            const bool coarse =
                !skinned && piece.coarse.indexCount > 0 && depth > coarseRatio * piece.diagonal * scale;
            const GpuLevel& level = coarse ? piece.coarse : piece.detail;
            const CornerRange corners =
                byEye ? FacingRange(level.facing, eye, kFacingMargin) : CornerRange{0, level.indexCount};
            if (corners.first >= corners.end) continue;  // only faces turned away
            parts_.push_back({batch | (level.flat ? 0 : kSmoothBit), i, p * 2 + (coarse ? 1 : 0), level.vertexCount,
                              depth, IndexRun{level.firstIndex + corners.first, corners.end - corners.first}});
        }
    }
    batches_ = GatherBatches(parts_, [](uint64_t key) { return (key & kTranslucentBit) != 0; });
    firstTranslucent_ = batches_.size();
    for (size_t k = 0; k < batches_.size(); ++k)
        if (batches_[k].key & kTranslucentBit) {
            firstTranslucent_ = k;
            break;
        }
    instanceData_.clear();
    for (const Batch& b : batches_)
        for (uint32_t i : b.items) {
            const DrawItem& item = frame.items[i];
            for (int row = 0; row < 3; ++row)
                for (int col = 0; col < 4; ++col) instanceData_.push_back(item.world.at(row, col));
            instanceData_.insert(instanceData_.end(), {item.tint.r, item.tint.g, item.tint.b, item.tint.a});
        }
    instanceBuffer_ = instances_.Upload(instanceData_.data(), instanceData_.size() * sizeof(float));
}

// The indices a batch draws: straight from the mesh's buffer when they are one run there,
// else from the batch's own copy of its runs, remade only when they change.
GLuint SceneRenderer::IndicesFor(const Batch& batch, const GpuMesh& mesh, size_t& offsetBytes, uint32_t& count) {
    const size_t indexBytes = mesh.indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    if (batch.runs.size() == 1) {
        offsetBytes = batch.runs[0].first * indexBytes;
        count = batch.runs[0].count;
        return mesh.indexBuffer;
    }
    JoinedIndices& joined = joined_[batch.key ^ batch.shown];
    joined.lastFrame = frameCount_;
    offsetBytes = 0;
    if (joined.buffer && joined.runs == batch.runs) {
        count = joined.count;
        return joined.buffer;
    }
    if (!joined.buffer) {
        glGenBuffers(1, &joined.buffer);
        // Bound as indices first: WebGL copies only between buffers of indices.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, joined.buffer);
    }
    joined.runs = batch.runs;
    joined.count = 0;
    for (const IndexRun& r : batch.runs) joined.count += r.count;
    glBindBuffer(GL_COPY_READ_BUFFER, mesh.indexBuffer);
    glBindBuffer(GL_COPY_WRITE_BUFFER, joined.buffer);
    glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(joined.count * indexBytes), nullptr, GL_DYNAMIC_DRAW);
    size_t at = 0;
    for (const IndexRun& r : batch.runs) {
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, GLintptr(r.first * indexBytes), GLintptr(at),
                            GLsizeiptr(r.count * indexBytes));
        at += r.count * indexBytes;
    }
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    count = joined.count;
    return joined.buffer;
}

// Uniform values belong to a program and glUniform acts on the one in use, so each mesh variant
// needs this call every frame.
void SceneRenderer::SetMeshUniforms(const MeshProgram& p, const RenderFrame& frame, const Mat4& viewProj) {
    const Environment& env = frame.environment;
    glUseProgram(p.program);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, viewProj.m);
    Vec3 toSun = (-env.sunDirection).Normalized();
    glUniform3f(p.toSun, toSun.x, toSun.y, toSun.z);
    SetColor(p.sunColor, env.sunColor);
    // Light from above is the colour halfway between the top of the sky and the horizon.
    Vec3 sky = Lerp(Rgb(env.skyTop), Rgb(env.skyHorizon), 0.5f);
    glUniform3f(p.skyAmbient, sky.x, sky.y, sky.z);
    SetColor(p.groundAmbient, env.groundAmbient);
    // Fog fades to the horizon colour, the same one Draw clears to.
    SetColor(p.fogColor, env.skyHorizon);
    SetFog(p.fog, frame.camera, env);
    if (p.eye >= 0) glUniform3f(p.eye, frame.camera.position.x, frame.camera.position.y, frame.camera.position.z);
}

void SceneRenderer::DrawMeshes(const RenderFrame& frame, const Mat4& viewProj, bool translucentPass,
                               RenderStats& stats) {
    size_t begin = translucentPass ? firstTranslucent_ : 0;
    size_t end = translucentPass ? batches_.size() : firstTranslucent_;
    if (begin >= end) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (translucentPass) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    for (int v = kMeshVariants - 1; v >= 0; --v) SetMeshUniforms(meshPrograms_[v], frame, viewProj);
    int current = kFlat;  // the last one set up above
    size_t firstInstance = 0;
    for (size_t k = 0; k < begin; ++k) firstInstance += batches_[k].items.size();
    for (size_t k = begin; k < end; ++k) {
        const Batch& batch = batches_[k];
        const GpuMesh& mesh = meshes_[size_t(batch.key & 0xffffffffu)];
        const bool skinned = batch.key & kSkinnedBit;
        const int variant = (skinned ? kSkinnedFlat : kFlat) + (batch.key & kSmoothBit ? 1 : 0);
        if (variant != current) {
            glUseProgram(meshPrograms_[variant].program);
            current = variant;
        }
        if (skinned) {
            const DrawItem& item = frame.items[batch.items.front()];
            glUniformMatrix4fv(meshPrograms_[variant].bones, GLsizei(item.boneCount), GL_FALSE,
                               frame.bones[item.firstBone].m);
        }
        // The view matrix mirrors z, so triangles counter-clockwise about their normal
        // come out clockwise on screen; a mirrored item turns them back again.
        glFrontFace(batch.key & kMirroredBit ? GL_CCW : GL_CW);
        size_t offsetBytes = 0;
        uint32_t drawn = 0;
        const GLuint indices = IndicesFor(batch, mesh, offsetBytes, drawn);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const size_t base = firstInstance * size_t(kInstanceStride);
        for (GLuint c = 0; c < kInstanceAttribs; ++c)
            glVertexAttribPointer(kFirstInstanceAttrib + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                                  Offset(base + c * 4 * sizeof(float)));
        const GLsizei count = GLsizei(batch.items.size());
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(drawn), mesh.indexType, Offset(offsetBytes), count);
        ++stats.drawCalls;
        ++stats.meshDrawCalls;
        stats.instances += count;
        stats.triangles += int64_t(drawn / 3) * count;
        stats.vertices += batch.vertices * count;
        firstInstance += batch.items.size();
        trianglesInSlice_ += int64_t(drawn / 3) * count;
        if (trianglesPerSlice_ > 0 && trianglesInSlice_ >= trianglesPerSlice_) {
            glFlush();
            trianglesInSlice_ = 0;
            ++stats.slices;
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// Builds one flat square of two triangles per shadow and draws them all in a single call. It runs
// after the opaque meshes, whose depth decides where a shadow shows.
void SceneRenderer::DrawShadows(const RenderFrame& frame, const Mat4& viewProj, RenderStats& stats) {
    if (frame.shadows.empty()) return;
    shadowData_.clear();
    for (const BlobShadow& s : frame.shadows) {
        if (s.radius <= 0 || s.alpha <= 0) continue;
        // Lifted a little and pulled toward the camera in depth so the ground never wins.
        float y = s.position.y + 0.02f;
        const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // Each vertex is a position, then its place in the square from -1 to 1, then the
            // alpha. Radius 2 at (10, 0, 5) with corner (1, -1) gives position (12, 0.02, 3).
            float v[6] = {s.position.x + c[0] * s.radius, y, s.position.z + c[1] * s.radius, c[0], c[1],
                          Clamp01(s.alpha)};
            shadowData_.insert(shadowData_.end(), v, v + 6);
        }
    }
    // Every shadow may have been skipped for its radius or alpha.
    if (shadowData_.empty()) return;
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, viewProj.m);
    SetFog(shadowFog_, frame.camera, frame.environment);
    glBindVertexArray(shadowVao_);
    shadowVertices_.Upload(shadowData_.data(), shadowData_.size() * sizeof(float));
    // Set after the upload, since the pointers refer to the buffer bound when they are made.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), Offset(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), Offset(3 * sizeof(float)));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Without depth writes, overlapping shadows blend instead of cutting each other off.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    GLsizei vertices = GLsizei(shadowData_.size() / 6);
    glDrawArrays(GL_TRIANGLES, 0, vertices);
    ++stats.drawCalls;
    stats.triangles += vertices / 3;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
}

// Covers what the opaque meshes left open with three vertices and no vertex buffer. Coming after
// them, it spares shading sky that would be hidden.
void SceneRenderer::DrawSky(const RenderFrame& frame, const Mat4& viewProj, RenderStats& stats) {
    glUseProgram(skyProgram_);
    Mat4 inverse = Inverse(viewProj);
    glUniformMatrix4fv(skyInverseViewProj_, 1, GL_FALSE, inverse.m);
    const Vec3 eye = frame.camera.position;
    glUniform3f(skyEye_, eye.x, eye.y, eye.z);
    SetColor(skyTop_, frame.environment.skyTop);
    SetColor(skyHorizon_, frame.environment.skyHorizon);
    // The rays of an orthographic view are parallel, so their direction can't vary the colour
    // across the picture; this flag tells the shader which kind of view it has.
    glUniform1f(skyScreenGradient_, frame.camera.orthographic ? 1.0f : 0.0f);
    glEnable(GL_DEPTH_TEST);
    // Lets through a depth equal to the cleared value of 1, which GL_LESS would refuse.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::Draw(const RenderFrame& frame, const MeshLibrary& meshes, int width, int height,
                         RenderStats& stats) {
    UploadNewMeshes(meshes, frame);
    // Joined indices of a stretch of track long passed are let go.
    ++frameCount_;
    constexpr uint64_t kJoinedFrames = 120;
    std::erase_if(joined_, [&](auto& entry) {
        if (frameCount_ - entry.second.lastFrame <= kJoinedFrames) return false;
        glDeleteBuffers(1, &entry.second.buffer);
        return true;
    });
    trianglesInSlice_ = 0;
    glViewport(0, 0, width, height);
    const Color& h = frame.environment.skyHorizon;
    glClearColor(h.r, h.g, h.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    Mat4 viewProj = CameraProjection(frame.camera, aspect) * CameraViewMatrix(frame.camera);
    CollectVisible(frame, viewProj, height, stats);
    DrawMeshes(frame, viewProj, false, stats);
    DrawShadows(frame, viewProj, stats);
    DrawSky(frame, viewProj, stats);
    DrawMeshes(frame, viewProj, true, stats);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace sb
