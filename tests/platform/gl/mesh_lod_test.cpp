// The coarse meshes far items are drawn with: how they are built, and when they are used.
#include "platform/gl/mesh_lod.h"

#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

// A flat-shaded box whose faces are each cut into n×n quads: dense, closed and convex.
MeshData DenseBox(Vec3 size, int n, const std::string& name) {
    MeshData m;
    m.name = name;
    Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (int f = 0; f < 6; ++f) {
        Vec3 normal = normals[f];
        Vec3 u = std::abs(normal.x) > 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
        Vec3 v = Cross(normal, u);
        Color c{0.2f + 0.1f * float(f), 0.9f - 0.1f * float(f), 0.5f};
        auto at = [&](int i, int j) {
            float a = float(i) / float(n) * 2 - 1, b = float(j) / float(n) * 2 - 1;
            return Scale(normal + u * a + v * b, h);
        };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                uint32_t base = uint32_t(m.vertices.size());
                for (Vec3 p : {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)})
                    m.vertices.push_back({p, normal, c});
                // Mixed winding, as the art kit may write it.
                if ((i + j) % 2) m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
                else m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
            }
    }
    ComputeBounds(m);
    return m;
}

// A closed cylinder along y with many segments, flat-shaded.
MeshData DenseCylinder(float radius, float height, int segments) {
    MeshData m;
    m.name = "cylinder";
    Color side{0.8f, 0.3f, 0.2f}, cap{0.2f, 0.3f, 0.8f};
    auto rim = [&](float a, float y) { return Vec3{std::cos(a) * radius, y, std::sin(a) * radius}; };
    for (int s = 0; s < segments; ++s) {
        float a0 = 2 * kPi * float(s) / float(segments), a1 = 2 * kPi * float(s + 1) / float(segments);
        Vec3 n = rim((a0 + a1) * 0.5f, 0).Normalized();
        uint32_t base = uint32_t(m.vertices.size());
        for (Vec3 p : {rim(a0, 0), rim(a1, 0), rim(a1, height), rim(a0, height)}) m.vertices.push_back({p, n, side});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        for (float y : {0.0f, height}) {
            Vec3 up{0, y > 0 ? 1.0f : -1.0f, 0};
            base = uint32_t(m.vertices.size());
            for (Vec3 p : {Vec3{0, y, 0}, rim(a0, y), rim(a1, y)}) m.vertices.push_back({p, up, cap});
            m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
        }
    }
    ComputeBounds(m);
    return m;
}

struct DenseCase {
    const char* name;
    MeshData mesh;
    Vec3 centre;  // inside the (convex) mesh: every face must point away from it
};

class LodBuilderTest : public ::testing::TestWithParam<DenseCase> {};

TEST_P(LodBuilderTest, ShrinksTrianglesButKeepsShapeFacingAndColours) {
    const MeshData& mesh = GetParam().mesh;
    MeshData lod = BuildClusteredLod(mesh);
    ASSERT_FALSE(lod.indices.empty());
    size_t before = mesh.indices.size() / 3, after = lod.indices.size() / 3;
    EXPECT_LE(after * 4, before) << before << " -> " << after;

    Vec3 extent = mesh.boundsMax - mesh.boundsMin;
    float cell = std::max({extent.x, extent.y, extent.z}) / float(kLodCellsOnLongestAxis);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lod.boundsMin[k], mesh.boundsMin[k], cell * 0.5f) << "axis " << k;
        EXPECT_NEAR(lod.boundsMax[k], mesh.boundsMax[k], cell * 0.5f) << "axis " << k;
    }

    std::vector<Color> colours;
    for (const Vertex& v : mesh.vertices) colours.push_back(v.color);
    ASSERT_EQ(lod.indices.size() % 3, 0u);
    for (size_t t = 0; t < lod.indices.size(); t += 3) {
        for (size_t c = 0; c < 3; ++c) ASSERT_LT(lod.indices[t + c], lod.vertices.size());
        const Vertex& a = lod.vertices[lod.indices[t]];
        const Vertex& b = lod.vertices[lod.indices[t + 1]];
        const Vertex& c = lod.vertices[lod.indices[t + 2]];
        EXPECT_NEAR(a.normal.Length(), 1.0f, 1e-4f);
        Vec3 face = Cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(Dot(face, a.normal), 0) << "normal is not the face's own, triangle " << t / 3;
        EXPECT_EQ(a.normal, b.normal);
        EXPECT_EQ(a.color, c.color);
        Vec3 mid = (a.position + b.position + c.position) / 3.0f;
        EXPECT_GT(Dot(a.normal, mid - GetParam().centre), 0) << "faces inward, triangle " << t / 3;
        EXPECT_NE(std::find(colours.begin(), colours.end(), a.color), colours.end());
    }
}

