// Instanced drawing, culling and the camera conventions, checked through the GL path.
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

struct DrawFixture : ::testing::Test {
    void SetUp() override {
        backend = Shared().backend.get();
        ASSERT_NE(backend, nullptr);
        frame.environment = ClearAir();
        frame.camera.position = {0, 0, 0};
        frame.camera.fieldOfView = 60;
    }
    const RenderStats& Draw() {
        backend->Render(frame, meshes, sprites);
        return backend->LastFrameStats();
    }
    void Add(MeshId mesh, Vec3 at, Vec3 scale = {1, 1, 1}, int layer = 0, Color tint = {1, 1, 1, 1}) {
        frame.items.push_back({mesh, Mat4::TRS(at, {}, scale), tint, layer});
    }

    DesktopBackend* backend = nullptr;
    MeshLibrary& meshes = Shared().meshes;
    SpriteLibrary& sprites = Shared().sprites;
    RenderFrame frame;
};

TEST_F(DrawFixture, ThreeHundredCopiesOfOneMeshAreOneDrawCall) {
    MeshId box = meshes.Add(BoxMesh({0.5f, 0.5f, 0.5f}, Color{0.9f, 0.6f, 0.1f}));
    for (int i = 0; i < 300; ++i) Add(box, {(float(i % 15) - 7.0f) * 0.7f, (float(i / 15) - 9.5f) * 0.7f, 20.0f});
    const RenderStats& stats = Draw();
    EXPECT_EQ(stats.meshDrawCalls, 1);
    EXPECT_EQ(stats.instances, 300);
    EXPECT_EQ(stats.triangles, 300 * 10);  // all but their far sides, which face away from the eye
    EXPECT_EQ(stats.drawCalls, 2);  // the boxes and the sky
    EXPECT_EQ(stats.culled, 0);
    Image img = Capture(*backend);
    int orange = 0;
    for (int y = 0; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4) {
            Color c = img.ColorAt(x, y);
            if (c.r > c.g && c.g > c.b + 0.1f) ++orange;
        }
    EXPECT_GT(orange, 1000) << "the instances were counted but not drawn";
}

TEST_F(DrawFixture, EachDistinctMeshIsItsOwnGroup) {
    MeshId a = meshes.Add(BoxMesh({1, 1, 1}, Color{1, 0, 0}, "a"));
    MeshId b = meshes.Add(BoxMesh({1, 2, 1}, Color{0, 1, 0}, "b"));
    for (int i = 0; i < 10; ++i) {
        Add(i % 2 ? a : b, {float(i) - 5, 0, 15});
    }
    Add(a, {0, 3, 15}, {-1, 1, 1});              // mirrored: flipped winding, its own draw
    Add(b, {0, -3, 15}, {1, 1, 1}, 0, {1, 1, 1, 0.5f});  // translucent: drawn after the opaque ones
    const RenderStats& stats = Draw();
    EXPECT_EQ(stats.meshDrawCalls, 4);
    EXPECT_EQ(stats.instances, 12);
}

struct CullCase {
    const char* name;
    Vec3 position;
    int layer;
    float layerDistance;  // for `layer`; 0 = the far clip
    float farClip;
    bool drawn;
};

