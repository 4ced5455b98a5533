// Camera matrices and culling volumes, without GL.
#include "platform/frame_visibility.h"
#include "platform/view_volume.h"
#include <gtest/gtest.h>

#include <cmath>

namespace sb::test {
namespace {

// Where a world point lands in normalised device coordinates.
Vec3 Project(const CameraView& cam, Vec3 p, float aspect = 0.5625f) {
    return (CameraProjection(cam, aspect) * CameraViewMatrix(cam)).TransformPoint(p);
}

TEST(CameraMatrices, ForwardIsIntoTheScreenAndRightIsRight) {
    CameraView cam;
    cam.position = {1, 2, 3};
    cam.rotation = Quat::Euler(0, 30, 0);
    Vec3 forward = cam.rotation * Vec3::Forward(), right = cam.rotation * Vec3::Right(), up = cam.rotation * Vec3::Up();
    Vec3 ahead = Project(cam, cam.position + forward * 10);
    EXPECT_NEAR(ahead.x, 0, 1e-5f);
    EXPECT_NEAR(ahead.y, 0, 1e-5f);
    EXPECT_GT(ahead.z, -1);
    EXPECT_LT(ahead.z, 1);
    EXPECT_GT(Project(cam, cam.position + forward * 10 + right).x, 0.05f);
    EXPECT_GT(Project(cam, cam.position + forward * 10 + up).y, 0.05f);
    EXPECT_GT(Project(cam, cam.position + forward * 50).z, ahead.z) << "farther is deeper";
}

TEST(CameraMatrices, NearAndFarPlanesMapToTheDepthRange) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        CameraView cam;
        cam.orthographic = ortho;
        cam.nearClip = 0.5f;
        cam.farClip = 200;
        EXPECT_NEAR(Project(cam, {0, 0, 0.5f}).z, -1, 1e-4f);
        EXPECT_NEAR(Project(cam, {0, 0, 200}).z, 1, 1e-3f);
    }
}

TEST(CameraMatrices, InverseUndoesTheViewProjection) {
    CameraView cam;
    cam.position = {3, 4, -5};
    cam.rotation = Quat::Euler(12, -40, 5);
    Mat4 vp = CameraProjection(cam, 0.5625f) * CameraViewMatrix(cam);
    Mat4 id = Inverse(vp) * vp;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], Mat4::Identity().m[i], 1e-4f) << i;
    Mat4 singular;
    singular.m[0] = 0;
    EXPECT_EQ(Inverse(singular).m[0], 1) << "a singular matrix falls back to identity";
}

TEST(Culling, RotatedAndScaledBoxesGetWorldBounds) {
    Mat4 w = Mat4::TRS({10, 0, 0}, Quat::Euler(0, 90, 0), {2, 1, 1});
    WorldBox box = TransformBox(w, {-1, -1, -3}, {1, 1, 3});
    EXPECT_NEAR(box.centre.x, 10, 1e-5f);
    EXPECT_NEAR(box.extents.x, 3, 1e-4f);  // local z turned onto x
    EXPECT_NEAR(box.extents.z, 2, 1e-4f);  // scaled local x turned onto z
    EXPECT_NEAR(box.extents.y, 1, 1e-4f);
}

TEST(Culling, TurnedCameraSeesWhatItFaces) {
    CameraView cam;
    cam.rotation = Quat::Euler(0, 90, 0);  // now looking along +x
    Mat4 vp = CameraProjection(cam, 1) * CameraViewMatrix(cam);
    CullVolume v = MakeCullVolume(cam, vp);
    float depth = 0;
    EXPECT_TRUE(IsVisible(v, {{20, 0, 0}, {1, 1, 1}}, 0, &depth));
    EXPECT_NEAR(depth, 20, 1e-4f);
    EXPECT_FALSE(IsVisible(v, {{0, 0, 20}, {1, 1, 1}}, 0, nullptr));
    EXPECT_FALSE(IsVisible(v, {{-20, 0, 0}, {1, 1, 1}}, 0, nullptr));
    // Out-of-range layers use the far clip.
    EXPECT_TRUE(IsVisible(v, {{20, 0, 0}, {1, 1, 1}}, 99, nullptr));
    EXPECT_TRUE(IsVisible(v, {{20, 0, 0}, {1, 1, 1}}, -1, nullptr));
}

// A frame as a headless run measures it: the same volume the window's renderer culls by.
TEST(FrameVisibility, CountsWhatTheCameraSeesAndTheDrawsItTakes) {
    MeshLibrary meshes;
    MeshData box;
    box.name = "box";
    box.boundsMin = {-0.5f, -0.5f, -0.5f};
    box.boundsMax = {0.5f, 0.5f, 0.5f};
    const MeshId id = meshes.Add(box);
    RenderFrame frame;
    frame.camera.farClip = 50;
    frame.camera.layerCullDistances[9] = 10;
    auto item = [&](Vec3 at, Vec3 scale = {1, 1, 1}, float alpha = 1, int layer = 0) {
        DrawItem i;
        i.mesh = id;
        i.world = Mat4::TRS(at, Quat::Identity(), scale);
        i.tint.a = alpha;
        i.layer = layer;
        frame.items.push_back(i);
    };
    item({0, 0, 5});                       // ahead: drawn
    item({1, 0, 8});                       // ahead, same mesh: the same draw
    item({0, 0, 6}, {-1, 1, 1});           // mirrored: a draw of its own
    item({0, 0, -5});                      // behind the eye
    item({0, 0, 60});                      // past the far clip
    item({0, 0, 20}, {1, 1, 1}, 1, 9);     // past its layer's distance
    item({0, 0, 5}, {1, 1, 1}, 0);         // fully transparent
    DrawItem unknown;
    unknown.mesh = id + 1;                 // not in the library: neither
    frame.items.push_back(unknown);

    const FrameVisibility seen = MeasureVisibility(frame, meshes, 0.5625f);
    EXPECT_EQ(seen.meshesDrawn, 3);
    EXPECT_EQ(seen.meshesCulled, 4);
    EXPECT_EQ(seen.drawCalls, 2);
}

TEST(FrameVisibility, AFarClipOfThreeUnitsLeavesTheTrackAheadOut) {
    MeshLibrary meshes;
    MeshData rail;
    rail.boundsMin = {-0.1f, 0, 0};
    rail.boundsMax = {0.1f, 0.2f, 10};
    const MeshId id = meshes.Add(rail);
    RenderFrame frame;
    for (float z = 5; z < 100; z += 10) {
        DrawItem i;
        i.mesh = id;
        i.world = Mat4::Translation({0, -1, z});
        frame.items.push_back(i);
    }
    frame.camera.farClip = 1000;
    EXPECT_EQ(MeasureVisibility(frame, meshes, 0.5625f).meshesDrawn, 10);
    frame.camera.farClip = 3;
    EXPECT_EQ(MeasureVisibility(frame, meshes, 0.5625f).meshesDrawn, 0);
}

}  // namespace
}  // namespace sb::test
