// Big meshes cut into pieces the frustum and the detail rule can judge one by one.
#include "platform/gl/mesh_pieces.h"

#include <map>
#include <tuple>

#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

// A strip of town: boxes every few metres along z on both sides, plus one long kerb.
MeshData Street(float length) {
    MeshData m;
    m.name = "street";
    for (float z = 1; z < length; z += 3)
        for (float x : {-9.0f, 9.0f}) {
            MeshData box = BoxMesh({2, 3, 2}, Color{0.3f + 0.01f * z, 0.5f, x > 0 ? 0.8f : 0.2f});
            uint32_t base = uint32_t(m.vertices.size());
            for (Vertex v : box.vertices) {
                v.position += Vec3{x, 1.5f, z};
                m.vertices.push_back(v);
            }
            for (uint32_t i : box.indices) m.indices.push_back(base + i);
        }
    MeshData kerb = BoxMesh({0.4f, 0.4f, length}, Color{0.8f, 0.8f, 0.8f});
    uint32_t base = uint32_t(m.vertices.size());
    for (Vertex v : kerb.vertices) {
        v.position += Vec3{5, 0.2f, length * 0.5f};
        m.vertices.push_back(v);
    }
    for (uint32_t i : kerb.indices) m.indices.push_back(base + i);
    ComputeBounds(m);
    return m;
}

using Corner = std::tuple<float, float, float, float, float, float>;  // position, colour
using Triangle = std::tuple<Corner, Corner, Corner>;

Corner Key(const Vertex& v) { return {v.position.x, v.position.y, v.position.z, v.color.r, v.color.g, v.color.b}; }

// Every triangle as its corners in order (rotated to start at the smallest, so the winding counts).
std::map<Triangle, int> Triangles(const MeshData& m) {
    std::map<Triangle, int> out;
    for (size_t t = 0; t + 2 < CornerCount(m); t += 3) {
        Corner a = Key(m.vertices[CornerVertex(m, t)]), b = Key(m.vertices[CornerVertex(m, t + 1)]),
               c = Key(m.vertices[CornerVertex(m, t + 2)]);
        if (b < a && b < c) std::tie(a, b, c) = std::make_tuple(b, c, a);
        else if (c < a && c < b) std::tie(a, b, c) = std::make_tuple(c, a, b);
        ++out[{a, b, c}];
    }
    return out;
}

bool Inside(Vec3 p, Vec3 lo, Vec3 hi) {
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// The same street with its corners written out one by one, as the mesh library keeps it.
MeshData WithoutIndices(const MeshData& m) {
    MeshData out;
    out.name = m.name;
    for (uint32_t i : m.indices) out.vertices.push_back(m.vertices[i]);
    ComputeBounds(out);
    return out;
}

TEST(MeshPieces, EveryTriangleLandsInExactlyOnePieceAsItWas) {
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "indexed" : "corners only");
        const MeshData street = indexed ? Street(80) : WithoutIndices(Street(80));
        std::vector<MeshData> pieces = SplitIntoPieces(street, 12);
        ASSERT_GT(pieces.size(), 10u);
        std::map<Triangle, int> together;
        for (const MeshData& piece : pieces) {
            // A mesh without indices gives pieces without: nothing to upload that only counts.
            EXPECT_EQ(piece.indices.empty(), !indexed);
            for (auto& [triangle, count] : Triangles(piece)) together[triangle] += count;
        }
        EXPECT_EQ(together, Triangles(street)) << "a gap or a copy between the pieces";
    }
}

TEST(MeshPieces, PiecesAreBoundedAndOnlyLongTrianglesSpanMore) {
    const float cell = 12;
    std::vector<MeshData> pieces = SplitIntoPieces(Street(80), cell);
    int spanning = 0;
    for (const MeshData& piece : pieces) {
        for (const Vertex& v : piece.vertices) EXPECT_TRUE(Inside(v.position, piece.boundsMin, piece.boundsMax));
        Vec3 extent = piece.boundsMax - piece.boundsMin;
        // A triangle no longer than a cell, centred in it, reaches at most half a cell out.
        if (std::max({extent.x, extent.y, extent.z}) > 2 * cell) ++spanning;
    }
    EXPECT_EQ(spanning, 1) << "the kerb's long faces belong together, apart from the houses";
}

