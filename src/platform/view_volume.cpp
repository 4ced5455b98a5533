#include "platform/view_volume.h"

#include <cmath>

namespace sb {

Mat4 CameraViewMatrix(const CameraView& camera) {
    Mat4 rotation = Mat4::TRS({}, camera.rotation.Normalized().Conjugate(), {1, 1, 1});
    Mat4 flipZ;
    flipZ.m[10] = -1;
    return flipZ * rotation * Mat4::Translation(-camera.position);
}

Mat4 CameraProjection(const CameraView& camera, float aspect) {
    if (camera.orthographic)
        return Mat4::Orthographic(camera.orthographicSize, aspect, camera.nearClip, camera.farClip);
    return Mat4::Perspective(camera.fieldOfView, aspect, camera.nearClip, camera.farClip);
}

bool IsMirrored(const Mat4& m) {
    Vec3 c0{m.m[0], m.m[1], m.m[2]}, c1{m.m[4], m.m[5], m.m[6]}, c2{m.m[8], m.m[9], m.m[10]};
    return Dot(c0, Cross(c1, c2)) < 0;
}

Mat4 Inverse(const Mat4& mat) {
    const float* m = mat.m;
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    Mat4 r;
    if (std::fabs(det) < 1e-30f) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Frustum FrustumFromViewProjection(const Mat4& vp) {
    auto row = [&](int i, float out[4]) {
        for (int c = 0; c < 4; ++c) out[c] = vp.at(i, c);
    };
    float r0[4], r1[4], r2[4], r3[4];
    row(0, r0);
    row(1, r1);
    row(2, r2);
    row(3, r3);
    Frustum f;
    auto set = [&](int index, const float* a, float sign) {
        Vec3 n{r3[0] + sign * a[0], r3[1] + sign * a[1], r3[2] + sign * a[2]};
        float d = r3[3] + sign * a[3];
        float len = n.Length();
        if (len > 0) { n = n / len; d /= len; }
        f.planes[index] = {n, d};
    };
    set(0, r0, 1);
    set(1, r0, -1);
    set(2, r1, 1);
    set(3, r1, -1);
    set(4, r2, 1);
    set(5, r2, -1);
    return f;
}

WorldBox TransformBox(const Mat4& w, Vec3 lo, Vec3 hi) {
    Vec3 c = (lo + hi) * 0.5f;
    Vec3 e = (hi - lo) * 0.5f;
    WorldBox box;
    box.centre = w.TransformPoint(c);
    for (int row = 0; row < 3; ++row)
        box.extents[row] = std::fabs(w.at(row, 0)) * e.x + std::fabs(w.at(row, 1)) * e.y + std::fabs(w.at(row, 2)) * e.z;
    return box;
}

bool Intersects(const Frustum& frustum, const WorldBox& box) {
    for (const Plane& p : frustum.planes) {
        float reach = std::fabs(p.normal.x) * box.extents.x + std::fabs(p.normal.y) * box.extents.y +
                      std::fabs(p.normal.z) * box.extents.z;
        if (p.Distance(box.centre) < -reach) return false;
    }
    return true;
}

CullVolume MakeCullVolume(const CameraView& camera, const Mat4& viewProj) {
    CullVolume v;
    v.frustum = FrustumFromViewProjection(viewProj);
    v.eye = camera.position;
    v.forward = (camera.rotation.Normalized() * Vec3::Forward()).Normalized();
    v.camera = camera;
    return v;
}

CullVolume MakeCullVolume(const CameraView& camera, float aspect) {
    return MakeCullVolume(camera, CameraProjection(camera, aspect) * CameraViewMatrix(camera));
}

bool IsItemVisible(const CullVolume& volume, const DrawItem& item, const MeshData& mesh) {
    if (item.tint.a <= 0) return false;
    return IsVisible(volume, TransformBox(item.world, mesh.boundsMin, mesh.boundsMax), item.layer, nullptr);
}

bool IsVisible(const CullVolume& volume, const WorldBox& box, int layer, float* depth) {
    float centreDepth = Dot(volume.forward, box.centre - volume.eye);
    if (depth) *depth = centreDepth;
    if (!Intersects(volume.frustum, box)) return false;
    float limit = 0;
    if (layer >= 0 && layer < kLayerCount) limit = volume.camera.layerCullDistances[size_t(layer)];
    if (limit <= 0) return true;
    Vec3 f = volume.forward;
    float nearest = centreDepth - (std::fabs(f.x) * box.extents.x + std::fabs(f.y) * box.extents.y +
                                   std::fabs(f.z) * box.extents.z);
    return nearest <= limit;
}

}  // namespace sb
