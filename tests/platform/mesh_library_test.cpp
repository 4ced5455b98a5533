// The mesh library: what it keeps of a mesh, and what it lets a renderer free.
#include <gtest/gtest.h>

#include "platform/mesh.h"

namespace sb {
namespace {

// Builds separate triangles that share no corners. x counts the corners and y cycles through 0, 1,
// 2, so the bounds are easy to work out: two triangles reach (5, 2, 0).
MeshData Triangles(int count, bool countingIndices) {
    MeshData m;
    m.name = "t";
    m.vertices.reserve(size_t(count) * 3 * 4);  // built with room to spare, as a builder does
    for (int i = 0; i < count * 3; ++i) {
        m.vertices.push_back({{float(i), float(i % 3), 0}, {0, 0, 1}, {1, 1, 1, 1}});
        if (countingIndices) m.indices.push_back(uint32_t(i));
    }
    return m;
}

TEST(MeshLibrary, KeepsIndicesThatSaySomethingAndDropsOnesThatOnlyCount) {
    struct Case {
        const char* what;
        std::vector<uint32_t> indices;
        bool kept;
    };
    const Case cases[] = {{"0, 1, 2, ... says nothing", {0, 1, 2, 3, 4, 5}, false},
                          {"a reordered triangle", {0, 2, 1, 3, 4, 5}, true},
                          {"a shared corner", {0, 1, 2, 2, 1, 3}, true},
                          {"fewer indices than corners", {0, 1, 2}, true}};
    // The mesh has six corners each time and only the indices differ. The last list counts up too,
    // but it stops at three: dropping it would bring the second triangle into use.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshLibrary lib;
        MeshData m = Triangles(2, false);
        m.indices = c.indices;
        const MeshId id = lib.Add(std::move(m));
        EXPECT_EQ(lib.Get(id).vertices.size(), 6u);
        EXPECT_EQ(lib.Get(id).indices.empty(), !c.kept);
        if (c.kept) {
            EXPECT_EQ(lib.Get(id).indices, c.indices);
        }
    }
}

TEST(MeshLibrary, HoldsNoSpareRoomAndKeepsTheBounds) {
    MeshLibrary lib;
    const MeshId id = lib.Add(Triangles(100, true));
    const MeshData& m = lib.Get(id);
    EXPECT_EQ(m.vertices.size(), 300u);
    // The builder reserved room for 1200 vertices; the library may keep at most 300 + 37.
    EXPECT_LE(m.vertices.capacity(), 300u + 300u / 8);
    EXPECT_EQ(m.boundsMin, (Vec3{0, 0, 0}));
    EXPECT_EQ(m.boundsMax, (Vec3{299, 2, 0}));
}

TEST(MeshLibrary, ReleasedGeometryLeavesNameAndBounds) {
    MeshLibrary lib;
    const MeshId keep = lib.Add(Triangles(3, false));
    MeshData other = Triangles(2, false);
    other.name = "other";
    const MeshId gone = lib.Add(std::move(other));
    lib.ReleaseGeometry(gone);
    lib.ReleaseGeometry(MeshId(99));  // no such mesh: nothing happens
    EXPECT_TRUE(lib.Get(gone).vertices.empty());
    // Zero capacity shows that the memory was given back; clearing the vector alone would leave it
    // allocated.
    EXPECT_EQ(lib.Get(gone).vertices.capacity(), 0u);
    EXPECT_EQ(lib.Find("other"), gone);
    // The bounds were worked out before the vertices went, so they remain usable.
    EXPECT_EQ(lib.Get(gone).boundsMax, (Vec3{5, 2, 0}));
    EXPECT_EQ(lib.Get(keep).vertices.size(), 9u);
}

// A scene reload builds its objects again but finds its meshes there: the first mesh of a
// name stays, under its own name, and a second one of that name is never added.
TEST(MeshLibrary, AddsAMeshOnceByName) {
    MeshLibrary lib;
    const MeshId flame = lib.AddOnce("flame", Triangles(1, false));
    const MeshId again = lib.AddOnce("flame", Triangles(5, false));
    const MeshId board = lib.AddOnce("board", Triangles(2, false));
    EXPECT_EQ(again, flame);
    EXPECT_NE(board, flame);
    EXPECT_EQ(lib.Count(), 2u);
    EXPECT_EQ(lib.Get(flame).name, "flame");
    EXPECT_EQ(lib.Get(flame).vertices.size(), 3u) << "the second mesh replaced the first";
    EXPECT_EQ(lib.Find("board"), board);
}

}  // namespace
}  // namespace sb
