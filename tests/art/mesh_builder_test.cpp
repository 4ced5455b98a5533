/*
 * Checks the geometry MeshBuilder produces and the pass that strips hidden undersides from a
 * finished mesh. A test adds parts to a builder, calls Take to get the mesh data, and then
 * inspects its vertices, indices and bounds. Two tables of cases drive the parameterised tests,
 * each row carrying a function that builds its shape. ExpectWellFormed covers what holds for any
 * good mesh, such as normals that agree with the winding, so the tests here add what is particular
 * to a shape or an operation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/meshes.h"
#include "art/mesh_checks.h"

namespace sb {
namespace {

using test::ExpectVecNear;
using test::ExpectWellFormed;

const Color kTestColor = Color::Hex(0x336699);

// The bounds are positions, not sizes: a box centred on (1, 2, 3) and sized (2, 4, 6) runs from
// (0, 0, 0) to (2, 4, 6).
struct PrimitiveCase {
    std::string name;
    std::function<void(MeshBuilder&)> build;
    Vec3 lo, hi;  // expected bounds
    Vec3 inside;  // a point inside the (convex) part: every face looks away from it
};

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, BoundsMatchTheAskedSize) {
    MeshBuilder b(GetParam().name);
    GetParam().build(b);
    MeshData m = b.Take();
    ExpectWellFormed(m);
    ExpectVecNear(m.boundsMin, GetParam().lo, 1e-4f);
    ExpectVecNear(m.boundsMax, GetParam().hi, 1e-4f);
}

TEST_P(Primitive, FacesPointOutward) {
    MeshBuilder b;
    GetParam().build(b);
    MeshData m = b.Take();
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vertex& v0 = m.vertices[m.indices[t]];
        Vec3 centroid = (v0.position + m.vertices[m.indices[t + 1]].position + m.vertices[m.indices[t + 2]].position) *
                        (1.0f / 3.0f);
        // On a convex part, an inner point lies behind each face, so the direction from it to the
        // face's centre must agree with the normal. This catches a part turned wholly inside out,
        // which ExpectWellFormed accepts as long as winding and normals are reversed together.
        EXPECT_GT(Dot(v0.normal, centroid - GetParam().inside), 0.0f) << "triangle " << t / 3;
    }
}

// Swaps the extents along x and z, so a 2 by 4 by 6 box turned by it reaches 3, 2 and 1 from its
// centre.
const Quat kQuarterTurnY = Quat::AngleAxis(90, Vec3::Up());

// The round parts use side counts of 4 or 8, which puts corners on both axes, so their flat-sided
// outlines still reach the full radius. A count such as 6 would fall short on one axis and miss
// the bounds. The wedge is placed by the middle of its starting edge, not by its centre, hence z
// from 0 to 4. Row names become test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    MeshBuilder, Primitive,
    ::testing::Values(
        PrimitiveCase{"box", [](MeshBuilder& b) { b.AddBox({1, 2, 3}, {2, 4, 6}, kTestColor); }, {0, 0, 0}, {2, 4, 6},
                      {1, 2, 3}},
        PrimitiveCase{"box_turned",
                      [](MeshBuilder& b) { b.AddBox({0, 0, 0}, {2, 4, 6}, kTestColor, kQuarterTurnY); },
                      {-3, -2, -1}, {3, 2, 1}, {0, 0, 0}},
        PrimitiveCase{"bevel_box", [](MeshBuilder& b) { b.AddBevelBox({0, 1, 0}, {1, 2, 3}, 0.2f, kTestColor); },
                      {-0.5f, 0, -1.5f}, {0.5f, 2, 1.5f}, {0, 1, 0}},
        PrimitiveCase{"cylinder",
                      [](MeshBuilder& b) { b.AddCylinder({0, 1, 0}, 0.5f, 2, kTestColor, {}, 8); },
                      {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}, {0, 1, 0}},
        PrimitiveCase{"cone", [](MeshBuilder& b) { b.AddCone({0, 0, 0}, 1, 0, 2, kTestColor, {}, 4); },
                      {-1, -1, -1}, {1, 1, 1}, {0, -0.5f, 0}},
        PrimitiveCase{"sphere", [](MeshBuilder& b) { b.AddSphere({0, 0, 5}, 2, kTestColor, 1); }, {-2, -2, 3},
                      {2, 2, 7}, {0, 0, 5}},
        PrimitiveCase{"ellipsoid",
                      [](MeshBuilder& b) { b.AddEllipsoid({0, 0, 0}, {1, 2, 3}, kTestColor, {}, 2); },
                      {-1, -2, -3}, {1, 2, 3}, {0, 0, 0}},
        PrimitiveCase{"capsule", [](MeshBuilder& b) { b.AddCapsule({0, 0, 0}, 0.3f, 2, kTestColor, {}, 8); },
                      {-0.3f, -1, -0.3f}, {0.3f, 1, 0.3f}, {0, 0, 0}},
        PrimitiveCase{"wedge", [](MeshBuilder& b) { b.AddWedge({0, 0, 0}, 2, 1, 4, kTestColor); }, {-1, 0, 0},
                      {1, 1, 4}, {0, 0.25f, 3}},
        PrimitiveCase{"disc", [](MeshBuilder& b) { b.AddDisc({0, 0, 0}, 0.5f, 0.1f, kTestColor, {}, 8); },
                      {-0.5f, -0.5f, -0.05f}, {0.5f, 0.5f, 0.05f}, {0, 0, 0}},
        PrimitiveCase{"prism",
                      [](MeshBuilder& b) { b.AddPrism({{-1, 0}, {1, 0}, {0, 2}}, 0.5f, {0, 0, 1}, kTestColor); },
                      {-1, 0, 0.75f}, {1, 2, 1.25f}, {0, 0.5f, 1}}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& info) { return info.param.name; });

// Bounds alone cannot tell a wedge from a box of the same size, so each vertex is held under the
// slope. At z = 4, for example, y may be at most 2.
TEST(MeshBuilder, WedgeRisesFromNothingAtItsStart) {
    MeshBuilder b;
    b.AddWedge({0, 0, 0}, 2, 3, 6, kTestColor);
    MeshData m = b.Take();
    for (const Vertex& v : m.vertices) {
        // The top never rises above the straight slope from (z=0, y=0) to (z=6, y=3).
        EXPECT_LE(v.position.y, v.position.z * 0.5f + 1e-4f);
    }
}

TEST(MeshBuilder, TorusIsARingAroundZ) {
    MeshBuilder b;
    b.AddTorus({0, 0, 0}, 1, 0.2f, kTestColor, {}, 16, 6);
    MeshData m = b.Take();
    ExpectWellFormed(m);
    EXPECT_LE(m.boundsMax.x, 1.2f + 1e-4f);
    // A tube made of flat sides may stop a little short of the full 1.2, so the outer edge is
    // checked as a range.
    EXPECT_GT(m.boundsMax.x, 1.15f);
    EXPECT_LE(m.boundsMax.z, 0.2f + 1e-4f);
    for (const Vertex& v : m.vertices) {  // nothing in the hole, nothing off the ring
        // Distance from the z axis. With a ring radius of 1 and a tube radius of 0.2, it has to
        // stay between 0.8 and 1.2.
        float r = std::sqrt(v.position.x * v.position.x + v.position.y * v.position.y);
        EXPECT_GE(r, 0.8f - 1e-4f);
        EXPECT_LE(r, 1.2f + 1e-4f);
    }
}

TEST(MeshBuilder, HalfTorusKeepsOnlyItsArc) {
    MeshBuilder b;
    b.AddTorus({0, 0, 0}, 1, 0.1f, kTestColor, {}, 8, 4, 180);
    MeshData m = b.Take();
    // A full ring would reach down to about -1.1. The half ring's ends lie at y = 0, where only
    // the tube's own radius of 0.1 hangs below.
    EXPECT_GT(m.boundsMin.y, -0.11f);  // the arc runs over the top, from +x to -x
    EXPECT_GT(m.boundsMax.y, 1.0f);
}

TEST(MeshBuilder, FlatDiscIsOneFaceTowardZ) {
    MeshBuilder b;
    b.AddDisc({0, 0, 0}, 1, 0, kTestColor, {}, 10);
    MeshData m = b.Take();
    ExpectWellFormed(m);
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.position.z, 0, 1e-5f);
        // With zero thickness there must be no back face, since its normal would point along -z
        // and fail here.
        ExpectVecNear(v.normal, {0, 0, 1}, 1e-4f);
    }
}

TEST(MeshBuilder, ZeroAreaTrianglesAreDropped) {
    MeshBuilder b;
    // The three points lie on one line, so their cross product is zero and gives no direction for
    // a normal. The second triangle shows that an ordinary one is still accepted.
    b.AddTriangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, kTestColor);
    EXPECT_EQ(b.TriangleCount(), 0u);
    b.AddTriangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kTestColor);
    EXPECT_EQ(b.TriangleCount(), 1u);
}

TEST(MeshBuilder, EveryTriangleHasItsOwnVerticesAndColour) {
    MeshBuilder b;
    b.AddBox({0, 0, 0}, {1, 1, 1}, Color::Hex(0xff0000));
    b.AddBox({3, 0, 0}, {1, 1, 1}, Color::Hex(0x00ff00));
    MeshData m = b.Take();
    // Equal counts go with corners that are not shared between triangles, which lets neighbouring
    // faces keep their own normal and colour.
    ASSERT_EQ(m.vertices.size(), m.indices.size());
    for (const Vertex& v : m.vertices)
        EXPECT_EQ(v.color, v.position.x > 1.5f ? Color::Hex(0x00ff00) : Color::Hex(0xff0000));
}

// The transform pushed last applies first. The 1 by 1 by 3 box is turned to lie 3 along x and
// raised by 1, then doubled and moved by 10, so it spans x 7 to 13, y 1 to 3 and z -1 to 1. The
// second box adds the lower corner at -0.5 in x and y, which it would miss if a transform were
// still in place.
TEST(MeshBuilder, PushedTransformsComposeAndPop) {
    MeshBuilder b;
    b.PushTransform({{10, 0, 0}, {}, {2, 2, 2}});
    b.PushTransform({{0, 1, 0}, kQuarterTurnY, {1, 1, 1}});
    b.AddBox({0, 0, 0}, {1, 1, 3}, kTestColor);  // turned: 3 along x, then doubled
    b.PopTransform();
    b.PopTransform();
    b.AddBox({0, 0, 0}, {1, 1, 1}, kTestColor);  // back at the origin
    MeshData m = b.Take();
    ExpectWellFormed(m);
    ExpectVecNear(m.boundsMin, {-0.5f, -0.5f, -1}, 1e-4f);
    ExpectVecNear(m.boundsMax, {13, 3, 1}, 1e-4f);
}

TEST(MeshBuilder, MirroringKeepsFacesOutward) {
    MeshBuilder b;
    // A negative scale on one axis reverses the order of a triangle's corners, so the builder has
    // to turn the winding back for faces to stay outward. The cone placed at x = 2 ends up around
    // x = -2, which serves as the inner point below.
    b.PushTransform({{0, 0, 0}, {}, {-1, 1, 1}});
    b.AddCone({2, 0, 0}, 1, 0.5f, 1, kTestColor);
    MeshData m = b.Take();
    ExpectWellFormed(m);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        Vec3 c = (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                  m.vertices[m.indices[t + 2]].position) *
                 (1.0f / 3.0f);
        EXPECT_GT(Dot(m.vertices[m.indices[t]].normal, c - Vec3{-2, 0, 0}), 0.0f);
    }
}

TEST(MeshBuilder, AppendCopiesAnotherMeshPlaced) {
    MeshBuilder part("part");
    part.AddBox({0, 0, 0}, {1, 1, 1}, Color::Hex(0xabcdef));
    MeshData piece = part.Take();
    MeshBuilder b("whole");
    // Scale comes before the move: the unit box becomes 3 high and is centred on y = 5, giving 3.5
    // to 6.5.
    b.Append(piece, {{0, 5, 0}, {}, {1, 3, 1}});
    MeshData m = b.Take();
    ExpectWellFormed(m);
    EXPECT_EQ(test::Triangles(m), test::Triangles(piece));
    ExpectVecNear(m.boundsMin, {-0.5f, 3.5f, -0.5f}, 1e-4f);
    ExpectVecNear(m.boundsMax, {0.5f, 6.5f, 0.5f}, 1e-4f);
    EXPECT_EQ(m.vertices[0].color, Color::Hex(0xabcdef));
}

TEST(MeshBuilder, TakeLeavesTheBuilderEmptyAndKeepsTheName) {
    MeshBuilder b("thing");
    b.AddBox({0, 0, 0}, {1, 1, 1}, kTestColor);
    MeshData first = b.Take();
    EXPECT_EQ(first.name, "thing");
    EXPECT_EQ(b.TriangleCount(), 0u);
    // A second Take is allowed and gives an empty mesh, so a builder can be used again under the
    // same name.
    MeshData second = b.Take();
    EXPECT_TRUE(second.vertices.empty());
    EXPECT_EQ(second.name, "thing");
}

struct UndersideCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    size_t dropped;  // triangles
};

class Undersides : public ::testing::TestWithParam<UndersideCase> {};

// Only faces looking straight down from low enough go; every other face stays as it was.
TEST_P(Undersides, OnlyLowFacesLookingDownAreDropped) {
    MeshBuilder b(GetParam().name);
    GetParam().build(b);
    MeshData before = b.Take();
    // DropUndersides changes the mesh it is given, so it works on a copy and the original stays
    // for comparison.
    MeshData after = before;
    DropUndersides(after, 0.15f);
    EXPECT_EQ(test::Triangles(before) - test::Triangles(after), GetParam().dropped);
    size_t seen = 0;
    // Counts the faces that must survive. A normal with y at or below -0.999 looks practically
    // straight down; one tilted by 20 degrees has y of about -0.94 and counts as visible.
    for (size_t t = 0; t < before.indices.size(); t += 3)
        if (before.vertices[before.indices[t]].normal.y > -0.999f) ++seen;
    size_t kept = 0;
    for (size_t t = 0; t < after.indices.size(); t += 3) {
        const Vertex& v = after.vertices[after.indices[t]];
        if (v.normal.y > -0.999f) ++kept;
    }
    EXPECT_EQ(kept, seen) << "a face that can be seen was dropped";
    // ExpectWellFormed fails on a mesh without vertices, so a mesh stripped of all its faces is
    // not passed to it.
    if (!after.indices.empty()) ExpectWellFormed(after);
    EXPECT_LE(after.vertices.size(), before.vertices.size());
}

// A box has two triangles underneath, so each low, level box loses two. The limit is 0.15: a unit
// box centred at 0.66 has its bottom at 0.16 and keeps it, while one centred at 0.5 rests at 0 and
// loses it. The tilted box keeps its low faces because none looks straight down.
INSTANTIATE_TEST_SUITE_P(
    Cases, Undersides,
    ::testing::Values(
        UndersideCase{"box_on_the_ground", [](MeshBuilder& b) { b.AddBox({0, 0.5f, 0}, {1, 1, 1}, kTestColor); }, 2},
        UndersideCase{"sleeper_sunk_in_gravel", [](MeshBuilder& b) { b.AddBox({0, 0.06f, 0}, {2.4f, 0.12f, 0.26f}, kTestColor); }, 2},
        UndersideCase{"box_up_in_the_air", [](MeshBuilder& b) { b.AddBox({0, 1.5f, 0}, {1, 1, 1}, kTestColor); }, 0},
        UndersideCase{"bottom_just_above_the_line", [](MeshBuilder& b) { b.AddBox({0, 0.66f, 0}, {1, 1, 1}, kTestColor); }, 0},
        UndersideCase{"tilted_box_on_the_ground",
                      [](MeshBuilder& b) { b.AddBox({0, 0.8f, 0}, {1, 1, 1}, kTestColor, Quat::AngleAxis(20, Vec3::Right())); }, 0},
        UndersideCase{"two_boxes_one_low",
                      [](MeshBuilder& b) {
                          b.AddBox({0, 0.05f, 0}, {1, 0.1f, 1}, kTestColor);
                          b.AddBox({3, 2, 0}, {1, 1, 1}, kTestColor);
                      },
                      2}),
    [](const ::testing::TestParamInfo<UndersideCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sb