class CullingTest : public DrawFixture, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CullingTest, ItemIsDrawnOnlyInsideTheViewAndItsDistance) {
    const CullCase& c = GetParam();
    MeshId box = meshes.Add(BoxMesh({2, 2, 2}, Color{1, 1, 1}));
    frame.camera.farClip = c.farClip;
    frame.camera.layerCullDistances[size_t(c.layer)] = c.layerDistance;
    Add(box, c.position, {1, 1, 1}, c.layer);
    const RenderStats& stats = Draw();
    EXPECT_EQ(stats.instances, c.drawn ? 1 : 0);
    EXPECT_EQ(stats.culled, c.drawn ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CullingTest,
    ::testing::Values(CullCase{"InFront", {0, 0, 10}, 0, 0, 1000, true},
                      CullCase{"Behind", {0, 0, -10}, 0, 0, 1000, false},
                      CullCase{"FarOffToTheSide", {40, 0, 10}, 0, 0, 1000, false},
                      CullCase{"StraddlingTheLeftEdge", {-3.8f, 0, 10}, 0, 0, 1000, true},
                      CullCase{"AboveTheView", {0, 12, 10}, 0, 0, 1000, false},
                      CullCase{"BeyondTheFarClip", {0, 0, 120}, 0, 0, 100, false},
                      CullCase{"ReachingIntoTheFarClip", {0, 0, 100.5f}, 0, 0, 100, true},
                      CullCase{"BeyondItsLayerDistance", {0, 0, 50}, 5, 30, 1000, false},
                      CullCase{"WithinItsLayerDistance", {0, 0, 25}, 5, 30, 1000, true},
                      CullCase{"OtherLayersKeepTheFarClip", {0, 0, 50}, 4, 0, 1000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawFixture, FacesTowardTheCameraAreTheOnesDrawn) {
    // -z face red (toward the camera), +z face blue (away); the rest grey.
    std::vector<Color> faces{{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f},
                             {0.5f, 0.5f, 0.5f}, {1, 0, 0},          {0, 0, 1}};
    MeshId box = meshes.Add(BoxMesh({4, 4, 4}, faces));
    for (float mirror : {1.0f, -1.0f}) {
        SCOPED_TRACE(mirror < 0 ? "mirrored in x" : "plain");
        frame.items.clear();
        Add(box, {0, 0, 10}, {mirror, 1, 1});
        Draw();
        Color c = Capture(*backend).ColorAt(270, 480);
        EXPECT_GT(c.r, 0.2f);
        EXPECT_LT(c.b, 0.05f) << "the far face shows: back faces are drawn instead of front faces";
    }
}

TEST_F(DrawFixture, PositiveXIsOnTheRightOfTheScreen) {
    MeshId box = meshes.Add(BoxMesh({2, 2, 2}, Color{1, 0, 0}));
    Add(box, {4, 0, 15});
    Draw();
    Image img = Capture(*backend);
    EXPECT_GT(img.ColorAt(490, 480).r - img.ColorAt(490, 480).b, 0.2f) << "no box right of centre";
    EXPECT_LT(ColorDistance(img.ColorAt(50, 480), img.ColorAt(270, 480)), 0.02f) << "something left of centre";
}

TEST_F(DrawFixture, OrthographicSizeDoesNotDependOnDistance) {
    MeshId box = meshes.Add(BoxMesh({2, 2, 2}, Color{1, 0, 0}));
    frame.camera.orthographic = true;
    frame.camera.orthographicSize = 5;  // 10 world units over 960 pixels
    Add(box, {0, 0, 0});
    auto redRows = [&](float cameraZ) {
        frame.camera.position = {0, 0, cameraZ};
        Draw();
        Image img = Capture(*backend);
        int rows = 0;
        for (int y = 0; y < img.height; ++y) rows += img.ColorAt(270, y).r > 0.3f && img.ColorAt(270, y).b < 0.1f;
        return rows;
    };
    EXPECT_NEAR(redRows(-10), 192, 3);
    EXPECT_NEAR(redRows(-60), 192, 3);
}

TEST_F(DrawFixture, TintMultipliesTheVertexColours) {
    MeshId box = meshes.Add(BoxMesh({4, 4, 4}, Color{1, 1, 1}));
    Add(box, {0, 0, 10}, {1, 1, 1}, 0, {0, 1, 0, 1});
    Draw();
    Color c = Capture(*backend).ColorAt(270, 480);
    EXPECT_GT(c.g, 0.2f);
    EXPECT_LT(c.r, 0.02f);
    EXPECT_LT(c.b, 0.02f);
}

TEST_F(DrawFixture, EmptyFrameDrawsOnlyTheSky) {
    const RenderStats& stats = Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.meshDrawCalls, 0);
    EXPECT_EQ(stats.instances, 0);
}

TEST_F(DrawFixture, UnknownAndEmptyMeshesAreSkipped) {
    MeshId empty = meshes.Add(MeshData{});
    frame.items.push_back({empty, Mat4::Translation({0, 0, 10}), {1, 1, 1, 1}, 0});
    frame.items.push_back({MeshId(77), Mat4::Translation({0, 0, 10}), {1, 1, 1, 1}, 0});
    frame.items.push_back({kNoMesh, Mat4::Translation({0, 0, 10}), {1, 1, 1, 1}, 0});
    const RenderStats& stats = Draw();
    EXPECT_EQ(stats.meshDrawCalls, 0);
}

}  // namespace
}  // namespace sb::test

namespace sb::test {
namespace {

// Two boxes in one mesh, the second tagged with bone 1.
MeshData TwoBoneMesh() {
    MeshData m = BoxMesh({2, 2, 2}, Color{1, 0, 0}, "two bones");
    MeshData second = BoxMesh({2, 2, 2}, Color{1, 0, 0});
    uint32_t base = uint32_t(m.vertices.size());
    for (Vertex v : second.vertices) {
        v.bone = 1;
        m.vertices.push_back(v);
    }
    for (uint32_t i : second.indices) m.indices.push_back(base + i);
    m.boundsMin = {-6, -2, -2};  // room for the bones' reach
    m.boundsMax = {6, 2, 2};
    return m;
}

TEST_F(DrawFixture, ASkinnedFigureIsOneDrawAndFollowsItsBones) {
    MeshId figure = meshes.Add(TwoBoneMesh());
    struct Case { float boneX; int litX; int darkX; };
    for (Case c : {Case{4, 490, 50}, Case{-4, 50, 490}}) {
        frame.items.clear();
        frame.bones = {Mat4::Identity(), Mat4::Translation({c.boneX, 0, 0})};
        DrawItem item{figure, Mat4::Translation({0, 0, 15}), {1, 1, 1, 1}, 0};
        item.firstBone = 0;
        item.boneCount = 2;
        frame.items.push_back(item);
        const RenderStats& stats = Draw();
        EXPECT_EQ(stats.meshDrawCalls, 1);
        Image img = Capture(*backend);
        EXPECT_GT(img.ColorAt(270, 480).r - img.ColorAt(270, 480).b, 0.2f) << "bone 0 stays at the centre";
        EXPECT_GT(img.ColorAt(c.litX, 480).r - img.ColorAt(c.litX, 480).b, 0.2f) << "bone 1 at x " << c.boneX;
        EXPECT_LT(img.ColorAt(c.darkX, 480).r - img.ColorAt(c.darkX, 480).b, 0.1f) << "nothing on the other side";
    }
}

}  // namespace
}  // namespace sb::test
