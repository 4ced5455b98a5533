// The track's registered meshes: ground that fills every view, and nothing seen left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/meshes.h"
#include "scene/track_meshes.h"
#include "track/track_measures.h"

namespace sb {
namespace {

MeshLibrary Registered() {
    MeshLibrary library;
    RegisterTrackMeshes(library);
    return library;
}

bool FacesDown(const MeshData& m, size_t t) { return m.vertices[CornerVertex(m, t)].normal.y < -0.999f; }

size_t SeenTriangles(const MeshData& m) {
    size_t n = 0;
    for (size_t t = 0; t + 2 < CornerCount(m); t += 3) n += !FacesDown(m, t);
    return n;
}

// Whether an upward face covers (x, z), seen from above.
bool GroundUnder(const MeshData& m, float x, float z) {
    for (size_t t = 0; t + 2 < CornerCount(m); t += 3) {
        const Vertex& a = m.vertices[CornerVertex(m, t)];
        if (a.normal.y < 0.99f) continue;
        const Vec3 p0 = a.position, p1 = m.vertices[CornerVertex(m, t + 1)].position,
                   p2 = m.vertices[CornerVertex(m, t + 2)].position;
        auto side = [&](Vec3 u, Vec3 v) { return (v.x - u.x) * (z - u.z) - (v.z - u.z) * (x - u.x); };
        const float s0 = side(p0, p1), s1 = side(p1, p2), s2 = side(p2, p0);
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
    }
    return false;
}

struct SceneryCase {
    const char* mesh;
    float length;
};

class SceneryGround : public ::testing::TestWithParam<SceneryCase> {};

// A wide window looks far out to the side: ground must lie under every point beside the
// track out past where the haze closes in (260 m down the view, up to 21:9), or the view
// ends in pale void.
TEST_P(SceneryGround, GroundRunsFromTheVergeOutPastTheHaze) {
    const MeshLibrary library = Registered();
    const MeshId id = library.Find(GetParam().mesh);
    ASSERT_NE(id, kNoMesh);
    const MeshData& m = library.Get(id);
    for (float sx : {-1.0f, 1.0f})
        for (float x : {5.5f, 10.0f, 30.0f, 47.9f, 48.1f, 120.0f, 360.0f, 600.0f})
            for (float z = 0.25f; z < GetParam().length; z += 4.5f)
                ASSERT_TRUE(GroundUnder(m, sx * x, z)) << "a gap at x " << sx * x << ", z " << z;
}

INSTANTIATE_TEST_SUITE_P(Chunks, SceneryGround,
                         ::testing::Values(SceneryCase{track_mesh::kSceneryMap1, track::kChunkLength},
                                           SceneryCase{track_mesh::kSceneryMap2, track::kChunkLength},
                                           SceneryCase{track_mesh::kSceneryTunnel, track::kChunkLength},
                                           SceneryCase{track_mesh::kSceneryMap5, track::kChunkLength},
                                           SceneryCase{track_mesh::kSceneryMap4, track::kChunkLength},
                                           SceneryCase{track_mesh::kSceneryShort, track::kShortPieceLength}),
                         [](const auto& info) { return std::string(info.param.mesh); });

// The bed and the town lose their undersides only: every face that can be seen from above
// the floor is still there, and the sleepers' bottoms are gone.
TEST(TrackMeshes, OnlyUndersidesAreLeftOut) {
    const MeshLibrary library = Registered();
    const MeshData built = MakeTrackBedMesh(track::kChunkLength);
    const MeshData& bed = library.Get(library.Find(track_mesh::kBed80));
    EXPECT_EQ(SeenTriangles(bed), SeenTriangles(built));
    const size_t sleepers = 3 * size_t(std::ceil(track::kChunkLength / 0.8f - 0.5f));
    EXPECT_GE(CornerCount(built) / 3 - CornerCount(bed) / 3, sleepers * 2) << "each sleeper's bottom";
    const MeshData town = MakeTownScenery(track::kChunkLength, 37);
    const MeshData& registeredTown = library.Get(library.Find(track_mesh::kSceneryMap5));
    EXPECT_EQ(SeenTriangles(registeredTown), SeenTriangles(town));
    EXPECT_LT(CornerCount(registeredTown), CornerCount(town));
}

}  // namespace
}  // namespace sb