TEST(MeshPieces, SmallAndSkinnedMeshesStayWhole) {
    EXPECT_TRUE(SplitIntoPieces(BoxMesh({3, 3, 3}, Color{1, 0, 0}), 12).empty());
    MeshData skinned = Street(80);
    skinned.vertices[0].bone = 2;
    EXPECT_TRUE(SplitIntoPieces(skinned, 12).empty());
    EXPECT_TRUE(SplitIntoPieces(MeshData{}, 12).empty());
}

TEST(MeshPieces, TheSameMeshAlwaysSplitsTheSameWay) {
    std::vector<MeshData> a = SplitIntoPieces(Street(80), 12), b = SplitIntoPieces(Street(80), 12);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(Triangles(a[i]), Triangles(b[i]));
}

// Through the GL path: a street running away from the camera along +z.
struct PiecesDrawFixture : ::testing::Test {
    void SetUp() override {
        backend = Shared().backend.get();
        ASSERT_NE(backend, nullptr);
        frame.environment = ClearAir();
        frame.camera.fieldOfView = 60;
        frame.camera.position = {0, 4, 0};
    }
    DesktopBackend* backend = nullptr;
    MeshLibrary& meshes = Shared().meshes;
    SpriteLibrary& sprites = Shared().sprites;
    RenderFrame frame;
};

// The pieces in view are also one draw, however many of them show.
TEST_F(PiecesDrawFixture, OnlyThePiecesInViewAreDrawnInOneDrawAndTheyShowTheWholeStreet) {
    MeshId street = meshes.Add(Street(80));
    // Half the street lies behind the camera: whole, it would be one item drawn in full.
    frame.items.push_back({street, Mat4::TRS({0, 0, -40}, {}, {1, 1, 1}), {1, 1, 1, 1}, 0});
    backend->Render(frame, meshes, sprites);
    const RenderStats& stats = backend->LastFrameStats();
    const int64_t all = int64_t(Street(80).indices.size() / 3);
    EXPECT_GT(stats.culled, 0);
    EXPECT_GT(stats.triangles, 0);
    EXPECT_LT(stats.triangles, all * 3 / 4) << "the pieces behind the camera were drawn";
    EXPECT_EQ(stats.meshDrawCalls, 1);
    EXPECT_EQ(stats.instances, 1);
    EXPECT_EQ(stats.drawCalls, 2);  // the street and the sky
    // Houses on both sides down the street: no piece that should show is missing.
    Image img = Capture(*backend);
    int left = 0, right = 0;
    for (int y = 0; y < img.height; y += 2)
        for (int x = 0; x < img.width; x += 2) {
            Color c = img.ColorAt(x, y);
            if (c.g > 0.3f && c.g < 0.7f && c.b > c.r + 0.3f) ++right;
            if (c.g > 0.3f && c.g < 0.7f && c.r > c.b + 0.05f && c.b < 0.3f) ++left;
        }
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
}

// Two copies of the street, one over the other, show the same pieces; a third one wholly
// ahead of the camera shows more, so it is drawn apart, and only with what it shows.
TEST_F(PiecesDrawFixture, CopiesShowingTheSamePiecesShareADraw) {
    MeshId street = meshes.Add(Street(80));
    for (float y : {0.0f, 0.5f}) frame.items.push_back({street, Mat4::TRS({0, y, -40}, {}, {1, 1, 1}), {1, 1, 1, 1}, 0});
    backend->Render(frame, meshes, sprites);
    const RenderStats pair = backend->LastFrameStats();
    EXPECT_EQ(pair.meshDrawCalls, 1);
    EXPECT_EQ(pair.instances, 2);

    frame.items.push_back({street, Mat4::TRS({0, 0, 10}, {}, {1, 1, 1}), {1, 1, 1, 1}, 0});
    backend->Render(frame, meshes, sprites);
    const RenderStats three = backend->LastFrameStats();
    EXPECT_EQ(three.meshDrawCalls, 2);
    EXPECT_EQ(three.instances, 3);
    const int64_t all = int64_t(Street(80).indices.size() / 3);
    EXPECT_LT(three.triangles - pair.triangles, all) << "the third copy drew pieces it does not show";
    EXPECT_GT(three.triangles, pair.triangles);
}

}  // namespace
}  // namespace sb::test
