// The track's scene content: chunks and their walls, and obstacle templates whose colliders make
// the runner's contact rules play as designed. A capsule shaped like the runner's is run into
// each obstacle through the engine's physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "scene/track_objects.h"
#include "scene/track_templates.h"
#include "world/Chekdestroi.h"

namespace sb {
namespace {

// Builds the real chunks, obstacles and pickups in a small scene and checks them in two ways. Some
// tests measure: WorldBox turns a placed collider into world bounds, which are compared with the
// heights, widths and tags play depends on. Others drive a capsule: Probe creates it, Run moves it
// while stepping the engine, and ContactLog keeps the tags it hits. The template pointers are
// filled while SetUp loads the scene, so tests clone from them with Place rather than building
// their own.
struct Box {
    Vec3 min, max;
};

// World-space bounds of a box collider, rotation included.
Box WorldBox(const BoxCollider& c) {
    const Transform& t = c.transform();
    // Starts inside out, so the first corner replaces both limits whatever its sign.
    Box b{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    const Vec3 h = c.size() * 0.5f;
    // The three low bits of i pick the sign on each axis, so i = 5 is +x, -y, +z. All eight
    // corners are needed because a rotated box, such as a sloping one, can have its extreme at any
    // of them.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = c.center() + Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
        const Vec3 w = t.TransformPoint(corner);
        for (int k = 0; k < 3; ++k) {
            b.min[k] = std::min(b.min[k], w[k]);
            b.max[k] = std::max(b.max[k], w[k]);
        }
    }
    return b;
}

// Collects the tags of everything the probe's collider runs into.
class ContactLog : public Behaviour {
public:
    std::vector<std::string> tags;
    void OnCollisionEnter(const Collision& c) override { tags.push_back(c.gameObject->tag); }
    bool Touched(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }
    // The floor carries the same "wall" tag as the side walls, so a probe merely standing on the
    // ground logs it. Removing that tag leaves what the test placed, and the set folds repeated
    // contacts into one entry.
    std::set<std::string> Obstacles() const {
        std::set<std::string> out(tags.begin(), tags.end());
        out.erase("wall");
        return out;
    }
};

// GoogleTest makes a new fixture object for each test, so each one gets its own engine and scene,
// and nothing placed or moved carries over.
class TrackContent : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTrackAssets(engine_);
        engine_.RegisterScene("probe", [this](Scene& scene) {
            templates_ = &scene.CreateObject("templates");
            // Obstacle and pickup templates are built under an inactive parent so that the
            // originals take no part in the scene; tests touch the clones.
            templates_->SetActive(false);
            obstacles_ = BuildObstacleTemplates(*templates_);
            pickups_ = BuildPickupTemplates(*templates_);
            chunks_ = BuildTrackChunks(scene, *templates_);
            // Ground to run on.
            scene.Instantiate(*chunks_.shortPiece, Vec3{0, 0, 0});
            // Each short piece is 40 m long, so the two together give floor from z 0 to 80. The
            // contact tests keep their obstacles and probes within that stretch.
            scene.Instantiate(*chunks_.shortPiece, Vec3{0, 0, 40});
        });
        engine_.LoadScene("probe");
        engine_.Frame(kFrame);
    }
    Scene& scene() { return engine_.scene(); }
    GameObject& Place(GameObject* templ, Vec3 at) { return scene().Instantiate(*templ, at); }

    // A capsule like the runner's: standing it spans the floor to 1.6; rolled, the floor to 0.835.
    ContactLog& Probe(Vec3 at, bool rolled = false) {
        // Only one probe exists at a time. A second call destroys the first and runs a frame
        // before making the next, so finish checking a returned log before calling Probe again.
        if (probe_) {
            scene().Destroy(*probe_);
            engine_.Frame(kFrame);
        }
        GameObject& p = scene().CreateObject("probe");
        p.transform().SetPosition(at);
        auto& capsule = p.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.46f);
        capsule.SetHeight(rolled ? 1.0f : 1.77f);
        // Both shapes keep their feet 0.965 below the pivot: 0.08 + 1.77 / 2 standing, 0.465 + 1.0
        // / 2 rolled. With the pivot at 0.8 the feet are at -0.165, the floor's top, and rolling
        // lowers only the head.
        capsule.SetCenter(rolled ? Vec3{0, -0.465f, 0} : Vec3{0, -0.08f, 0});
        p.AddComponent<Rigidbody>();
        probe_ = &p;
        return p.AddComponent<ContactLog>();
    }
    // Moves the probe by code, as the runner moves forward, for `seconds`.
    void Run(Vec3 velocity, float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 36 is not cut to
        // 35. At 15 m/s a frame moves the probe 0.25 m, and 0.6 s covers 9 m unless something
        // stops it.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) {
            probe_->transform().Translate(velocity * kFrame, Space::World);
            engine_.Frame(kFrame);
        }
    }
    // Gives the pivot, not the feet: on a surface at height h the probe reads about h + 0.965.
    Vec3 ProbeAt() const { return probe_->transform().position(); }
    const BoxCollider& Part(GameObject& root, const char* name) {
        Transform* t = root.transform().FindDeep(name);
        EXPECT_NE(t, nullptr) << name;
        return *t->gameObject().GetComponent<BoxCollider>();
    }

    // Used both for the distance moved and for the engine step; the two must agree or the probe's
    // speed would differ from the velocity given to Run.
    static constexpr float kFrame = 1.0f / 60.0f;
    Engine engine_;
    GameObject* templates_ = nullptr;
    GameObject* probe_ = nullptr;
    ObstacleTemplates obstacles_{};
    PickupTemplates pickups_{};
    TrackChunks chunks_{};
};

