#pragma once
// The camera's matrices and the volume it sees, for culling items before they reach GL.
#include "platform/math.h"
#include "platform/mesh.h"
#include "platform/render_frame.h"

namespace sb {

// View matrix for an engine camera (+x right, +y up, looking along its +z) into GL's
// view space (looking along -z). Only z is mirrored: that keeps +x on the right.
Mat4 CameraViewMatrix(const CameraView& camera);
Mat4 CameraProjection(const CameraView& camera, float aspect);
// A matrix that turns space inside out: its triangles wind the other way.
bool IsMirrored(const Mat4& m);
// General inverse; returns identity for a singular matrix.
Mat4 Inverse(const Mat4& m);

struct Plane {
    Vec3 normal;  // points into the volume
    float offset = 0;
    float Distance(Vec3 p) const { return Dot(normal, p) + offset; }
};

struct Frustum {
    Plane planes[6];  // left, right, bottom, top, near, far
};

Frustum FrustumFromViewProjection(const Mat4& viewProj);

// World-space box around a local box moved by `world` (may be larger than the tight one).
struct WorldBox {
    Vec3 centre;
    Vec3 extents;  // half size
};
WorldBox TransformBox(const Mat4& world, Vec3 localMin, Vec3 localMax);
bool Intersects(const Frustum& frustum, const WorldBox& box);

// Everything per frame that decides whether an item is drawn.
struct CullVolume {
    Frustum frustum;
    Vec3 eye;
    Vec3 forward;
    CameraView camera;
};
CullVolume MakeCullVolume(const CameraView& camera, const Mat4& viewProj);
// The same, for a screen of width / height `aspect`.
CullVolume MakeCullVolume(const CameraView& camera, float aspect);
// Whether the box is inside the frustum and within its layer's cull distance (measured
// along the view direction to the box's nearest point). `depth` gets the centre's depth.
bool IsVisible(const CullVolume& volume, const WorldBox& box, int layer, float* depth);
// An item of a frame, whole: its mesh's box through its world matrix, by the rules above;
// a fully transparent tint is never drawn.
bool IsItemVisible(const CullVolume& volume, const DrawItem& item, const MeshData& mesh);

}  // namespace sb