INSTANTIATE_TEST_SUITE_P(DenseMeshes, LodBuilderTest,
                         ::testing::Values(DenseCase{"box", DenseBox({2, 1, 3}, 8, "dense"), {0, 0, 0}},
                                           DenseCase{"cylinder", DenseCylinder(1, 3, 64), {0, 1.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoLodCase {
    const char* name;
    MeshData mesh;
};

MeshData Skinned(MeshData m) {
    for (size_t i = 0; i < m.vertices.size(); ++i) m.vertices[i].bone = uint8_t(i % 2);
    return m;
}

class NoLodTest : public ::testing::TestWithParam<NoLodCase> {};

TEST_P(NoLodTest, MeshIsLeftWithoutACoarseVersion) {
    MeshData lod = BuildClusteredLod(GetParam().mesh);
    EXPECT_TRUE(lod.vertices.empty());
    EXPECT_TRUE(lod.indices.empty());
}

INSTANTIATE_TEST_SUITE_P(Meshes, NoLodTest,
                         ::testing::Values(NoLodCase{"small_box", BoxMesh({1, 1, 1}, Color{1, 1, 1})},
                                           NoLodCase{"under_the_limit", DenseBox({1, 1, 1}, 2, "d2")},
                                           NoLodCase{"skinned", Skinned(DenseBox({1, 1, 1}, 8, "d8"))},
                                           NoLodCase{"no_triangles", MeshData{}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawn through the window: the swap happens with distance, never for skinned items.
struct LodDrawTest : ::testing::Test {
    static constexpr int kSteps = 16;
    static constexpr int64_t kFaceTriangles = kSteps * kSteps * 2;
    static constexpr int64_t kFullTriangles = 6 * kFaceTriangles;

    void SetUp() override {
        backend = Shared().backend.get();
        ASSERT_NE(backend, nullptr);
        frame.environment = ClearAir();
        frame.camera.fieldOfView = 60;
        frame.camera.farClip = 500;
    }
    MeshId DenseMesh() {
        static MeshId id = kNoMesh;  // the shared renderer keeps meshes by id
        if (id == kNoMesh) {
            MeshData m = DenseBox({2, 2, 2}, kSteps, "lod box");
            for (Vertex& v : m.vertices) v.color = Color{1, 0, 1};
            id = Shared().meshes.Add(m);
        }
        return id;
    }
    // Draws one item at `distance` ahead; returns the triangles drawn and magenta pixels seen.
    std::pair<int64_t, int> DrawAt(float distance, bool skinned = false) {
        frame.items.clear();
        DrawItem item{DenseMesh(), Mat4::Translation({0, 0, distance}), {1, 1, 1, 1}, 0};
        if (skinned) {
            frame.bones = {Mat4::Identity()};
            item.boneCount = 1;
        }
        frame.items.push_back(item);
        backend->Render(frame, Shared().meshes, Shared().sprites);
        int64_t triangles = backend->LastFrameStats().triangles;
        Image img = Capture(*backend);
        int magenta = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (ColorDistance(img.ColorAt(x, y), Color{1, 0, 1}) < 0.5f) ++magenta;
        return {triangles, magenta};
    }

    DesktopBackend* backend = nullptr;
    RenderFrame frame;
};

TEST_F(LodDrawTest, FarItemDrawsFewerTrianglesButStillShows) {
    auto [nearTriangles, nearPixels] = DrawAt(8);
    auto [farTriangles, farPixels] = DrawAt(80);
    // In full detail, less the sides that face away from the eye.
    EXPECT_GE(nearTriangles, kFaceTriangles) << "a near item is drawn in full";
    EXPECT_LE(nearTriangles, kFullTriangles);
    EXPECT_LT(farTriangles * 4, kFullTriangles);
    EXPECT_GT(nearPixels, farPixels);
    EXPECT_GT(farPixels, 100) << "the far item vanished";
}

TEST_F(LodDrawTest, SkinnedItemKeepsItsFullMeshFarAway) {
    EXPECT_EQ(DrawAt(80, true).first, kFullTriangles);
}

TEST_F(LodDrawTest, OrthographicViewNeverSwaps) {
    frame.camera.orthographic = true;
    frame.camera.orthographicSize = 20;
    EXPECT_EQ(DrawAt(80).first, kFullTriangles);
}

}  // namespace
}  // namespace sb::test
