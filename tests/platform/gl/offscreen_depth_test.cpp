// The window is made without a depth buffer: every frame draws into an offscreen target with
// its own, at any sample count, and meshes of every size keep all their triangles.
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

struct TargetCase {
    const char* name;
    EdgeSmoothing smoothing;
    int samples;
};

class OffscreenDepth : public ::testing::TestWithParam<TargetCase> {};

// Opaque items go front to back, so without a depth buffer the far box, drawn last, would
// cover the near one.
TEST_P(OffscreenDepth, ANearBoxHidesAFarOneWhateverTheTarget) {
    DesktopOptions options;
    options.width = 160;
    options.height = 160;
    options.smoothing = GetParam().smoothing;
    options.multisamples = GetParam().samples;
    auto backend = OpenBackend(options);
    ASSERT_NE(backend, nullptr);
    MeshLibrary meshes;
    SpriteLibrary sprites;
    const MeshId nearBox = meshes.Add(BoxMesh({1, 1, 1}, Color{0, 1, 0}, "near"));
    const MeshId farBox = meshes.Add(BoxMesh({6, 6, 1}, Color{1, 0, 0}, "far"));
    RenderFrame frame;
    frame.environment = ClearAir();
    frame.camera.fieldOfView = 60;
    frame.items.push_back({farBox, Mat4::TRS({0, 0, 12}, {}, {1, 1, 1}), {1, 1, 1, 1}, 0});
    frame.items.push_back({nearBox, Mat4::TRS({0, 0, 5}, {}, {1, 1, 1}), {1, 1, 1, 1}, 0});
    backend->Render(frame, meshes, sprites);
    Image img = Capture(*backend);
    const Color centre = img.ColorAt(80, 80);
    EXPECT_GT(centre.g, 0.4f) << "the near box is hidden";
    EXPECT_LT(centre.r, 0.2f);
    const Color beside = img.ColorAt(80 + 30, 80);
    EXPECT_GT(beside.r, 0.4f) << "the far box is missing around the near one";
    EXPECT_LT(beside.g, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Targets, OffscreenDepth,
                         ::testing::Values(TargetCase{"NoSamples", EdgeSmoothing::Multisample, 0},
                                           TargetCase{"OneSample", EdgeSmoothing::Multisample, 1},
                                           TargetCase{"FourSamples", EdgeSmoothing::Multisample, 4},
                                           TargetCase{"EdgeFilter", EdgeSmoothing::Filter, 4},
                                           TargetCase{"Automatic", EdgeSmoothing::Automatic, 4},
                                           TargetCase{"HardEdges", EdgeSmoothing::None, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A flat board of small quads in two colours, checkered so no corner merges with its
// neighbour's: `cells` a side, facing the camera at z = 0.
MeshData Board(int cells, float size) {
    MeshData m;
    m.name = "board";
    const float step = size / float(cells);
    const Vec3 toward{0, 0, -1};
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            const Color c = (x + y) % 2 ? Color{1, 0, 0} : Color{0, 1, 0};
            const float x0 = -size / 2 + float(x) * step, y0 = -size / 2 + float(y) * step;
            const Vec3 a{x0, y0, 0}, b{x0 + step, y0, 0}, d{x0, y0 + step, 0}, e{x0 + step, y0 + step, 0};
            for (Vec3 p : {a, e, b, a, d, e}) m.vertices.push_back({p, toward, c, 0, 0});
        }
    ComputeBounds(m);
    return m;
}

// Small meshes take narrow indices, big ones wide: either way the whole board shows, with no
// hole where a wrapped index would have moved a triangle.
TEST(OffscreenDepthMeshes, SmallAndBigMeshesShowEveryTriangle) {
    struct Case {
        int cells;  // 20 a side stays far below the narrow limit, 200 a side far above it
    };
    for (Case c : {Case{20}, Case{200}}) {
        SCOPED_TRACE(c.cells);
        DesktopOptions options;
        options.width = 160;
        options.height = 160;
        options.smoothing = EdgeSmoothing::None;
        auto backend = OpenBackend(options);
        ASSERT_NE(backend, nullptr);
        MeshLibrary meshes;
        SpriteLibrary sprites;
        const MeshId board = meshes.Add(Board(c.cells, 8));
        RenderFrame frame;
        frame.environment = ClearAir();
        frame.camera.fieldOfView = 60;
        frame.items.push_back({board, Mat4::TRS({0, 0, 6}, {}, {1, 1, 1}), {1, 1, 1, 1}, 0});
        backend->Render(frame, meshes, sprites);
        Image img = Capture(*backend);
        int holes = 0;
        for (int y = 50; y < 110; ++y)
            for (int x = 50; x < 110; ++x) {
                const Color p = img.ColorAt(x, y);
                if (std::max(p.r, p.g) < 0.4f || p.b > 0.2f) ++holes;  // sky, or nothing of the board
            }
        EXPECT_EQ(holes, 0);
    }
}

}  // namespace
}  // namespace sb::test