TEST_F(TrackContent, EveryChunkHasAFloorAndSideWallsTaggedWall) {
    // Placed at z 500, well clear of the ground pieces laid by SetUp. The other chunks are the
    // scene's own objects and are measured where they are parked, hence the bounds relative to z0.
    GameObject& piece = Place(chunks_.shortPiece, {0, 0, 500});
    const std::pair<GameObject*, float> chunks[] = {{chunks_.map1, 80}, {chunks_.map2, 80}, {chunks_.map6hamcho, 80},
                                                    {chunks_.map5, 80}, {chunks_.map4, 80}, {&piece, 40}};
    for (auto [chunk, length] : chunks) {
        chunk->SetActive(true);
        const float z0 = chunk->transform().position().z;
        bool floor = false;
        int walls = 0;
        for (BoxCollider* c : chunk->GetComponentsInChildren<BoxCollider>()) {
            if (c->gameObject().tag != "wall") continue;
            const Box b = WorldBox(*c);
            // The colliders must start and end exactly at the chunk's ends, so that chunks laid
            // end to end leave no gap and no overlap.
            EXPECT_NEAR(b.min.z, z0, 1e-3f) << chunk->name;
            EXPECT_NEAR(b.max.z, z0 + length, 1e-3f) << chunk->name;
            // Floor and side walls share a tag, so height tells them apart: the floor's top is at
            // -0.165, below zero, while a wall rises to 6 or more.
            if (b.max.y < 0) {
                floor = true;
                EXPECT_NEAR(b.max.y, -0.165f, 1e-4f) << chunk->name;
                EXPECT_LE(b.min.x, -3.9f);
                EXPECT_GE(b.max.x, 3.9f);
            } else {
                ++walls;
                // The face towards the track is the near one: min.x for the wall on the right
                // (3.9), max.x for the one on the left (-3.9).
                const float inner = b.min.x > 0 ? b.min.x : b.max.x;
                EXPECT_NEAR(std::fabs(inner), 3.9f, 1e-4f) << chunk->name;
                EXPECT_GE(b.max.y, 6) << chunk->name;
            }
        }
        EXPECT_TRUE(floor) << chunk->name;
        EXPECT_EQ(walls, 2) << chunk->name;
    }
    ASSERT_NE(chunks_.map1->transform().Find("track floor"), nullptr);
    EXPECT_EQ(chunks_.map1->transform().Find("track floor")->gameObject().tag, "wall");
    EXPECT_EQ(piece.name, "makesupwaymap3(Clone)");
}

TEST_F(TrackContent, TheTunnelLowersTheCameraInsideIt) {
    Transform* zone = chunks_.map6hamcho->transform().Find("backmap");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->gameObject().tag, "backmap");
    const BoxCollider& box = *zone->gameObject().GetComponent<BoxCollider>();
    EXPECT_TRUE(box.isTrigger());
    const Box b = WorldBox(box);
    const float z0 = chunks_.map6hamcho->transform().position().z;
    EXPECT_GE(b.min.z, z0);
    EXPECT_LE(b.max.z, z0 + 80);
    // The zone must span the heights from 0.8, the pivot of a probe standing on the floor, up to
    // 2.0, and lie within the chunk's own 80 m.
    EXPECT_LT(b.min.y, 0.8f);
    EXPECT_GT(b.max.y, 2.0f);
}

