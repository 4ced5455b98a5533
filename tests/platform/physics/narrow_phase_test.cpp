#include "platform/physics/narrow_phase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

namespace sb {
namespace {

// `size` is the full edge length, so a face lies half of it from the centre. Scale is one in these
// helpers, which keeps the numbers in the tables final.
WorldShape Box(Vec3 centre, Vec3 size, Quat rot = {}) {
    ColliderShape s;
    s.type = ShapeType::Box;
    s.size = size;
    return MakeWorldShape(s, {centre, rot, Vec3::One()});
}

WorldShape Sphere(Vec3 centre, float radius) {
    ColliderShape s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    return MakeWorldShape(s, {centre, {}, Vec3::One()});
}

// `height` includes both round caps. The core segment reaches height / 2 - radius either side of
// the centre: 0.6 for height 2 and radius 0.4.
WorldShape Capsule(Vec3 centre, float radius, float height, Quat rot = {}) {
    ColliderShape s;
    s.type = ShapeType::Capsule;
    s.radius = radius;
    s.height = height;
    return MakeWorldShape(s, {centre, rot, Vec3::One()});
}

// The runner's ramp: a slab tilted so that it rises toward +z.
const Quat kRampTilt = Quat::AngleAxis(-21.0f, Vec3::Right());
// Shapes placed along the ramp's own axes have separations that can be read off: a sphere 0.65 up,
// less the half thickness 0.1 and the radius 0.5, leaves 0.05.
const Vec3 kRampUp = kRampTilt * Vec3::Up();
const Vec3 kRampAlong = kRampTilt * Vec3::Forward();
const WorldShape kRamp = Box({}, {2, 0.2f, 10}, kRampTilt);
// A cube turned 45 degrees about y: a vertical edge points along +x at x = sqrt(2).
const WorldShape kDiamond = Box({}, {2, 2, 2}, Quat::AngleAxis(45.0f, Vec3::Up()));
// Half the diagonal of the 2 by 2 square. A sphere of radius 0.5 centred 0.52 beyond it leaves a
// gap of 0.02.
const float kDiamondEdge = std::sqrt(2.0f);
// An unturned capsule stands along y; a quarter turn about z lays it along x, and one about x lays
// it along z.
const Quat kLyingAlongX = Quat::AngleAxis(90.0f, Vec3::Forward());
const Quat kLyingAlongZ = Quat::AngleAxis(90.0f, Vec3::Right());

struct OverlapCase {
    std::string name;
    WorldShape a, b;
    float separation;
    Vec3 normal;  // expected direction from b toward a; zero when not checked
};

// GoogleTest finds this by overload and prints the case name on failure; otherwise it would dump
// the struct's bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class PhysicsNarrowPhaseTable : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PhysicsNarrowPhaseTable, SeparationAndNormal) {
    const OverlapCase& c = GetParam();
    ShapeContact k = Collide(c.a, c.b);
    EXPECT_NEAR(k.separation, c.separation, 1e-4f);
    // The tolerance alone would let a result close to zero change sign unnoticed. Exact touching
    // counts as overlap.
    EXPECT_EQ(k.separation <= 0, c.separation <= 0) << "overlap verdict";
    if (c.normal != Vec3{}) {
        EXPECT_NEAR(k.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(k.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(k.normal.z, c.normal.z, 1e-4f);
    }
    // Swapping the pair flips the normal and keeps the distance.
    ShapeContact swapped = Collide(c.b, c.a);
    EXPECT_NEAR(swapped.separation, k.separation, 1e-4f);
    if (c.normal != Vec3{}) {
        // For unit vectors a dot product of -1 means exactly opposite directions.
        EXPECT_NEAR(Dot(swapped.normal, k.normal), -1.0f, 1e-4f);
    }
}

// Through the middle, a little above centre: the way out is up the slab's thickness.
const float kCapsuleThroughRamp = -(0.55f * std::cos(21.0f * kDegToRad) + 0.4f + 0.1f);

// The upright capsules are raised by 0.6, which puts the lower end of the core segment on the
// ramp's normal: 0.53 - 0.4 - 0.1 = 0.03. For the capsule through the centre that end is at y =
// -0.55, so the way out is 0.55 * cos 21 + 0.4 + 0.1, about 1.01.
INSTANTIATE_TEST_SUITE_P(
    PhysicsRotatedBoxVsRound, PhysicsNarrowPhaseTable,
    ::testing::Values(
        OverlapCase{"SphereAboveRamp", Sphere(kRampUp * 0.65f, 0.5f), kRamp, 0.05f, kRampUp},
        OverlapCase{"SphereSunkIntoRamp", Sphere(kRampUp * 0.55f, 0.5f), kRamp, -0.05f, kRampUp},
        OverlapCase{"SphereSunkHigherUpRamp", Sphere(kRampUp * 0.55f + kRampAlong * 3, 0.5f), kRamp, -0.05f,
                    kRampUp},
        OverlapCase{"SpherePastRampEnd", Sphere(kRampAlong * 5.6f, 0.5f), kRamp, 0.1f, kRampAlong},
        OverlapCase{"UprightCapsuleAboveRamp", Capsule(kRampUp * 0.53f + Vec3{0, 0.6f, 0}, 0.4f, 2), kRamp, 0.03f,
                    kRampUp},
        OverlapCase{"UprightCapsuleSunkIntoRamp", Capsule(kRampUp * 0.47f + Vec3{0, 0.6f, 0}, 0.4f, 2), kRamp,
                    -0.03f, kRampUp},
        OverlapCase{"LyingCapsuleOnRamp", Capsule(kRampUp * 0.42f, 0.3f, 3, kLyingAlongX), kRamp, 0.02f, kRampUp},
        OverlapCase{"CapsuleThroughRampCentre", Capsule({0, 0.05f, 0}, 0.4f, 2), kRamp, kCapsuleThroughRamp, kRampUp},
        OverlapCase{"SphereNearDiamondEdge", Sphere({kDiamondEdge + 0.52f, 0.3f, 0}, 0.5f), kDiamond, 0.02f,
                    Vec3::Right()},
        OverlapCase{"SphereOnDiamondEdge", Sphere({kDiamondEdge + 0.48f, -0.3f, 0}, 0.5f), kDiamond, -0.02f,
                    Vec3::Right()},
        OverlapCase{"CapsuleAcrossDiamondEdge", Capsule({kDiamondEdge + 0.31f, 0, 0}, 0.3f, 3, kLyingAlongZ),
                    kDiamond, 0.01f, Vec3::Right()},
        OverlapCase{"CapsuleAlongDiamondEdge", Capsule({kDiamondEdge + 0.29f, 0, 0}, 0.3f, 3), kDiamond, -0.01f,
                    Vec3::Right()}),
    [](const auto& info) { return info.param.name; });

// The capsule's core ends at y = 1. From there to (0.9, 2.2) is (0.9, 1.2), length 1.5; less both
// radii that leaves 0.5, along (0.6, 0.8). The scaled sphere takes the largest axis by size,
// ignoring sign: 0.5 * 4 = 2, and 3 - 2 - 0.5 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    PhysicsRoundVsRound, PhysicsNarrowPhaseTable,
    ::testing::Values(
        OverlapCase{"SphereBesideCapsule", Sphere({1.05f, 0, 0}, 0.5f), Capsule({}, 0.5f, 3), 0.05f, Vec3::Right()},
        OverlapCase{"SphereIntoCapsuleSide", Sphere({0.95f, 0.9f, 0}, 0.5f), Capsule({}, 0.5f, 3), -0.05f,
                    Vec3::Right()},
        OverlapCase{"SphereAboveCapsuleCap", Sphere({0, 2.1f, 0}, 0.5f), Capsule({}, 0.5f, 3), 0.1f, Vec3::Up()},
        OverlapCase{"SphereOffCapsuleCapAxis", Sphere({0.9f, 2.2f, 0}, 0.5f), Capsule({}, 0.5f, 3), 0.5f,
                    Vec3{0.6f, 0.8f, 0}},
        OverlapCase{"CrossedCapsules", Capsule({0, 0, 0.95f}, 0.4f, 4, kLyingAlongX), Capsule({}, 0.5f, 3), 0.05f,
                    Vec3::Forward()},
        OverlapCase{"SpheresApart", Sphere({0, 0, 3}, 1), Sphere({}, 1.5f), 0.5f, Vec3::Forward()},
        OverlapCase{"ScaledSphereUsesLargestAxis",
                    MakeWorldShape({ShapeType::Sphere, {}, {}, 0.5f, 0, false}, {{0, 0, 3}, {}, {1, -4, 2}}),
                    Sphere({}, 0.5f), 0.5f, Vec3::Forward()}),
    [](const auto& info) { return info.param.name; });

// A unit box turned 45 degrees reaches sqrt(0.5) below its centre, so its edge ends 0.05 above or
// below the face at y = 1. In the scaled case the offset is scaled as well: the centre moves to z
// = 3 and the box spans 1.5 to 4.5, overlapping the other, which starts at 4, by 0.5.
INSTANTIATE_TEST_SUITE_P(
    PhysicsBoxVsBox, PhysicsNarrowPhaseTable,
    ::testing::Values(
        OverlapCase{"DiamondAboveBox",
                    Box({0.3f, 1 + std::sqrt(0.5f) + 0.05f, 0}, {1, 1, 1}, Quat::AngleAxis(45, Vec3::Forward())),
                    Box({}, {2, 2, 2}), 0.05f, Vec3::Up()},
        OverlapCase{"DiamondCornerInBox",
                    Box({0.3f, 1 + std::sqrt(0.5f) - 0.05f, 0}, {1, 1, 1}, Quat::AngleAxis(45, Vec3::Forward())),
                    Box({}, {2, 2, 2}), -0.05f, Vec3::Up()},
        OverlapCase{"BoxesSideBySide", Box({-2.1f, 0.5f, 0}, {2, 2, 2}), Box({}, {2, 2, 2}), 0.1f, -Vec3::Right()},
        OverlapCase{"ScaledBoxesOverlap",
                    MakeWorldShape({ShapeType::Box, {0, 0, 1}, {1, 1, 1}, 0, 0, false}, {{}, {}, {1, 1, 3}}),
                    Box({0, 0, 5}, {2, 2, 2}), -0.5f, -Vec3::Forward()}),
    [](const auto& info) { return info.param.name; });

// Deterministic pseudo-random numbers so the sweep is the same on every machine.
struct Lcg {
    uint64_t state;
    // The state wraps as unsigned arithmetic does. Only 24 of its bits are used, as many as a
    // float holds exactly.
    float Next(float lo, float hi) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    Vec3 NextVec(float lo, float hi) { return {Next(lo, hi), Next(lo, hi), Next(lo, hi)}; }
    Quat NextRotation() { return Quat::AngleAxis(Next(0, 360), NextVec(-1, 1)); }
};

// Treats points along the capsule's core segment as spheres of radius zero, takes the smallest
// distance to the box and subtracts the radius. It relies on Collide for spheres, which the tables
// check on their own.
float SampledCapsuleBoxGap(const WorldShape& capsule, const WorldShape& box) {
    float best = 1e30f;
    for (int i = 0; i <= 4000; ++i) {
        Vec3 p = Lerp(capsule.p0, capsule.p1, i / 4000.0f);
        best = std::fmin(best, Collide(Sphere(p, 0), box).separation);
    }
    return best - capsule.radius;
}

TEST(PhysicsNarrowPhase, CapsuleToRotatedBoxGapIsTheExactMinimum) {
    Lcg rng{7};
    int checked = 0;
    for (int i = 0; i < 300; ++i) {
        WorldShape box = Box(rng.NextVec(-1, 1), rng.NextVec(0.5f, 3), rng.NextRotation());
        WorldShape cap = Capsule(rng.NextVec(-4, 4), rng.Next(0.1f, 0.6f), rng.Next(1.5f, 5), rng.NextRotation());
        ShapeContact k = Collide(cap, box);
        // For overlapping pairs the separation is a depth along the way out, which sampled
        // distances do not measure.
        if (k.separation <= 0) continue;
        float sampled = SampledCapsuleBoxGap(cap, box);
        // Sampling can only overestimate the minimum, by at most a sample spacing.
        EXPECT_LE(k.separation, sampled + 1e-4f) << "case " << i;
        // The core is at most 5 - 2 * 0.1 = 4.8 long, so 4000 steps are about 0.0012 apart, inside
        // this allowance.
        EXPECT_GE(k.separation, sampled - 2e-3f) << "case " << i;
        ++checked;
    }
    // Guards against a sweep that passes because nearly every pair was skipped.
    EXPECT_GT(checked, 100);
}

// The reported normal and depth are a real way out: moving `a` that far along it leaves the pair just
// apart, for every shape pairing.
TEST(PhysicsNarrowPhase, PushingOutAlongTheNormalSeparatesExactly) {
    Lcg rng{11};
    int checked = 0;
    for (int i = 0; i < 600; ++i) {
        auto make = [&rng](int type) {
            Vec3 at = rng.NextVec(-0.5f, 0.5f);
            if (type == 0) return Box(at, rng.NextVec(0.5f, 2), rng.NextRotation());
            if (type == 1) return Sphere(at, rng.Next(0.2f, 1));
            return Capsule(at, rng.Next(0.2f, 0.6f), rng.Next(1.5f, 4), rng.NextRotation());
        };
        // The two remainders step through all nine ordered pairings of box, sphere and capsule
        // every nine rounds.
        WorldShape a = make(i % 3);
        WorldShape b = make((i / 3) % 3);
        ShapeContact k = Collide(a, b);
        if (k.separation >= 0) continue;
        EXPECT_NEAR(k.normal.Length(), 1.0f, 1e-4f);
        // The separation is negative here, so negating it gives the depth: -0.2 moves `a` by
        // 0.201. The extra thousandth makes the result clearly positive.
        Translate(a, k.normal * (-k.separation + 1e-3f));
        float after = Collide(a, b).separation;
        EXPECT_GT(after, 0.0f) << "case " << i;
        // The upper limit catches a depth that is too large, which would also separate the pair
        // but leave a wider gap.
        EXPECT_LT(after, 1.5e-3f) << "case " << i;
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

// The separation alone is Collide's to the bit, unturned boxes (its shortcut) or not: touching,
// apart and overlapping, in every pairing of shapes; the face gap never says more than it.
TEST(PhysicsNarrowPhase, SeparationIsCollidesToTheBit) {
    const struct {
        const char* what;
        WorldShape a, b;
        float gap;
    } table[] = {
        {"unturned boxes apart along x", Box({3, 0, 0}, {2, 2, 2}), Box({}, {2, 2, 2}), 1},
        {"unturned boxes face to face", Box({0, 2, 0}, {2, 2, 2}), Box({}, {2, 2, 2}), 0},
        {"unturned boxes overlapping in z", Box({0, 0, 1.5f}, {2, 2, 2}), Box({}, {2, 2, 2}), -0.5f},
        {"a turned box by an unturned one", kDiamond, Box({kDiamondEdge + 1.5f, 0, 0}, {2, 2, 2}), 0.5f},
    };
    for (const auto& c : table) {
        EXPECT_NEAR(Separation(c.a, c.b), c.gap, 1e-5f) << c.what;
        EXPECT_EQ(Separation(c.a, c.b), Collide(c.a, c.b).separation) << c.what;
    }
    Lcg rng{23};
    for (int i = 0; i < 900; ++i) {
        auto make = [&rng, i](int type) {
            Vec3 at = rng.NextVec(-2, 2);
            // Snapped to a grid of quarters, so many pairs touch exactly.
            at = {std::round(at.x * 4) / 4, std::round(at.y * 4) / 4, std::round(at.z * 4) / 4};
            if (type == 0) return Box(at, rng.NextVec(0.5f, 2), i % 2 ? Quat{} : rng.NextRotation());
            if (type == 1) return Sphere(at, rng.Next(0.2f, 1));
            return Capsule(at, rng.Next(0.2f, 0.6f), rng.Next(1.5f, 4), rng.NextRotation());
        };
        const WorldShape a = make(i % 3), b = make((i / 3) % 3);
        const float exact = Collide(a, b).separation;
        EXPECT_EQ(Separation(a, b), exact) << "case " << i;
        EXPECT_LE(FaceGap(a, b), exact) << "case " << i;
    }
}

TEST(PhysicsNarrowPhase, CapsuleScaleUsesXZForRadiusAndYForHeight) {
    ColliderShape s{ShapeType::Capsule, {0, 1, 0}, {}, 0.5f, 2, false};
    WorldShape w = MakeWorldShape(s, {{0, 10, 0}, {}, {2, 3, 0.5f}});
    // The larger of the x and z scales applies: 0.5 * 2 = 1, with z's 0.5 ignored.
    EXPECT_FLOAT_EQ(w.radius, 1.0f);
    EXPECT_FLOAT_EQ(w.centre.y, 13.0f);  // the centre offset scales too
    EXPECT_FLOAT_EQ(w.p0.y, 13.0f - 2.0f);  // height 6, less the radius, halved
    EXPECT_FLOAT_EQ(w.p1.y, 13.0f + 2.0f);
}

}  // namespace
}  // namespace sb
