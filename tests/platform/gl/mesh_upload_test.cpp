// When meshes reach the GPU: what a frame draws before it is drawn, the rest a share a
// frame after the first, and the library's copies freed once uploaded when the window
// is the library's only renderer.
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

constexpr Color kRed{0.9f, 0.1f, 0.1f}, kBlue{0.1f, 0.2f, 0.9f};

// A flat grid of `cells` x `cells` quads facing the camera: many triangles in one mesh.
MeshData Grid(int cells, Color color, const std::string& name) {
    MeshData m;
    m.name = name;
    const float step = 4.0f / float(cells);
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            const float x0 = -2 + step * float(x), y0 = -2 + step * float(y);
            const Vec3 a{x0, y0, 0}, b{x0 + step, y0, 0}, c{x0 + step, y0 + step, 0}, d{x0, y0 + step, 0};
            for (Vec3 p : {a, b, c, a, c, d}) m.vertices.push_back({p, {0, 0, -1}, color});
        }
    ComputeBounds(m);
    return m;
}

struct UploadFixture : ::testing::Test {
    void SetUp() override {
        DesktopOptions options;
        options.releaseUploadedMeshes = true;
        backend = OpenBackend(options);
        ASSERT_NE(backend, nullptr);
        frame.environment = ClearAir();
        frame.camera.position = {0, 0, -6};
        frame.camera.fieldOfView = 60;
    }
    void Show(MeshId mesh) { frame.items = {{mesh, Mat4::Translation({0, 0, 0}), {1, 1, 1, 1}, 0}}; }
    Color Centre() {
        backend->Render(frame, meshes, sprites);
        Image img = Capture(*backend);
        backend->SwapAndPace();
        return img.ColorAt(img.width / 2, img.height / 2);
    }
    bool HasCopy(MeshId id) const { return !meshes.Get(id).vertices.empty(); }

    std::unique_ptr<DesktopBackend> backend;
    MeshLibrary meshes;
    SpriteLibrary sprites;
    RenderFrame frame;
};

TEST_F(UploadFixture, TheFirstFrameUploadsWhatItDrawsAndTheRestFollow) {
    const MeshId shown = meshes.Add(Grid(4, kRed, "shown"));
    std::vector<MeshId> later;
    for (int i = 0; i < 6; ++i) later.push_back(meshes.Add(Grid(60, kBlue, "later" + std::to_string(i))));
    const Vec3 boundsMax = meshes.Get(later[0]).boundsMax;

    Show(shown);
    EXPECT_LT(ColorDistance(Centre(), kRed), 0.35f) << "drawn on its first frame";
    EXPECT_FALSE(HasCopy(shown)) << "its copy is freed once it is on the GPU";
    for (MeshId id : later) EXPECT_TRUE(HasCopy(id)) << "nothing ahead on the first frame";

    // 6 x 7,200 triangles: more than one frame's share, all of it within a few frames.
    Centre();
    int waiting = 0;
    for (MeshId id : later) waiting += HasCopy(id);
    EXPECT_GT(waiting, 0) << "the rest is spread over frames";
    for (int i = 0; i < 6; ++i) Centre();
    for (MeshId id : later) EXPECT_FALSE(HasCopy(id));

    // Names and bounds stay for the game; the uploaded mesh draws without its copy.
    EXPECT_EQ(meshes.Find("later0"), later[0]);
    EXPECT_EQ(meshes.Get(later[0]).boundsMax, boundsMax);
    Show(later[0]);
    EXPECT_LT(ColorDistance(Centre(), kBlue), 0.35f);
}

TEST_F(UploadFixture, AMeshAddedLaterIsDrawnOnTheFrameThatNamesIt) {
    Show(meshes.Add(Grid(2, kRed, "first")));
    Centre();
    const MeshId added = meshes.Add(Grid(2, kBlue, "added"));
    Show(added);
    EXPECT_LT(ColorDistance(Centre(), kBlue), 0.35f);
}

TEST(SharedUpload, AWindowThatSharesItsLibraryKeepsTheCopies) {
    MeshLibrary& meshes = Shared().meshes;
    const MeshId id = meshes.Add(Grid(2, kRed, "kept"));
    RenderFrame frame;
    frame.environment = ClearAir();
    frame.camera.position = {0, 0, -6};
    frame.items = {{id, Mat4::Translation({0, 0, 0}), {1, 1, 1, 1}, 0}};
    Shared().backend->Render(frame, meshes, Shared().sprites);
    Shared().backend->SwapAndPace();
    EXPECT_FALSE(meshes.Get(id).vertices.empty());
}

}  // namespace
}  // namespace sb::test