TEST_F(TrackContent, ParkedChunksWaitInactiveFarBehindTheStart) {
    for (GameObject* c : {chunks_.map1, chunks_.map2, chunks_.map6hamcho, chunks_.map5, chunks_.map4}) {
        EXPECT_FALSE(c->activeSelf()) << c->name;
        EXPECT_LT(c->transform().position().z, -1000) << c->name;
    }
    EXPECT_EQ(chunks_.map4->name, "map4");
}

TEST_F(TrackContent, TrainCarsHaveARoofAFrontFaceBelowItAndTwoSides) {
    for (GameObject* templ : {obstacles_.trainA, obstacles_.trainB}) {
        GameObject& car = Place(templ, {0, 1.6f, 100});
        EXPECT_EQ(car.name, templ->name + "(Clone)");
        const Box roof = WorldBox(Part(car, "mai"));
        EXPECT_EQ(Part(car, "mai").gameObject().tag, "mai");
        EXPECT_NEAR(roof.max.y, 2.98f, 1e-3f);
        const Box face = WorldBox(Part(car, "die"));
        EXPECT_EQ(Part(car, "die").gameObject().tag, "die");
        // The front stops 0.3 below the roof, at 2.68, so feet at roof height pass over the next
        // car's front instead of hitting it. Its lower edge reaches the floor, which leaves no way
        // to roll underneath.
        EXPECT_NEAR(face.max.y, 2.98f - 0.3f, 1e-3f);
        EXPECT_LE(face.min.y, -0.16f);
        EXPECT_NEAR(face.min.z, 96, 1e-3f);
        for (const char* side : {"checkleft", "checkrigh"}) {
            EXPECT_EQ(Part(car, side).gameObject().tag, "ship");
            EXPECT_LT(WorldBox(Part(car, side)).max.y, 2.98f);
        }
    }
    EXPECT_EQ(obstacles_.trainA->name, "tauchet1");
    EXPECT_EQ(obstacles_.trainB->name, "tauchet2");
}

TEST_F(TrackContent, TheMovingTrainDrivesOnlyItsBody) {
    GameObject& train = Place(obstacles_.movingTrain, {0, 1.6f, 100});
    EXPECT_EQ(train.name, "tauchetdi(Clone)");
    Transform* body = train.transform().Find("tauchetdi");
    ASSERT_NE(body, nullptr);
    // The root holds no box of its own; the colliders hang under the child of the same name.
    // Moving that child by -10 takes the front from 96 to 86 while the placed root stays put.
    EXPECT_EQ(train.GetComponent<BoxCollider>(), nullptr);
    for (const char* part : {"mai", "die", "checkleft", "checkrigh"}) EXPECT_NE(body->Find(part), nullptr) << part;
    body->Translate({0, 0, -10});
    EXPECT_NEAR(WorldBox(Part(train, "die")).min.z, 86, 1e-3f);
}

TEST_F(TrackContent, BarriersSpanTheirDesignedHeights) {
    struct Case {
        GameObject* templ;
        const char* name;
        // y is the height at which the template is placed; bottom and top are the world heights
        // its "die" face must then span. A rolled probe's head at 0.835 fits under 0.95, a
        // standing one's at 1.605 does not.
        float y, bottom, top;
    } cases[] = {{obstacles_.lowBarrier, "thanhchanthap", 0.5f, -0.165f, 1.2f},
                 {obstacles_.midBarrier, "thanhchancao", 1.4f, 0.95f, 1.85f},
                 {obstacles_.highBarrier, "thanhchancaolon", 2.0f, 0.95f, 3.3f}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.templ->name, c.name);
        GameObject& b = Place(c.templ, {2.5f, c.y, 100});
        const Box face = WorldBox(Part(b, "die"));
        EXPECT_NEAR(face.min.y, c.bottom, 1e-3f) << c.name;
        EXPECT_NEAR(face.max.y, c.top, 1e-3f) << c.name;
        int ends = 0;
        // Adds one for each collider tagged "thanhchan", so the barrier must have exactly two side
        // ends.
        for (BoxCollider* col : b.GetComponentsInChildren<BoxCollider>()) ends += col->gameObject().tag == "thanhchan";
        EXPECT_EQ(ends, 2) << c.name;
    }
}

