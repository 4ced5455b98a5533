// Flat faces share their corners: which corner lights each triangle, and that the picture
// stays what it was.
#include "platform/gl/flat_corners.h"

#include <set>

#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

// Triangles over numbered vertices: each vertex's place and look, as the renderer keys them.
struct Soup {
    std::vector<uint32_t> corners, place, look;
    uint32_t Add(uint32_t at, uint32_t lit) {
        place.push_back(at);
        look.push_back(lit);
        return uint32_t(place.size() - 1);
    }
};

// An n×n grid of quads on (n+1)² places, each quad four vertices of its own look, as a
// flat-shaded mesh writes them.
Soup Grid(int n) {
    Soup s;
    auto at = [n](int i, int j) { return uint32_t(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t look = uint32_t(j * n + i);
            uint32_t a = s.Add(at(i, j), look), b = s.Add(at(i + 1, j), look), c = s.Add(at(i + 1, j + 1), look),
                     d = s.Add(at(i, j + 1), look);
            s.corners.insert(s.corners.end(), {a, b, c, a, c, d});
        }
    return s;
}

// A closed box: eight places, six faces of four vertices each.
Soup Box() {
    const uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    Soup s;
    for (uint32_t f = 0; f < 6; ++f) {
        uint32_t v[4];
        for (int k = 0; k < 4; ++k) v[k] = s.Add(faces[f][k], f);
        s.corners.insert(s.corners.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
    return s;
}

// A fan whose triangles all share one look: a cap.
Soup Fan(int segments) {
    Soup s;
    for (int k = 0; k < segments; ++k) {
        uint32_t c = s.Add(0, 0), a = s.Add(uint32_t(1 + k), 0), b = s.Add(uint32_t(1 + (k + 1) % segments), 0);
        s.corners.insert(s.corners.end(), {c, a, b});
    }
    return s;
}

struct ShareCase {
    const char* name;
    Soup soup;
    size_t mostVertices;  // what the shared corners may still use
};

class ShareFlatCornersTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareFlatCornersTest, EachTriangleIsLitByItsOwnLastCornerAndKeepsItsPlacesAndTurn) {
    const Soup& s = GetParam().soup;
    const std::vector<uint32_t> out = ShareFlatCorners(s.corners, s.place, s.look);
    ASSERT_EQ(out.size(), s.corners.size());
    std::set<uint32_t> used(out.begin(), out.end());
    for (size_t t = 0; t < out.size(); t += 3) {
        SCOPED_TRACE(testing::Message() << "triangle " << t / 3);
        const uint32_t* in = &s.corners[t];
        // The places, in the same turn: the input rotated so that corner comes last.
        int turn = -1;
        for (int r = 0; r < 3; ++r)
            if (s.place[in[(r + 2) % 3]] == s.place[out[t + 2]]) turn = r;
        ASSERT_GE(turn, 0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s.place[out[t + size_t(k)]], s.place[in[(turn + k) % 3]]) << k;
        EXPECT_EQ(s.look[out[t + 2]], s.look[in[0]]);
    }
    EXPECT_LE(used.size(), GetParam().mostVertices) << "of " << s.place.size();
}

INSTANTIATE_TEST_SUITE_P(Meshes, ShareFlatCornersTest,
                         ::testing::Values(
                             // 100 vertices: one a quad lights both its triangles, the rest of
                             // the 36 places come from neighbours.
                             ShareCase{"grid", Grid(5), 25 + 11},
                             // 24 vertices: a face's two triangles share the lighting corner.
                             ShareCase{"box", Box(), 12},
                             // 24 vertices, one look: its 9 places are enough.
                             ShareCase{"fan", Fan(8), 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShareFlatCorners, CornersThatLightApartLeaveTheMeshAsItIs) {
    Soup s = Box();
    s.look[s.corners[4]] = 99;  // one corner of the second triangle
    EXPECT_TRUE(ShareFlatCorners(s.corners, s.place, s.look).empty());
}

// The same faces drawn flat (shared corners) and lit per corner (forced by one hidden
// triangle whose corners differ in colour) look the same.
TEST(FlatFaces, LookAsWhenEachCornerIsLitOnItsOwn) {
    DesktopBackend* backend = Shared().backend.get();
    ASSERT_NE(backend, nullptr);
    MeshLibrary& meshes = Shared().meshes;
    MeshData flat = BoxMesh({3, 3, 3}, kSideColours, "flat_faces");
    MeshData smooth = flat;
    smooth.name = "faces_lit_per_corner";
    const uint32_t base = uint32_t(smooth.vertices.size());
    for (int k = 0; k < 3; ++k)
        smooth.vertices.push_back({Vec3{0.1f * float(k), 0.2f, 0.0f}, Vec3{0, 1, 0}, kSideColours[size_t(k)]});
    smooth.indices.insert(smooth.indices.end(), {base, base + 1, base + 2});  // inside the box, never seen
    const MeshId a = meshes.Add(flat), b = meshes.Add(smooth);

    RenderFrame frame;
    frame.environment = ClearAir();
    frame.environment.fogStart = 5;
    frame.environment.fogEnd = 30;
    frame.camera.fieldOfView = 60;
    auto draw = [&](MeshId mesh) {
        frame.items.clear();
        // Three faces in view, one of them mirrored and one far in the fog.
        frame.items.push_back({mesh, Mat4::TRS({-1.5f, 0.5f, 9}, Quat::Euler(30, 40, 0), {1, 1, 1}), {1, 1, 1, 1}, 0});
        frame.items.push_back({mesh, Mat4::TRS({2, -1, 12}, Quat::Euler(-20, 130, 0), {-1, 1.3f, 1}), {1, 1, 1, 1}, 0});
        frame.items.push_back({mesh, Mat4::TRS({0, 3, 24}, Quat::Euler(10, 70, 0), {2, 2, 2}), {1, 1, 1, 1}, 0});
        backend->Render(frame, meshes, Shared().sprites);
        return std::make_pair(Capture(*backend), backend->LastFrameStats());
    };
    backend->Render(frame, meshes, Shared().sprites);
    const Image empty = Capture(*backend);
    const auto [flatImage, flatStats] = draw(a);
    const auto [smoothImage, smoothStats] = draw(b);
    EXPECT_LT(flatStats.vertices, smoothStats.vertices * 2 / 3) << "the flat faces share corners";
    int drawn = 0, apart = 0;
    for (int y = 0; y < flatImage.height; ++y)
        for (int x = 0; x < flatImage.width; ++x) {
            const float d = ColorDistance(flatImage.ColorAt(x, y), smoothImage.ColorAt(x, y));
            if (d > 2.5f / 255) ++apart;
            if (ColorDistance(flatImage.ColorAt(x, y), empty.ColorAt(x, y)) > 0.05f) ++drawn;
        }
    EXPECT_GT(drawn, 20000) << "the boxes are on screen";
    // Only where an edge falls exactly on a pixel centre may the turned triangles differ.
    EXPECT_LE(apart, drawn / 500) << "of " << drawn << " pixels drawn";
}

}  // namespace
}  // namespace sb::test
