/*
 * Drives a PhysicsWorld step by step and checks two results: where bodies end up and which contact
 * events each Step leaves behind. Tests build a scene from colliders and bodies, change it between
 * steps, call Step, then read Events() before stepping again, because the list describes just the
 * latest step. A touching pair is expected to give Enter once, Stay on each following step and
 * Exit once. Parameter tables cover the variants of one rule, and the last test runs a seeded
 * scene twice to compare the results exactly.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace sb {
namespace {

// At this step a speed of 6 moves a body 0.1 per step, which is how the step counts and distances
// in the tests fit together.
constexpr float kDt = 1.0f / 60.0f;
using Kinds = std::vector<ContactKind>;

// Size is the full edge length, not half of it: a box of height 1 centred at y = -0.5 has its top
// at y = 0, as the floors here rely on.
ColliderShape BoxShape(Vec3 size, bool trigger = false) { return {ShapeType::Box, {}, size, 0, 0, trigger}; }
ColliderShape SphereShape(float radius, bool trigger = false) {
    return {ShapeType::Sphere, {}, {}, radius, 0, trigger};
}
// Height is the total including both round caps, so CapsuleShape(0.5f, 2) rests with its centre 1
// above the floor, and its lower cap's centre is 0.5 above it.
ColliderShape CapsuleShape(float radius, float height, bool trigger = false) {
    return {ShapeType::Capsule, {}, {}, radius, height, trigger};
}

// Handles of a body and the one collider attached to it. Events name the collider, while position
// and velocity live on the body, so tests need both.
struct Actor {
    BodyId body;
    ColliderId collider;
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    PhysicsWorld world;

    // Leaves d.body at its default, and a collider with no body is what these tests mean by
    // static. The user value comes back in the contact events.
    ColliderId AddStatic(ColliderShape shape, Vec3 at, Quat rot = {}, uint64_t user = 0) {
        ColliderDesc d;
        d.shape = shape;
        d.pose = {at, rot, Vec3::One()};
        d.user = user;
        return world.AddCollider(d);
    }
    // The body is added first because the collider's description needs its id. Both get the same
    // world position: the collider's pose is not relative to the body.
    Actor AddActor(ColliderShape shape, Vec3 at, bool kinematic = false, bool gravity = true, uint64_t user = 0) {
        BodyDesc bd;
        bd.position = at;
        bd.isKinematic = kinematic;
        bd.useGravity = gravity;
        BodyId body = world.AddBody(bd);
        ColliderDesc d;
        d.shape = shape;
        d.pose = {at, {}, Vec3::One()};
        d.body = body;
        d.user = user;
        return {body, world.AddCollider(d)};
    }
    // What the engine does when it puts an object somewhere: body and collider together.
    void Place(const Actor& a, Vec3 at) {
        // Setting the body's position does not bring the collider along, since Step moves
        // colliders by the body's change over that step. Skipping the second call would leave the
        // collider at its old place. The pose's rotation is reset to identity.
        world.GetBody(a.body)->position = at;
        world.SetColliderPose(a.collider, {at, {}, Vec3::One()});
    }
    // Dereferences without a check, so the actor's body must still exist; GetBody returns null for
    // a removed one.
    Body& BodyOf(const Actor& a) { return *world.GetBody(a.body); }
    // Accepts the pair in either order, so tests don't depend on which collider the world puts
    // first. Kinds keep the order of the event list, and an empty result means the pair reported
    // nothing in the last step.
    Kinds PairEvents(ColliderId x, ColliderId y) const {
        Kinds kinds;
        for (const ContactEvent& e : world.Events()) {
            if ((e.a == x && e.b == y) || (e.a == y && e.b == x)) kinds.push_back(e.kind);
        }
        return kinds;
    }
    // Floor top at y = 0 and a capsule standing on it, settled.
    Actor SettleRunnerOnFloor(ColliderId& floor, uint64_t floorUser = 0, uint64_t runnerUser = 0) {
        // The capsule starts at 1.2, 0.2 above its resting height, and falls that far in about 12
        // steps. Thirty steps therefore leave the Enter well behind, so callers start from a pair
        // that is already reporting Stay.
        floor = AddStatic(BoxShape({10, 1, 10}), {0, -0.5f, 0}, {}, floorUser);
        Actor runner = AddActor(CapsuleShape(0.5f, 2), {0, 1.2f, 0}, false, true, runnerUser);
        for (int i = 0; i < 30; ++i) world.Step(kDt);
        // A non-fatal check is needed here because the ASSERT macros can't be used in a function
        // that returns a value.
        EXPECT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::CollisionStay});
        return runner;
    }
};

TEST_F(PhysicsWorldTest, FallingBodyEntersThenStaysEveryStepThenExitsWhenLifted) {
    ColliderId floor = AddStatic(BoxShape({10, 1, 10}), {0, -0.5f, 0});
    Actor runner = AddActor(CapsuleShape(0.5f, 2), {0, 3, 0});
    int entered = -1;
    // Stops at the first step with an event, which must be a lone Enter. The capsule's bottom
    // starts 2 above the floor, so the fall takes sqrt(2 * 2 / 9.81), about 0.64 s or 38 steps;
    // the limit of 120 just ends the loop if contact never comes.
    for (int step = 0; step < 120 && entered < 0; ++step) {
        world.Step(kDt);
        Kinds kinds = PairEvents(runner.collider, floor);
        if (!kinds.empty()) {
            ASSERT_EQ(kinds, Kinds{ContactKind::CollisionEnter});
            entered = step;
        }
    }
    ASSERT_GE(entered, 30) << "a two metre drop takes over half a second";
    for (int step = 0; step < 60; ++step) {
        world.Step(kDt);
        ASSERT_EQ(world.Events().size(), 1u);
        ASSERT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::CollisionStay}) << "step " << step;
    }
    EXPECT_NEAR(BodyOf(runner).position.y, 1.0f, 1e-3f);
    // Exactly zero, not nearly: gravity adds downward speed in each step, and the contact has to
    // remove all of it or the speed would build up while standing.
    EXPECT_EQ(BodyOf(runner).velocity.y, 0.0f);
    EXPECT_NEAR(world.Desc(runner.collider)->pose.position.y, BodyOf(runner).position.y, 1e-6f);

    Place(runner, {0, 3, 0});
    // The runner is at rest when lifted, so without gravity it hangs at y = 3 and the quiet steps
    // can't be disturbed by a new landing.
    BodyOf(runner).useGravity = false;
    world.Step(kDt);
    EXPECT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::CollisionExit});
    for (int step = 0; step < 10; ++step) {
        world.Step(kDt);
        EXPECT_TRUE(world.Events().empty());
    }
}

TEST_F(PhysicsWorldTest, SidewaysIntoALowBoxPushesOutSidewaysAndRemovesOnlyTheVelocityIntoIt) {
    AddStatic(BoxShape({20, 1, 20}), {0, -0.5f, 0});
    ColliderId block = AddStatic(BoxShape({1, 0.8f, 10}), {0, 0.4f, 0});
    Actor runner = AddActor(CapsuleShape(0.5f, 2), {-2, 1, 0});
    // The block's near face is at x = -0.5, so a capsule of radius 0.5 must stop at x = -1, 1 away
    // from its start and reached after 12 of the 30 steps. The z speed of 1 runs along the face
    // and has to survive, giving 0.5 after half a second.
    BodyOf(runner).velocity = {5, 0, 1};
    for (int step = 0; step < 30; ++step) world.Step(kDt);
    const Body& b = BodyOf(runner);
    EXPECT_NEAR(b.position.x, -1.0f, 1e-4f);
    // The lower cap's centre is at y = 0.5, below the block's top at 0.8, so the nearest way out
    // is sideways.
    EXPECT_NEAR(b.position.y, 1.0f, 1e-3f) << "not lifted onto the block";
    EXPECT_NEAR(b.position.z, 0.5f, 1e-4f);
    EXPECT_EQ(b.velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(b.velocity.z, 1.0f);
    EXPECT_EQ(PairEvents(runner.collider, block), Kinds{ContactKind::CollisionStay});
}

// A slab rising toward +z whose top surface starts level with the floor at z = 5.
TEST_F(PhysicsWorldTest, RunnerOnARampIsLiftedAndKeepsAdvancing) {
    const float tilt = 21.0f * kDegToRad;
    const Quat rot = Quat::AngleAxis(-21.0f, Vec3::Right());
    const Vec3 up = rot * Vec3::Up(), along = rot * Vec3::Forward();
    AddStatic(BoxShape({10, 1, 60}), {0, -0.5f, 20});
    // Built from the low edge of the top surface, the point (0, 0, 5): half the thickness down
    // along the slab's own up, then half the length along the slope. The top surface ends near z =
    // 5 + 10 * cos(21 degrees) = 14.3, beyond the runner's last position at about z = 14.
    ColliderId ramp = AddStatic(BoxShape({3, 0.4f, 10}), Vec3{0, 0, 5} - up * 0.2f + along * 5.0f, rot);
    Actor runner = AddActor(CapsuleShape(0.4f, 1.8f), {0, 0.9f, 0});

    const float speed = 6.0f;
    bool touchedRamp = false;
    float lastY = 0;
    for (int step = 0; step < 140; ++step) {
        Vec3 before = BodyOf(runner).position;
        BodyOf(runner).velocity.z = speed;
        world.Step(kDt);
        const Body& b = BodyOf(runner);
        // The ramp's normal leans toward -z, so a push straight along it would cost forward
        // movement. The full 0.1 per step is required, meaning the slope may only raise the
        // runner.
        ASSERT_NEAR(b.position.z - before.z, speed * kDt, 1e-4f) << "pushed back at step " << step;
        ASSERT_FLOAT_EQ(b.velocity.z, speed);
        if (!PairEvents(runner.collider, ramp).empty()) touchedRamp = true;
        float z = b.position.z;
        // Checks the height only where the runner is clear of both the join with the floor and the
        // top end. At z = 10 the expected centre is 5 * 0.384 + 0.4 / 0.934 + 0.5, about 2.85,
        // where 0.5 is the distance from the lower cap's centre to the capsule's centre.
        if (z > 6 && z < 13) {
            // Resting on the slope: the lower cap's centre sits radius / cos(tilt) above the surface.
            float expected = (z - 5) * std::tan(tilt) + 0.4f / std::cos(tilt) + 0.5f;
            EXPECT_NEAR(b.position.y, expected, 0.02f) << "at z " << z;
            EXPECT_GT(b.position.y, lastY);
        }
        lastY = b.position.y;
    }
    EXPECT_TRUE(touchedRamp);
    EXPECT_GT(BodyOf(runner).position.z, 13.0f);
}

// Gap is the distance between the sphere's bottom and the surface below it; a negative gap means
// overlap. The cases place the skin's limit between 0.006 and 0.02.
struct SkinCase {
    std::string name;
    float gap;
    bool touching;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }

// Takes the world and helpers from the fixture and adds the parameter through WithParamInterface,
// because TestWithParam would bring in a second Test base.
class PhysicsSkinTable : public PhysicsWorldTest, public ::testing::WithParamInterface<SkinCase> {};

// A hovering body still counts as touching within the skin; triggers need a real overlap.
TEST_P(PhysicsSkinTable, HoveringBodyTouchesOnlyWithinTheSkin) {
    const SkinCase& c = GetParam();
    ColliderId floor = AddStatic(BoxShape({10, 1, 10}), {0, -0.5f, 0});
    ColliderId pad = AddStatic(BoxShape({1, 1, 1}, true), {3, -0.5f, 0});
    // Gravity is off so the gap under test isn't changed by falling. The sensor hovers over the
    // solid floor as well as the pad, so the checks look at named pairs and not at the total
    // number of events.
    Actor runner = AddActor(SphereShape(0.5f), {0, 0.5f + c.gap, 0}, false, false);
    Actor sensor = AddActor(SphereShape(0.5f), {3, 0.5f + c.gap, 0}, false, false);
    world.Step(kDt);
    EXPECT_EQ(PairEvents(runner.collider, floor),
              c.touching ? Kinds{ContactKind::CollisionEnter} : Kinds{});
    EXPECT_EQ(PairEvents(sensor.collider, pad), c.gap < 0 ? Kinds{ContactKind::TriggerEnter} : Kinds{});
}

// The names become part of the test names, so they must be unique within a table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsSkinTable,
                         ::testing::Values(SkinCase{"Sunk", -0.05f, true}, SkinCase{"WithinSkin", 0.006f, true},
                                           SkinCase{"PastSkin", 0.02f, false}),
                         [](const auto& info) { return info.param.name; });

struct TriggerCase {
    std::string name;
    bool moverKinematic;
    ColliderShape mover;
    ColliderShape fixed;  // static, at the origin
    ContactKind enter;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class PhysicsTriggerTable : public PhysicsWorldTest, public ::testing::WithParamInterface<TriggerCase> {};

// The mover passes along z from -4 to +4 through something at the origin.
TEST_P(PhysicsTriggerTable, OneEnterThenStaysThenOneExit) {
    const TriggerCase& c = GetParam();
    ColliderId fixed = AddStatic(c.fixed, {});
    Actor mover = AddActor(c.mover, {0, 0, -4}, c.moverKinematic, false);
    Kinds seen;
    for (int step = 0; step < 80; ++step) {
        if (c.moverKinematic) {
            // Both branches advance 0.1 per step, so 80 steps cover the 8 units from -4 to +4. A
            // kinematic body has to be placed by hand because Step doesn't move it by its
            // velocity.
            Place(mover, BodyOf(mover).position + Vec3{0, 0, 0.1f});
        } else {
            BodyOf(mover).velocity = {0, 0, 6};
        }
        world.Step(kDt);
        for (ContactKind k : PairEvents(mover.collider, fixed)) seen.push_back(k);
    }
    // At least five events ensure that there are several Stays between first and last; with fewer
    // the loop below would check little or nothing.
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen.front(), c.enter);
    // Relies on Enter, Stay and Exit being consecutive values in ContactKind, so adding 1 gives
    // the matching Stay and 2 the matching Exit. Reordering the enum breaks this.
    EXPECT_EQ(seen.back(), static_cast<ContactKind>(static_cast<int>(c.enter) + 2));
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i], static_cast<ContactKind>(static_cast<int>(c.enter) + 1)) << "event " << i;
    }
    EXPECT_GT(BodyOf(mover).position.z, 3.0f) << "triggers never block";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsTriggerTable,
    ::testing::Values(
        TriggerCase{"DynamicBodyThroughTriggerSphere", false, CapsuleShape(0.4f, 1.8f), SphereShape(1, true),
                    ContactKind::TriggerEnter},
        TriggerCase{"KinematicBodyThroughTriggerBox", true, CapsuleShape(0.4f, 1.8f), BoxShape({2, 2, 2}, true),
                    ContactKind::TriggerEnter},
        TriggerCase{"KinematicTriggerThroughSolidBox", true, BoxShape({1, 1, 1}, true), BoxShape({2, 2, 2}),
                    ContactKind::TriggerEnter},
        TriggerCase{"DynamicTriggerThroughTriggerSphere", false, SphereShape(0.5f, true), SphereShape(1, true),
                    ContactKind::TriggerEnter}),
    [](const auto& info) { return info.param.name; });

struct SilentCase {
    std::string name;
    std::function<void(PhysicsWorld&)> build;
};

void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

// Needs no actor helpers, so each case fills a fresh world itself. The shapes in every case
// overlap, so silence comes from the rules on which pairs count and not from distance.
class PhysicsSilentPairs : public ::testing::TestWithParam<SilentCase> {};

TEST_P(PhysicsSilentPairs, ReportNothing) {
    PhysicsWorld world;
    // Without gravity the one dynamic body in the table stays put, and the overlap is the same in
    // all five steps.
    world.SetGravity({});
    GetParam().build(world);
    for (int step = 0; step < 5; ++step) {
        world.Step(kDt);
        EXPECT_TRUE(world.Events().empty()) << "step " << step;
    }
}

ColliderDesc At(ColliderShape shape, Vec3 at, BodyId body = {}) {
    ColliderDesc d;
    d.shape = shape;
    d.pose.position = at;
    d.body = body;
    return d;
}

// The body keeps its default position even when its collider is placed elsewhere, which is fine
// because poses are given in world space.
BodyId Kinematic(PhysicsWorld& w) {
    BodyDesc d;
    d.isKinematic = true;
    return w.AddBody(d);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsSilentPairs,
    ::testing::Values(
        SilentCase{"TwoTriggersWithoutBodies",
                   [](PhysicsWorld& w) {
                       w.AddCollider(At(SphereShape(1, true), {}));
                       w.AddCollider(At(SphereShape(1, true), {0.5f, 0, 0}));
                   }},
        SilentCase{"TriggerAndSolidWithoutBodies",
                   [](PhysicsWorld& w) {
                       w.AddCollider(At(SphereShape(1, true), {}));
                       w.AddCollider(At(BoxShape({2, 2, 2}), {0.5f, 0, 0}));
                   }},
        SilentCase{"TwoStaticSolids",
                   [](PhysicsWorld& w) {
                       w.AddCollider(At(BoxShape({2, 2, 2}), {}));
                       w.AddCollider(At(BoxShape({2, 2, 2}), {0.5f, 0, 0}));
                   }},
        SilentCase{"KinematicSolidInStaticSolid",
                   [](PhysicsWorld& w) {
                       w.AddCollider(At(BoxShape({2, 2, 2}), {}));
                       w.AddCollider(At(BoxShape({2, 2, 2}), {0.5f, 0, 0}, Kinematic(w)));
                   }},
        SilentCase{"TwoKinematicSolids",
                   [](PhysicsWorld& w) {
                       w.AddCollider(At(BoxShape({2, 2, 2}), {}, Kinematic(w)));
                       w.AddCollider(At(BoxShape({2, 2, 2}), {0.5f, 0, 0}, Kinematic(w)));
                   }},
        SilentCase{"ABodysOwnColliders",
                   [](PhysicsWorld& w) {
                       // This body is dynamic, and a solid and a trigger overlap, which would
                       // report if they belonged to different owners. Sharing a body is what
                       // silences the pair.
                       BodyId b = w.AddBody({});
                       w.AddCollider(At(BoxShape({2, 2, 2}), {}, b));
                       w.AddCollider(At(SphereShape(1, true), {0.5f, 0, 0}, b));
                   }},
        SilentCase{"DisabledTriggerOverBody",
                   [](PhysicsWorld& w) {
                       ColliderDesc d = At(SphereShape(1, true), {});
                       d.enabled = false;
                       w.AddCollider(d);
                       w.AddCollider(At(BoxShape({1, 1, 1}), {}, Kinematic(w)));
                   }}),
    [](const auto& info) { return info.param.name; });

enum class Side { Floor, Runner, RunnerBody };

struct GoneCase {
    std::string name;
    Side side;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class PhysicsDisableTable : public PhysicsWorldTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(PhysicsDisableTable, ReportsExitOnceAndEnterWhenBack) {
    ColliderId floor;
    Actor runner = SettleRunnerOnFloor(floor);
    // Anything other than Floor switches off the runner's collider; this table has no RunnerBody
    // case.
    ColliderId off = GetParam().side == Side::Floor ? floor : runner.collider;
    world.SetColliderEnabled(off, false);
    world.Step(kDt);
    EXPECT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::CollisionExit});
    for (int step = 0; step < 5; ++step) {
        world.Step(kDt);
        EXPECT_TRUE(world.Events().empty());
    }
    // The runner has been falling since contact ended. It is put back at its resting height with
    // no speed, so the first step after enabling finds the two touching again and must report
    // Enter, not Stay.
    Place(runner, {0, 1, 0});
    BodyOf(runner).velocity = {};
    world.SetColliderEnabled(off, true);
    world.Step(kDt);
    EXPECT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::CollisionEnter});
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsDisableTable,
                         ::testing::Values(GoneCase{"Floor", Side::Floor}, GoneCase{"Runner", Side::Runner}),
                         [](const auto& info) { return info.param.name; });

class PhysicsRemoveTable : public PhysicsWorldTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(PhysicsRemoveTable, ReportsExitOnceWithTheUserValues) {
    ColliderId floor;
    Actor runner = SettleRunnerOnFloor(floor, 11, 22);
    switch (GetParam().side) {
        case Side::Floor: EXPECT_TRUE(world.RemoveCollider(floor)); break;
        case Side::Runner: EXPECT_TRUE(world.RemoveCollider(runner.collider)); break;
        // Removing the body must end its collider's contact too, without a separate RemoveCollider
        // call.
        case Side::RunnerBody: EXPECT_TRUE(world.RemoveBody(runner.body)); break;
    }
    world.Step(kDt);
    ASSERT_EQ(world.Events().size(), 1u);
    // The reference points into the list of this step, so it is read before the loop below steps
    // again. The user values must still be there although one collider is already gone.
    const ContactEvent& e = world.Events()[0];
    EXPECT_EQ(e.kind, ContactKind::CollisionExit);
    // Either collider may come first in the event, so the side holding the floor is looked up
    // before comparing.
    EXPECT_EQ(e.a == floor ? e.userA : e.userB, 11u);
    EXPECT_EQ(e.a == floor ? e.userB : e.userA, 22u);
    for (int step = 0; step < 5; ++step) {
        world.Step(kDt);
        EXPECT_TRUE(world.Events().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsRemoveTable,
                         ::testing::Values(GoneCase{"Floor", Side::Floor}, GoneCase{"RunnerCollider", Side::Runner},
                                           GoneCase{"RunnerBody", Side::RunnerBody}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsWorldTest, ReplacingAColliderInItsSlotIsANewPair) {
    ColliderId floor;
    Actor runner = SettleRunnerOnFloor(floor, 11);
    world.RemoveCollider(floor);
    ColliderId replacement = AddStatic(BoxShape({10, 1, 10}), {0, -0.5f, 0}, {}, 12);
    // The new collider must land in the same slot, or the test would prove nothing. The pair has
    // to be told apart by the whole id: comparing the index alone would turn Exit and Enter into
    // one Stay.
    ASSERT_EQ(replacement.index, floor.index);
    world.Step(kDt);
    EXPECT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::CollisionExit});
    EXPECT_EQ(PairEvents(runner.collider, replacement), Kinds{ContactKind::CollisionEnter});
}

TEST_F(PhysicsWorldTest, FlippingATouchingColliderToTriggerSwapsTheKindOfContact) {
    ColliderId floor;
    Actor runner = SettleRunnerOnFloor(floor);
    // The change is made in place on the shape between steps. The next step must close the solid
    // contact before opening the trigger one, so both events appear in that order.
    world.EditShape(floor)->isTrigger = true;
    world.Step(kDt);
    // The extra parentheses keep the comma inside the braces from being read as a macro argument
    // separator.
    EXPECT_EQ(PairEvents(runner.collider, floor), (Kinds{ContactKind::CollisionExit, ContactKind::TriggerEnter}));
    world.Step(kDt);
    EXPECT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::TriggerStay});
    EXPECT_LT(BodyOf(runner).position.y, 1.0f) << "a trigger no longer holds the runner up";
}

TEST_F(PhysicsWorldTest, RecycledChunkHandsTheRunnerFromOneFloorToTheOther) {
    ColliderId floor;
    Actor runner = SettleRunnerOnFloor(floor);
    ColliderId ahead = AddStatic(BoxShape({10, 1, 10}), {0, -0.5f, 1000});
    // The two floors trade places between steps, so the runner has ground under it throughout.
    // Contacts follow the collider's id and not the spot: one step ends the old pair, begins the
    // new one and leaves the height unchanged.
    world.SetColliderPose(floor, {{0, -0.5f, 1000}, {}, Vec3::One()});
    world.SetColliderPose(ahead, {{0, -0.5f, 0}, {}, Vec3::One()});
    world.Step(kDt);
    EXPECT_EQ(PairEvents(runner.collider, floor), Kinds{ContactKind::CollisionExit});
    EXPECT_EQ(PairEvents(runner.collider, ahead), Kinds{ContactKind::CollisionEnter});
    EXPECT_NEAR(BodyOf(runner).position.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, TwoDynamicBodiesTouchingReportOnePair) {
    world.SetGravity({});
    Actor a = AddActor(SphereShape(0.5f), {0, 0, 0});
    // The centres are 0.9 apart and the radii add up to 1, so the spheres overlap by 0.1. Solving
    // must separate them to exactly touching, and the pair must not be listed a second time in
    // reverse order.
    Actor b = AddActor(SphereShape(0.5f), {0.9f, 0, 0});
    world.Step(kDt);
    ASSERT_EQ(world.Events().size(), 1u);
    EXPECT_EQ(PairEvents(a.collider, b.collider), Kinds{ContactKind::CollisionEnter});
    EXPECT_NEAR(Distance(BodyOf(a).position, BodyOf(b).position), 1.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, KinematicBodiesMoveOnlyWhereTheEngineSaysButStillCarryRiders) {
    Actor train = AddActor(BoxShape({3, 2, 20}), {0, 1, 0}, true);
    BodyOf(train).velocity = {0, 0, 10};
    // The roof is at y = 2, so the rider comes to rest with its centre at 3 after falling 0.5. The
    // train's speed of 10 must leave its own position exactly unchanged.
    Actor rider = AddActor(CapsuleShape(0.5f, 2), {0, 3.5f, 0});
    for (int step = 0; step < 60; ++step) world.Step(kDt);
    EXPECT_EQ(BodyOf(train).position, (Vec3{0, 1, 0}));
    EXPECT_NEAR(BodyOf(rider).position.y, 3.0f, 1e-3f) << "stands on the roof";
    EXPECT_EQ(PairEvents(rider.collider, train.collider), Kinds{ContactKind::CollisionStay});
}

TEST_F(PhysicsWorldTest, ABodyCarriesAllItsCollidersByTheSameDelta) {
    BodyId body = world.AddBody({});
    ColliderDesc d;
    d.shape = SphereShape(0.5f);
    d.body = body;
    d.pose.position = {0, 1, 0};
    ColliderId head = world.AddCollider(d);
    d.pose.position = {0, -1, 2};
    ColliderId foot = world.AddCollider(d);
    world.GetBody(body)->velocity = {1, 2, 3};
    world.Step(0.5f);
    Vec3 moved = world.GetBody(body)->position;
    // Velocity is updated before position: 2 - 9.81 * 0.5 = -2.905, times 0.5 gives -1.4525.
    // Moving with the old velocity would give +1 instead.
    EXPECT_NEAR(moved.y, (2 - 9.81f * 0.5f) * 0.5f, 1e-5f);
    // The body starts at the origin, so its new position is also the distance moved. Each collider
    // must keep its offset and shift by exactly that amount.
    EXPECT_EQ(world.Desc(head)->pose.position, Vec3(0, 1, 0) + moved);
    EXPECT_EQ(world.Desc(foot)->pose.position, Vec3(0, -1, 2) + moved);
}

struct ForceCase {
    std::string name;
    ForceMode mode;
    float mass;
    Vec3 amount;
    Vec3 velocityAfterOneStep;
};

void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }

class PhysicsForceTable : public ::testing::TestWithParam<ForceCase> {};

TEST_P(PhysicsForceTable, ChangesVelocityOnceByMode) {
    const ForceCase& c = GetParam();
    PhysicsWorld world;
    BodyDesc d;
    d.mass = c.mass;
    d.useGravity = false;
    BodyId id = world.AddBody(d);
    world.GetBody(id)->AddForce(c.amount, c.mode);
    // The long step makes the modes easy to tell apart. Force gives 8 / 2 * 0.5 = 2, Acceleration
    // ignores mass and gives 8 * 0.5 = 4, Impulse ignores time and gives 8 / 4 = 2, and
    // VelocityChange adds the full 8.
    world.Step(0.5f);
    Vec3 v = world.GetBody(id)->velocity;
    EXPECT_NEAR(v.x, c.velocityAfterOneStep.x, 1e-5f);
    EXPECT_NEAR(v.y, c.velocityAfterOneStep.y, 1e-5f);
    world.Step(0.5f);
    EXPECT_EQ(world.GetBody(id)->velocity, v) << "applied once, then cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsForceTable,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2, {8, 0, 0}, {2, 0, 0}},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 2, {8, 0, 0}, {4, 0, 0}},
                      ForceCase{"Impulse", ForceMode::Impulse, 4, {0, 8, 0}, {0, 2, 0}},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 4, {0, 8, 0}, {0, 8, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsWorldTest, StaleHandlesAreRefusedEverywhere) {
    EXPECT_FALSE(world.IsValid(ColliderId{}));
    EXPECT_FALSE(world.IsValid(BodyId{}));
    ColliderId c = AddStatic(BoxShape({1, 1, 1}), {});
    BodyId b = world.AddBody({});
    ASSERT_TRUE(world.RemoveCollider(c));
    ASSERT_TRUE(world.RemoveBody(b));

    EXPECT_FALSE(world.RemoveCollider(c));
    EXPECT_FALSE(world.SetColliderPose(c, {}));
    EXPECT_FALSE(world.SetColliderEnabled(c, false));
    EXPECT_EQ(world.EditShape(c), nullptr);
    EXPECT_EQ(world.Desc(c), nullptr);
    EXPECT_FALSE(world.RemoveBody(b));
    EXPECT_EQ(world.GetBody(b), nullptr);
    ColliderDesc onStaleBody;
    onStaleBody.body = b;
    // A collider for a removed body is refused outright rather than added as a static one.
    EXPECT_FALSE(world.AddCollider(onStaleBody));

    // Fills the freed slots again, so the old ids now share an index with live objects. They must
    // still be refused, including when just one of the two ids passed to AttachCollider is old.
    ColliderId reused = AddStatic(BoxShape({1, 1, 1}), {}, {}, 5);
    BodyId reusedBody = world.AddBody({});
    EXPECT_EQ(reused.index, c.index);
    EXPECT_EQ(reusedBody.index, b.index);
    EXPECT_FALSE(world.IsValid(c));
    EXPECT_FALSE(world.AttachCollider(c, reusedBody));
    EXPECT_FALSE(world.AttachCollider(reused, b));
    EXPECT_TRUE(world.AttachCollider(reused, reusedBody));
    EXPECT_EQ(world.Desc(reused)->body, reusedBody);
    EXPECT_EQ(world.Desc(reused)->user, 5u);
}

// ---- determinism ----

struct Trace {
    std::vector<Vec3> positions;
    std::vector<ContactEvent> events;
};

Trace RunBusyScene() {
    PhysicsWorld world;
    uint64_t seed = 99;
    // A small generator with a fixed seed, so both runs build the same scene. Unsigned overflow
    // wraps by definition; 16 of the upper bits are scaled to 0..1 with both ends possible, then
    // stretched to lo..hi.
    auto next = [&seed](float lo, float hi) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>((seed >> 40) & 0xFFFF) / 65535.0f;
    };
    world.AddCollider(At(BoxShape({12, 1, 400}), {0, -0.5f, 150}));
    for (int i = 0; i < 120; ++i) {
        ColliderDesc d = At(BoxShape({next(0.5f, 2), next(0.3f, 2), next(0.5f, 6)}),
                            {next(-3, 3), next(0, 1), next(0, 300)});
        d.pose.rotation = Quat::AngleAxis(next(-30, 30), Vec3::Right());
        world.AddCollider(d);
    }
    for (int i = 0; i < 40; ++i) world.AddCollider(At(SphereShape(0.5f, true), {next(-3, 3), 1, next(0, 300)}));
    std::vector<BodyId> bodies;
    for (int i = 0; i < 4; ++i) {
        BodyDesc bd;
        bd.position = {-2.5f + i * 1.7f, 2, 0};
        bd.velocity = {next(-1, 1), 0, next(5, 12)};
        BodyId b = world.AddBody(bd);
        world.AddCollider(At(CapsuleShape(0.4f, 1.8f), bd.position, b));
        bodies.push_back(b);
    }
    BodyDesc trainDesc;
    trainDesc.isKinematic = true;
    BodyId train = world.AddBody(trainDesc);
    ColliderId trainBox = world.AddCollider(At(BoxShape({2.5f, 3, 15}), {0, 1.5f, 100}, train));

    Trace trace;
    for (int step = 0; step < 240; ++step) {
        // Every 30 steps one body gets an upward kick, in turn: step 0 kicks body 0, step 30 body
        // 1, step 120 body 0 again. This keeps contacts ending and starting during the run.
        if (step % 30 == 0) world.GetBody(bodies[step / 30 % 4])->AddForce({0, 6, 0}, ForceMode::VelocityChange);
        // Moves only the collider, from z = 100 down to 52.2 at the last step; the kinematic body
        // itself stays where it was added.
        world.SetColliderPose(trainBox, {{0, 1.5f, 100 - step * 0.2f}, {}, Vec3::One()});
        world.Step(kDt);
        for (BodyId b : bodies) trace.positions.push_back(world.GetBody(b)->position);
        trace.events.insert(trace.events.end(), world.Events().begin(), world.Events().end());
    }
    return trace;
}

TEST(PhysicsDeterminism, IdenticalRunsGiveIdenticalResults) {
    Trace first = RunBusyScene();
    Trace second = RunBusyScene();
    ASSERT_EQ(first.positions.size(), second.positions.size());
    // Compared with exact equality, since a tolerance would hide small differences that grow over
    // many steps. Sizes are checked first so the second list can be indexed safely.
    for (size_t i = 0; i < first.positions.size(); ++i) ASSERT_EQ(first.positions[i], second.positions[i]) << i;
    ASSERT_EQ(first.events.size(), second.events.size());
    // Guards against an empty pass: two runs without contacts would also be identical.
    ASSERT_GT(first.events.size(), 100u) << "the scene should be busy";
    for (size_t i = 0; i < first.events.size(); ++i) {
        EXPECT_EQ(first.events[i].kind, second.events[i].kind);
        EXPECT_EQ(first.events[i].a, second.events[i].a);
        EXPECT_EQ(first.events[i].b, second.events[i].b);
    }
}

}  // namespace
}  // namespace sb