TEST_F(TrackContent, PolesBlinkAndBridgesStandOverTheTrack) {
    GameObject& poles = Place(obstacles_.powerPoles, {-1.25f, 2.0f, 100});
    EXPECT_EQ(poles.name, "pCylinder14(Clone)");
    EXPECT_NE(poles.transform().Find("cd"), nullptr);
    EXPECT_EQ(Part(poles, "pole").gameObject().tag, "shipnotdie");
    EXPECT_NEAR(WorldBox(Part(poles, "pole")).min.y, -0.165f, 1e-3f);
    for (GameObject* templ : {obstacles_.bridge, obstacles_.bridgeLeft, obstacles_.bridgeRight}) {
        GameObject& bridge = Place(templ, {0, 2.4f, 100});
        const Box deck = WorldBox(Part(bridge, "deck"));
        EXPECT_EQ(Part(bridge, "deck").gameObject().tag, "cau");
        // A probe standing on a train roof has its head at 2.98 + 0.965 + 0.805 = 4.75, so a deck
        // above 6 clears it.
        EXPECT_GT(deck.min.y, 6);
        EXPECT_LE(deck.min.x, -3.9f);
        EXPECT_GE(deck.max.x, 3.9f);
    }
}

TEST_F(TrackContent, ACoinAndEachPowerUpCarryTheirTagsAndBodies) {
    GameObject& coin = Place(pickups_.coin, {0, 0.5f, 100});
    EXPECT_EQ(coin.tag, "coin");
    EXPECT_EQ(coin.transform().GetChild(0).gameObject().name, "Coincon");
    ASSERT_NE(coin.GetComponent<SphereCollider>(), nullptr);
    EXPECT_TRUE(coin.GetComponent<SphereCollider>()->isTrigger());
    EXPECT_NE(coin.GetComponent<Chekdestroi>(), nullptr);
    const std::pair<GameObject*, const char*> kinds[] = {
        {pickups_.jetpack, "bay"},       {pickups_.longJetpack, "baycao"}, {pickups_.sneakers, "iteamgiay"},
        {pickups_.magnet, "namcham"},    {pickups_.doubleCoins, "x2coin"}, {pickups_.hoverboard, "van"},
        {pickups_.mysteryBox, "hopqua"}, {pickups_.key, "key"}};
    // Collects one mesh per kind. If two kinds shared a mesh the set would hold 7 entries and the
    // final check would fail.
    std::set<MeshId> looks;
    for (auto [templ, tag] : kinds) {
        GameObject& item = Place(templ, {0, 0.7f, 120});
        EXPECT_EQ(item.tag, tag);
        ASSERT_NE(item.GetComponent<SphereCollider>(), nullptr) << tag;
        EXPECT_TRUE(item.GetComponent<SphereCollider>()->isTrigger()) << tag;
        Transform* con = item.transform().Find("conitem");
        ASSERT_NE(con, nullptr) << tag;
        // The holder must be the first child, not just present by name, as with the coin's
        // "Coincon" above.
        EXPECT_EQ(&item.transform().GetChild(0), con) << tag;
        // Turning "conitem" about its own z turns the model about the vertical.
        EXPECT_NEAR(Distance(con->rotation() * Vec3::Forward(), Vec3::Up()), 0, 1e-4f) << tag;
        const MeshRenderer* model = con->Find("model")->gameObject().GetComponent<MeshRenderer>();
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->mesh, kNoMesh) << tag;
        looks.insert(model->mesh);
    }
    EXPECT_EQ(looks.size(), 8u);
}

TEST_F(TrackContent, RunningIntoATrainEndsTheRun) {
    Place(obstacles_.trainA, {0, 1.6f, 20});
    ContactLog& log = Probe({0, 0.8f, 12});
    // The car's front is at z 16, 4 m before its pivot. The probe starts at 12 and would reach 21
    // unhindered, so it is sure to meet the front.
    Run({0, 0, 15}, 0.6f);
    EXPECT_EQ(log.Obstacles(), (std::set<std::string>{"die"}));
}

TEST_F(TrackContent, ARunnerCrossesFromRoofToRoofWithoutTouchingTheNextFront) {
    Place(obstacles_.trainA, {0, 1.6f, 20});
    Place(obstacles_.trainB, {0, 1.6f, 28});
    // Starts 0.05 above its resting height on the first roof. The second car's front is at z 24,
    // and 13.5 m of running from 17 carries the probe well past that joint.
    ContactLog& log = Probe({0, 2.98f + 0.965f + 0.05f, 17});
    Run({0, 0, 15}, 0.9f);
    EXPECT_EQ(log.Obstacles(), (std::set<std::string>{"mai"}));
    EXPECT_NEAR(ProbeAt().y, 2.98f + 0.965f, 0.05f);
}

