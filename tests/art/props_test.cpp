/*
 * Builds prop meshes in memory and measures their vertices and bounds, with no renderer involved.
 * One shared list feeds the checks that hold for props in general, a parameterised suite compares
 * fixed-size props with their layout dimensions, and the other tests measure one family at a time
 * against the room the runner, the trains and neighbouring track pieces need. Each test builds its
 * own meshes and keeps nothing afterwards, so the order of the tests doesn't matter. Throughout, x
 * runs across the track, y is up from the ground at 0, and z runs along it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "art/meshes.h"
#include "art/mesh_checks.h"

namespace sb {
namespace {

using test::ExpectWellFormed;
using test::Size;
using test::Triangles;

// Props that vary by colour, seed or length are represented by a sample value. Pickups and
// hoverboards are added by loops, but a new generator has to be added to this list by hand before
// the general checks see it.
std::vector<MeshData> EveryProp() {
    std::vector<MeshData> all = {MakeCoinMesh(),          MakeTrainCarMesh(TrainCarColor(0)),
                                 MakeRampCarMesh(),       MakeBarrierMesh(BarrierKind::Low),
                                 MakeBarrierMesh(BarrierKind::Mid), MakeBarrierMesh(BarrierKind::High),
                                 MakePowerPoleMesh(),     MakeSleeperMesh(),
                                 MakeRailMesh(20),        MakeFloorMesh(20, 10),
                                 MakeWallMesh(20),        MakeHouseMesh(1),
                                 MakeFenceMesh(20),       MakeTreeMesh(1),
                                 MakeTunnelMesh(30),      MakeBridgeMesh(),
                                 MakeSneakerMesh(),       MakeMagnetInHandMesh(),
                                 MakeJetpackOnBackMesh()};
    // Relies on the kinds being numbered from 0 without gaps and on Key being the last; a kind
    // placed after Key would be skipped.
    for (int k = 0; k <= int(PickupKind::Key); ++k) all.push_back(MakePickupMesh(PickupKind(k)));
    for (int s = 0; s < kHoverboardStyleCount; ++s) all.push_back(MakeHoverboardRideMesh(s));
    return all;
}

TEST(Props, EveryPropIsWellFormedAndNamed) {
    std::set<std::string> names;
    for (const MeshData& m : EveryProp()) {
        ExpectWellFormed(m);
        EXPECT_FALSE(m.name.empty());
        // insert() reports false in second when the name was already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(names.insert(m.name).second) << "two props named " << m.name;
    }
}

struct SizeCase {
    std::string name;
    // A callable rather than a finished mesh, so the geometry is built when the test runs and not
    // while the cases are being registered.
    std::function<MeshData()> make;
    // Full extent along each axis, not half of it.
    Vec3 size;
    float bottom;  // lowest y
};

class PropSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PropSize, MatchesTheLayout) {
    MeshData m = GetParam().make();
    test::ExpectVecNear(Size(m), GetParam().size, 0.02f);
    // Size alone can't notice a mesh that has shifted: a low barrier running from -0.6 to 0.6 is
    // still 1.2 tall, but its bottom is no longer 0.
    EXPECT_NEAR(m.boundsMin.y, GetParam().bottom, 0.02f);
}

// The last argument turns each case name into part of the test name, so the names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Props, PropSize,
    ::testing::Values(SizeCase{"train_car", [] { return MakeTrainCarMesh(Color::Hex(0x123456)); }, {2.3f, 2.8f, 8}, 0},
                      SizeCase{"ramp_car", [] { return MakeRampCarMesh(); }, {2.3f, 2.8f, 8}, 0},
                      SizeCase{"barrier_low", [] { return MakeBarrierMesh(BarrierKind::Low); }, {2.2f, 1.2f, 0.6f}, 0},
                      SizeCase{"barrier_mid", [] { return MakeBarrierMesh(BarrierKind::Mid); }, {2.2f, 1.85f, 0.6f},
                               0},
                      SizeCase{"barrier_high", [] { return MakeBarrierMesh(BarrierKind::High); }, {2.2f, 3.3f, 0.6f},
                               0},
                      SizeCase{"sleeper", [] { return MakeSleeperMesh(); }, {2.4f, 0.12f, 0.26f}, 0}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// The budgets are strict: a coin with exactly 120 triangles fails.
TEST(Props, TriangleBudgets) {
    EXPECT_LT(Triangles(MakeCoinMesh()), 120u);
    for (int i = 0; i < 6; ++i) EXPECT_LT(Triangles(MakeTrainCarMesh(TrainCarColor(i))), 800u);
    EXPECT_LT(Triangles(MakeRampCarMesh()), 800u);
}

TEST(Props, TrainCarsWearTheAskedColour) {
    const Color body = Color::Hex(0x8844cc);
    MeshData car = MakeTrainCarMesh(body);
    size_t painted = 0;
    // The comparison is exact and adds 1 per match, so a tinted or shaded variant of the body
    // colour doesn't count. With 1000 vertices at least 51 must carry it.
    for (const Vertex& v : car.vertices) painted += v.color == body;
    EXPECT_GT(painted, car.vertices.size() / 20);
    EXPECT_NE(TrainCarColor(0), TrainCarColor(1));
    // An index of -1 has to land on 5. A bare % in C++ would give a negative result here, so the
    // lookup must handle negative indices itself.
    EXPECT_EQ(TrainCarColor(-1), TrainCarColor(5));  // wraps both ways
}

TEST(Props, CoinIsCentredAndThin) {
    MeshData coin = MakeCoinMesh();
    // The midpoint of the bounds must be the origin, so that turning the coin doesn't make it
    // swing round.
    test::ExpectVecNear((coin.boundsMin + coin.boundsMax) * 0.5f, {0, 0, 0}, 1e-3f);
    EXPECT_NEAR(Size(coin).x, 0.8f, 0.01f);
    EXPECT_NEAR(Size(coin).y, 0.8f, 0.01f);
    EXPECT_LT(Size(coin).z, Size(coin).x * 0.25f);  // faces z, so spinning about y shows it off
}

// Coins are the thing to chase: solid, glowing gold on every face, never see-through.
TEST(Props, CoinIsSolidGlowingGold) {
    MeshData coin = MakeCoinMesh();
    ASSERT_FALSE(coin.vertices.empty());
    for (const Vertex& v : coin.vertices) {
        EXPECT_EQ(v.color.a, 1.0f);
        EXPECT_EQ(v.glow, 255);
        EXPECT_GT(v.color.r, v.color.g);
        EXPECT_GT(v.color.g, v.color.b + 0.3f) << "gold, not grey";
    }
    // Glow carries through into whatever appends a coin (the double-coins pickup).
    MeshBuilder b("two");
    // Append order matters to the two checks below: the first vertex comes from the coin and the
    // last from the box. The box must stay at glow 0, so the coin's glow may not leak into what is
    // added after it.
    b.Append(coin);
    b.AddBox({}, {1, 1, 1}, Color{1, 1, 1});
    MeshData two = b.Take();
    EXPECT_EQ(two.vertices.front().glow, 255);
    EXPECT_EQ(two.vertices.back().glow, 0);
}

// The runner rolls under the mid and high barriers: nothing may stand in the lane below the bar.
TEST(Props, RollUnderBarriersLeaveTheLaneOpenBelowTheBar) {
    for (BarrierKind kind : {BarrierKind::Mid, BarrierKind::High}) {
        MeshData m = MakeBarrierMesh(kind);
        // The barrier reaches 1.1 to each side, so posts may stand in the outer 0.25, while the
        // strip within 0.85 must be free up to the bar at 0.95. The 1e-4 only absorbs float
        // rounding.
        for (const Vertex& v : m.vertices)
            if (std::fabs(v.position.x) < 0.85f) {
                EXPECT_GE(v.position.y, 0.95f - 1e-4f) << m.name;
            }
    }
    // The low one is a hurdle: it blocks the lane near the ground.
    MeshData low = MakeBarrierMesh(BarrierKind::Low);
    bool blocksLow = false;
    // One vertex near the middle and below 0.5 is enough to count as blocking.
    for (const Vertex& v : low.vertices) blocksLow |= std::fabs(v.position.x) < 0.3f && v.position.y < 0.5f;
    EXPECT_TRUE(blocksLow);
}

TEST(Props, RampRisesFromTheGroundToTheRoof) {
    MeshData ramp = MakeRampCarMesh();
    float nearStart = 0, nearEnd = 0;
    for (const Vertex& v : ramp.vertices) {
        // The car is 8 long and centred, so each band takes in the last half metre of one end. The
        // climb goes towards +z: low at -4, level with the 2.8 roof at +4.
        if (v.position.z < -3.5f) nearStart = std::max(nearStart, v.position.y);
        if (v.position.z > 3.5f) nearEnd = std::max(nearEnd, v.position.y);
    }
    EXPECT_LT(nearStart, 0.45f);
    EXPECT_NEAR(nearEnd, 2.8f, 0.01f);
}

TEST(Props, TrackPiecesRunFromZeroToTheirLength) {
    // The second length isn't a whole number, which catches pieces assembled from repeated units
    // that stop short or overshoot.
    for (float length : {10.0f, 37.5f}) {
        std::vector<MeshData> pieces = {MakeRailMesh(length), MakeFloorMesh(length, 8), MakeWallMesh(length),
                                        MakeFenceMesh(length)};
        for (const MeshData& m : pieces) {
            SCOPED_TRACE(m.name);
            // The slack of 0.07 lets parts such as posts straddle an end. The tunnel below is held
            // to its far end much more tightly.
            EXPECT_NEAR(m.boundsMin.z, 0, 0.07f);
            EXPECT_NEAR(m.boundsMax.z, length, 0.07f);
        }
        MeshData tunnel = MakeTunnelMesh(length);
        EXPECT_NEAR(tunnel.boundsMax.z, length, 1e-3f);
    }
}

TEST(Props, FloorPiecesJoinFlatAtTheirEnds) {
    MeshData floor = MakeFloorMesh(12, 6);
    // The y entry compares the height with itself, so only the width of 6 and the length of 12 are
    // really tested.
    test::ExpectVecNear(Size(floor), {6, Size(floor).y, 12}, 1e-3f);
    for (const Vertex& v : floor.vertices)
        if (v.position.z < 1e-4f || v.position.z > 12 - 1e-4f) {
            // Anything raised must lie between the ends; a bump at z = 12 would show as a step
            // where the next piece begins.
            EXPECT_LE(v.position.y, 1e-5f);
        }
}

TEST(Props, TunnelLeavesRoomForThreeTracks) {
    MeshData tunnel = MakeTunnelMesh(20);
    // Inside the opening (between the walls, under the crown) nothing stands past the portal.
    for (const Vertex& v : tunnel.vertices)
        if (v.position.z > 1 && std::fabs(v.position.x) < kTunnelHalfWidth - 0.2f) {
            EXPECT_GT(v.position.y, 3.3f);
        }
}

TEST(Props, BridgePassesOverTheTrains) {
    MeshData bridge = MakeBridgeMesh();
    for (const Vertex& v : bridge.vertices)
        if (std::fabs(v.position.x) < 7) {
            EXPECT_GE(v.position.y, kBridgeClearance - 1e-4f);
        }
}

TEST(Props, HousesAndTreesFollowTheirSeed) {
    // Vertex count and top height together act as a fingerprint of a shape. The sets drop repeats,
    // so ten seeds must give at least four different houses and four different trees.
    std::set<std::pair<size_t, float>> houses, trees;
    for (unsigned seed = 0; seed < 10; ++seed) {
        // Built twice from one seed to show that the result depends on the seed alone and not on
        // earlier calls.
        MeshData a = MakeHouseMesh(seed), b = MakeHouseMesh(seed);
        ASSERT_EQ(a.vertices.size(), b.vertices.size());
        EXPECT_EQ(a.boundsMax, b.boundsMax);
        EXPECT_LE(Size(a).x, 7.0f);
        EXPECT_LE(Size(a).z, 7.0f);
        EXPECT_NEAR(a.boundsMin.y, 0, 1e-4f);
        houses.insert({a.vertices.size(), a.boundsMax.y});
        MeshData t = MakeTreeMesh(seed);
        EXPECT_GE(t.boundsMax.y, 2.9f);
        EXPECT_LE(t.boundsMax.y, 6.1f);
        trees.insert({t.vertices.size(), t.boundsMax.y});
    }
    EXPECT_GE(houses.size(), 4u);
    EXPECT_GE(trees.size(), 4u);
}

TEST(Props, PickupsAreDistinctAndAboutAMetreAcross) {
    std::set<std::pair<size_t, float>> shapes;
    for (int k = 0; k <= int(PickupKind::Key); ++k) {
        MeshData m = MakePickupMesh(PickupKind(k));
        SCOPED_TRACE(m.name);
        Vec3 s = Size(m);
        float biggest = std::max({s.x, s.y, s.z});
        EXPECT_GT(biggest, 0.5f);
        EXPECT_LT(biggest, 1.5f);
        Vec3 mid = (m.boundsMin + m.boundsMax) * 0.5f;
        EXPECT_LT(mid.Length(), 0.25f);  // floats about its origin
        // Two kinds with the same triangle count and the same width collapse into one entry and
        // make the count below come out short.
        shapes.insert({Triangles(m), s.x});
    }
    // The 8 is written out, so it has to change along with the number of kinds the loop visits.
    EXPECT_EQ(shapes.size(), 8u);
}

TEST(Props, HoverboardsHoverUnderTheDeck) {
    std::set<size_t> styles;
    for (int s = 0; s < kHoverboardStyleCount; ++s) {
        MeshData m = MakeHoverboardRideMesh(s);
        EXPECT_GT(m.boundsMin.y, 0.05f);  // off the ground
        bool deck = false;
        for (const Vertex& v : m.vertices) deck |= std::fabs(v.position.y - kHoverboardDeckHeight) < 0.01f;
        EXPECT_TRUE(deck);
        EXPECT_NEAR(Size(m).z, 1.5f, 0.25f);
        // Packs two traits into one key. Red is at most 255, so it can't spill into the triangle
        // count: 300 triangles with full red give 300255. Boards of equal triangle count still
        // differ if their first vertex differs in red.
        styles.insert(Triangles(m) * 1000 + size_t(m.vertices[0].color.r * 255));
    }
    EXPECT_EQ(styles.size(), size_t(kHoverboardStyleCount));
    // A style index one past the end wraps round to the first style.
    EXPECT_EQ(MakeHoverboardRideMesh(kHoverboardStyleCount).name, MakeHoverboardRideMesh(0).name);
}

// Gear is modelled around the joint that wears it, so these numbers are offsets from the ankle,
// chest or wrist and not heights above the ground.
TEST(Props, GearSitsWhereItsBoneWearsIt) {
    MeshData shoe = MakeSneakerMesh();
    EXPECT_NEAR(shoe.boundsMin.y, -0.08f, 0.01f);  // sole on the ground below the ankle
    EXPECT_GT(shoe.boundsMax.z, -shoe.boundsMin.z);  // toes ahead
    MeshData pack = MakeJetpackOnBackMesh();
    // The bound is on the foremost point, so the whole pack must lie behind the back.
    EXPECT_LT(pack.boundsMax.z, -0.12f);  // behind the chest
    MeshData magnet = MakeMagnetInHandMesh();
    EXPECT_LT(magnet.boundsMax.y, 0.0f);  // below the wrist, in the fist
    EXPECT_GT(magnet.boundsMax.z, 0.2f);  // held out ahead
}

}  // namespace
}  // namespace sb
