// Meshes made ready for the GPU on another thread: what is prepared, what is taken, and that
// the renderer draws a prepared mesh as it draws one it prepares itself.
#include "platform/gl/mesh_preparation.h"

#include <thread>

#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

// A long strip of boxes: far more than one piece's cell, so it is cut up.
MeshData Strip(int boxes) {
    MeshData strip;
    strip.name = "strip";
    for (int i = 0; i < boxes; ++i) {
        MeshData box = BoxMesh({1, 1, 1}, Color{0.8f, 0.3f, 0.2f});
        for (Vertex& v : box.vertices) v.position.z += float(i) * 3;
        strip.vertices.insert(strip.vertices.end(), box.vertices.begin(), box.vertices.end());
    }
    ComputeBounds(strip);
    return strip;
}

size_t DetailTriangles(const std::vector<PreparedPiece>& pieces) {
    size_t n = 0;
    for (const PreparedPiece& p : pieces) n += p.detail.indices.size() / 3;
    return n;
}

TEST(PrepareMesh, ReleasesTheMeshOnceAndKeepsEveryTriangle) {
    struct Case {
        const char* what;
        MeshData mesh;
        bool cut;
    };
    const Case cases[] = {{"one box stays whole", BoxMesh({1, 1, 1}, Color{1, 1, 1}), false},
                          {"a strip 60 m long is cut", Strip(20), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int released = 0;
        const std::vector<PreparedPiece> pieces = PrepareMesh(c.mesh, [&released] { ++released; });
        EXPECT_EQ(released, 1);
        EXPECT_EQ(pieces.size() > 1, c.cut);
        EXPECT_EQ(DetailTriangles(pieces), CornerCount(c.mesh) / 3);
        for (const PreparedPiece& p : pieces) {
            ASSERT_FALSE(p.detail.vertices.empty());
            for (uint32_t i : p.detail.indices) ASSERT_LT(i, p.detail.vertices.size());
        }
    }
}

TEST(ScenePreparation, TakesEachPreparedMeshOnceAndOnlyForItsLibrary) {
    MeshLibrary library, other;
    const MeshId box = library.Add(BoxMesh({1, 1, 1}, Color{1, 0, 0}, "a"));
    const MeshId strip = library.Add(Strip(10));
    const MeshId unasked = library.Add(BoxMesh({2, 2, 2}, Color{0, 1, 0}, "b"));
    other.Add(BoxMesh({1, 1, 1}, Color{1, 0, 0}, "a"));
    ScenePreparation prepared;
    // Asked twice, and one id no library has: each mesh once, the stranger skipped.
    std::thread([&] { prepared.Prepare(library, {box, strip, box, MeshId(999)}); }).join();
    std::vector<PreparedPiece> pieces;
    EXPECT_FALSE(prepared.Take(other, box, pieces)) << "made from another library";
    EXPECT_FALSE(prepared.Take(library, unasked, pieces)) << "never asked for";
    EXPECT_FALSE(prepared.Take(library, MeshId(999), pieces));
    ASSERT_TRUE(prepared.Take(library, strip, pieces));
    EXPECT_EQ(DetailTriangles(pieces), CornerCount(library.Get(strip)) / 3);
    ASSERT_TRUE(prepared.Take(library, box, pieces));
    EXPECT_EQ(DetailTriangles(pieces), CornerCount(library.Get(box)) / 3);
    EXPECT_FALSE(prepared.Take(library, box, pieces)) << "taken once";
}

// The window handed the preparation draws from it (and takes it), and the picture is the one
// a window that prepares the mesh itself draws.
TEST(ScenePreparation, APreparedMeshIsDrawnAsTheRendererWouldDrawItsOwn) {
    MeshLibrary meshes;
    SpriteLibrary sprites;
    const MeshId box = meshes.Add(BoxMesh({2, 1.5f, 3}, kSideColours, "prepared_box"));
    RenderFrame frame;
    frame.environment = ClearAir();
    frame.camera.fieldOfView = 60;
    frame.items.push_back({box, Mat4::TRS({0.5f, -0.5f, 8}, Quat::Euler(20, 35, 0), {1, 1, 1}), {1, 1, 1, 1}, 0});
    auto draw = [&](std::shared_ptr<ScenePreparation> prepared) {
        DesktopOptions options;
        options.width = options.height = 160;
        options.smoothing = EdgeSmoothing::None;
        options.preparedScene = std::move(prepared);
        auto backend = OpenBackend(options);
        EXPECT_NE(backend, nullptr);
        if (!backend) return Image{};
        backend->Render(frame, meshes, sprites);
        return Capture(*backend);
    };
    const Image own = draw(nullptr);
    auto prepared = std::make_shared<ScenePreparation>();
    prepared->Prepare(meshes, {box});
    const Image ahead = draw(prepared);
    ASSERT_EQ(own.rgba.size(), ahead.rgba.size());
    EXPECT_TRUE(own.rgba == ahead.rgba);
    std::vector<PreparedPiece> left;
    EXPECT_FALSE(prepared->Take(meshes, box, left)) << "the window took it";
    int boxPixels = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            if (ColorDistance(ahead.ColorAt(x, y), ahead.ColorAt(0, 0)) > 0.1f) ++boxPixels;
    EXPECT_GT(boxPixels, 500) << "the box is drawn";
}

}  // namespace
}  // namespace sb::test