TEST_F(TrackContent, ChangingLaneIntoATrainHitsItsSide) {
    Place(obstacles_.trainA, {2.5f, 1.6f, 20});
    ContactLog& log = Probe({0, 0.8f, 20});
    Run({10, 0, 0}, 0.3f);
    ASSERT_FALSE(log.Obstacles().empty());
    // The set is sorted, so "ship" coming first also rules out "die" and "mai", which sort before
    // it.
    EXPECT_EQ(*log.Obstacles().begin(), "ship");
    EXPECT_FALSE(log.Touched("die"));
}

TEST_F(TrackContent, ChangingLaneIntoABarrierEndOrAPoleBouncesBack) {
    Place(obstacles_.midBarrier, {-2.5f, 1.4f, 20});
    Place(obstacles_.powerPoles, {1.25f, 2.0f, 20});
    ContactLog& left = Probe({0, 0.8f, 20});
    Run({-10, 0, 0}, 0.3f);
    EXPECT_EQ(left.Obstacles(), (std::set<std::string>{"thanhchan"}));
    // Replaces the first probe, so the left side's log is checked before this call.
    ContactLog& right = Probe({0, 0.8f, 20});
    Run({10, 0, 0}, 0.3f);
    EXPECT_EQ(right.Obstacles(), (std::set<std::string>{"shipnotdie"}));
}

// One row of the table below: a barrier, the probe's shape and whether the two should collide.
struct BarrierCase {
    int kind;  // 0 low, 1 mid, 2 high
    bool rolled;
    bool hit;
};

class BarrierPasses : public TrackContent, public ::testing::WithParamInterface<BarrierCase> {};

TEST_P(BarrierPasses, RollUnderTheTallOnesOnly) {
    const BarrierCase& c = GetParam();
    GameObject* templ[] = {obstacles_.lowBarrier, obstacles_.midBarrier, obstacles_.highBarrier};
    const float y[] = {0.5f, 1.4f, 2.0f};
    // kind indexes both arrays, so templates and placing heights must stay in the same order.
    Place(templ[c.kind], {0, y[c.kind], 20});
    ContactLog& log = Probe({0, 0.8f, 14}, c.rolled);
    Run({0, 0, 15}, 0.8f);
    if (c.hit) {
        EXPECT_EQ(log.Obstacles(), (std::set<std::string>{"die"}));
    } else {
        EXPECT_TRUE(log.Obstacles().empty());
        // Guards against a pass by never arriving: 0.8 s from z 14 leads to 26, so ending beyond
        // 24 shows the probe got past the barrier at 20.
        EXPECT_GT(ProbeAt().z, 24);
    }
}

// Tries each barrier standing and rolled. The low one blocks both, as it fills the space from the
// floor to 1.2.
INSTANTIATE_TEST_SUITE_P(Barriers, BarrierPasses,
                         ::testing::Values(BarrierCase{0, false, true}, BarrierCase{0, true, true},
                                           BarrierCase{1, false, true}, BarrierCase{1, true, false},
                                           BarrierCase{2, false, true}, BarrierCase{2, true, false}));

TEST_F(TrackContent, TheRampCarriesTheRunnerUpOntoTheRoofs) {
    Place(obstacles_.ramp, {0, 0.6f, 20});
    Place(obstacles_.trainA, {0, 1.6f, 28});
    ContactLog& log = Probe({0, 0.8f, 10});
    Run({0, 0, 15}, 1.4f);
    // Both tags must be logged as collisions on the way up, while the car's front and sides stay
    // untouched. From z 10 the probe covers 21 m, ending on the roof beyond z 28.
    EXPECT_TRUE(log.Touched("headship"));
    EXPECT_TRUE(log.Touched("upcamera"));
    EXPECT_FALSE(log.Touched("die"));
    EXPECT_FALSE(log.Touched("ship"));
    EXPECT_GT(ProbeAt().z, 28);
    EXPECT_NEAR(ProbeAt().y, 2.98f + 0.965f, 0.1f);
}

TEST_F(TrackContent, ABridgePierBlocksOnlyItsLane) {
    Place(obstacles_.bridgeLeft, {0, 2.4f, 20});
    ContactLog& pier = Probe({-2.5f, 0.8f, 14});
    Run({0, 0, 15}, 0.6f);
    EXPECT_EQ(pier.Obstacles(), (std::set<std::string>{"die"}));
    // Run along the centre lane, past the same bridge, the log must stay empty, so neither the
    // pier nor the deck overhead may touch the probe.
    ContactLog& middle = Probe({0, 0.8f, 14});
    Run({0, 0, 15}, 0.6f);
    EXPECT_TRUE(middle.Obstacles().empty());
}

}  // namespace
}  // namespace sb
