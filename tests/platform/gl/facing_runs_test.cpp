// Faces sorted by the way they face: the runs an eye sees from behind are left out of the
// draw, and nothing it could see ever is.
#include "platform/gl/facing_runs.h"

#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

// The box's corners, each triangle turned counter-clockwise about its normal as the
// renderer turns them before sorting.
std::vector<uint32_t> OrientedCorners(const MeshData& m) {
    std::vector<uint32_t> corners = m.indices;
    for (size_t t = 0; t < corners.size(); t += 3) {
        const Vertex& a = m.vertices[corners[t]];
        Vec3 n = Cross(m.vertices[corners[t + 1]].position - a.position, m.vertices[corners[t + 2]].position - a.position);
        if (Dot(n, a.normal) < 0) std::swap(corners[t + 1], corners[t + 2]);
    }
    return corners;
}

// A box with a sloped lid: six axis sides and a roof that faces no axis.
MeshData HouseMesh() {
    MeshData m = BoxMesh({4, 3, 6}, Color{0.8f, 0.7f, 0.5f}, "house");
    const Vec3 n = Vec3{1, 1, 0}.Normalized();
    const uint32_t base = uint32_t(m.vertices.size());
    for (Vec3 p : {Vec3{0, 2.5f, -3}, Vec3{2, 1.5f, -3}, Vec3{2, 1.5f, 3}, Vec3{0, 2.5f, 3}})
        m.vertices.push_back({p, n, Color{0.7f, 0.2f, 0.1f}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ComputeBounds(m);
    return m;
}

// Whether the eye sees a triangle's front: what the GL cull keeps.
bool Faces(const MeshData& m, const std::vector<uint32_t>& corners, size_t t, Vec3 eye) {
    const Vec3 a = m.vertices[corners[t]].position;
    const Vec3 n = Cross(m.vertices[corners[t + 1]].position - a, m.vertices[corners[t + 2]].position - a);
    return Dot(n, eye - a) > 0;
}

TEST(FacingRuns, NoTriangleTheEyeSeesIsLeftOutFromAnywhere) {
    const MeshData house = HouseMesh();
    std::vector<uint32_t> corners = OrientedCorners(house);
    const std::vector<uint32_t> before = corners;
    const FacingRuns runs = SortByFacing(house, corners, false);
    ASSERT_EQ(corners.size(), before.size());
    std::multiset<uint32_t> was(before.begin(), before.end()), is(corners.begin(), corners.end());
    EXPECT_EQ(was, is) << "the same corners, reordered";
    for (int f = 0; f < kFacings; ++f) EXPECT_LE(runs.start[f], runs.start[f + 1]);
    EXPECT_EQ(runs.start[kFacings], corners.size());
    EXPECT_EQ(runs.start[kFaceOther + 1] - runs.start[kFaceOther], 6u) << "the roof faces no axis";
    int leftOut = 0, seen = 0;
    for (float x = -9; x <= 9; x += 1.5f)
        for (float y = -6; y <= 6; y += 1.5f)
            for (float z = -12; z <= 12; z += 1.5f) {
                const Vec3 eye{x, y + 0.25f, z};
                const CornerRange range = FacingRange(runs, eye, 0.01f);
                ASSERT_LE(range.first, range.end);
                for (size_t t = 0; t < corners.size(); t += 3) {
                    const bool drawn = t >= range.first && t < range.end;
                    if (!drawn) ++leftOut;
                    if (Faces(house, corners, t, eye)) {
                        ++seen;
                        ASSERT_TRUE(drawn) << "triangle " << t / 3 << " seen from " << x << "," << y << "," << z;
                    }
                }
            }
    EXPECT_GT(seen, 0);
    EXPECT_GT(leftOut, seen / 2) << "most turned-away sides are left out";
}

struct EyeCase {
    const char* name;
    Vec3 eye;
    int sidesDrawn;  // of the box's six
};

class FacingRangeTest : public ::testing::TestWithParam<EyeCase> {};

// From where the running camera looks: ahead of the box and above it, beside it or level
// with it. One range leaves out every side it sees from behind; in line with the box, only
// its front and top face the eye.
TEST_P(FacingRangeTest, TheSidesSeenFromBehindAreLeftOut) {
    const MeshData box = BoxMesh({4, 3, 6}, Color{0.5f, 0.5f, 0.5f});
    std::vector<uint32_t> corners = OrientedCorners(box);
    const FacingRuns runs = SortByFacing(box, corners, false);
    const CornerRange range = FacingRange(runs, GetParam().eye, 0.01f);
    EXPECT_EQ(int(range.end - range.first), GetParam().sidesDrawn * 6);
}

INSTANTIATE_TEST_SUITE_P(Eyes, FacingRangeTest,
                         ::testing::Values(EyeCase{"left_of_it", {-8, 4, -20}, 3}, EyeCase{"right_of_it", {8, 4, -20}, 3},
                                           EyeCase{"in_line", {0, 4, -20}, 2},
                                           // On three sides' planes: those are kept, seen edge-on.
                                           EyeCase{"at_its_corner", {2, 1.5f, -3}, 3},
                                           EyeCase{"low_and_left", {-8, 0, -20}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FacingRuns, AMeshOnBonesKeepsEveryTriangleInTheRunAlwaysDrawn) {
    const MeshData box = BoxMesh({1, 1, 1}, Color{1, 1, 1});
    std::vector<uint32_t> corners = OrientedCorners(box);
    const FacingRuns runs = SortByFacing(box, corners, true);
    const CornerRange range = FacingRange(runs, {0, 0, -50}, 0.01f);
    EXPECT_EQ(range.first, 0u);
    EXPECT_EQ(range.end, corners.size());
}

// Boxes all around the eye, each side its own colour: the same picture as when every face
// is sent (the same boxes on an identity bone, which keeps all their faces in one run).
TEST(FacingRuns, LeavingOutTurnedAwaySidesLeavesThePictureAsItWas) {
    DesktopBackend* backend = Shared().backend.get();
    ASSERT_NE(backend, nullptr);
    MeshLibrary& meshes = Shared().meshes;
    MeshData plain = BoxMesh({2, 1.5f, 3}, kSideColours, "facing_boxes");
    MeshData onBone = plain;
    onBone.name = "facing_boxes_on_a_bone";
    for (Vertex& v : onBone.vertices) v.bone = 1;
    const MeshId a = meshes.Add(plain), b = meshes.Add(onBone);

    RenderFrame frame;
    frame.environment = ClearAir();
    frame.camera.fieldOfView = 70;
    frame.camera.position = {0.3f, 0.2f, 0};
    frame.camera.rotation = Quat::Euler(8, 5, 0);
    frame.bones = {Mat4::Identity(), Mat4::Identity()};
    auto draw = [&](MeshId mesh, bool skinned) {
        frame.items.clear();
        for (int i = 0; i < 24; ++i) {
            const Vec3 at{float(i % 6) * 2.6f - 6.5f, float(i / 6 % 2) * 3.0f - 1.5f + 0.3f * float(i % 3),
                          6 + float(i / 12) * 7 + float(i % 5)};
            const Vec3 scale{i % 7 == 3 ? -1.0f : 1.0f, 1, i % 4 == 1 ? 1.6f : 1.0f};  // some mirrored, some stretched
            DrawItem item{mesh, Mat4::TRS(at, Quat::Euler(0, float(i * 23 % 90) - 45, 0), scale), {1, 1, 1, 1}, 0};
            if (skinned) item.boneCount = 2;
            frame.items.push_back(item);
        }
        backend->Render(frame, meshes, Shared().sprites);
        return std::make_pair(Capture(*backend), backend->LastFrameStats().triangles);
    };
    const auto [sorted, sortedTriangles] = draw(a, false);
    const auto [whole, wholeTriangles] = draw(b, true);
    EXPECT_GT(wholeTriangles, 12 * 12) << "most boxes are in view";
    EXPECT_LT(sortedTriangles, wholeTriangles * 9 / 10) << "turned-away sides are left out";
    int apart = 0;
    for (int y = 0; y < sorted.height; ++y)
        for (int x = 0; x < sorted.width; ++x)
            if (ColorDistance(sorted.ColorAt(x, y), whole.ColorAt(x, y)) > 2.5f / 255) ++apart;
    EXPECT_LE(apart, sorted.width * sorted.height / 2000) << "pixels that differ";
}

}  // namespace
}  // namespace sb::test
