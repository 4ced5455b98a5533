// Culling and blasting: what the volumes riding with the runner switch off or remove, what
// they never touch, the blast zone's debris by obstacle kind, and a long run that stays bounded.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "runner/Playermuving.h"
#include "scene/culling_objects.h"
#include "world/Chekdestroi.h"
#include "world/GoddCPUshow.h"
#include "world/Itemmaxspeed.h"
#include "world/cull_rules.h"
#include "world/goodCPU.h"
#include "world/track_fixture.h"
#include "world/veldCotdien.h"
#include "world/veldIntheitem.h"

namespace sb {

namespace {

// The limit itself still counts as early: at z 30 the train stays, at 30.5 it goes. The exempt
// roots are matched by their exact names, which is why map1 is culled although map4 is not.
TEST(CullRules, PassedObstaclesAreSwitchedOffOnlyOnceTheRunIsUnderWayAndNeverInAChunk) {
    struct Case {
        float runnerZ;
        const char* root;
        bool culled;
    };
    for (const Case c : {Case{0, "tauchet1(Clone)", false}, {30, "tauchet1(Clone)", false},
                         {30.5f, "tauchet1(Clone)", true}, {500, "pCylinder14(Clone)", true}, {500, "map4", false},
                         {500, "mainmap", false}, {500, "maphd", false}, {500, "map1", true}})
        EXPECT_EQ(CullsObstacleRoot(c.runnerZ, c.root), c.culled) << c.root << " at z " << c.runnerZ;
}

// The two tag sets differ by one entry: x2coin may be shown but not culled. A tag added to one set
// usually needs a decision about the other.
TEST(CullRules, PowerUpTagsOfEachVolume) {
    for (const char* tag : {"bay", "baycao", "iteamgiay", "hopqua", "key", "namcham", "van"}) {
        EXPECT_TRUE(IsCulledPowerUpTag(tag)) << tag;
        EXPECT_TRUE(IsShownPowerUpTag(tag)) << tag;
    }
    EXPECT_FALSE(IsCulledPowerUpTag("x2coin")) << "double coins are never removed by the volumes";
    EXPECT_TRUE(IsShownPowerUpTag("x2coin"));
    for (const char* tag : {"coin", "die", "mai", ""}) EXPECT_FALSE(IsShownPowerUpTag(tag)) << tag;
}

TEST(CullRules, TrainSidesAreNeverBlasted) {
    struct Case {
        const char* tag;
        const char* name;
        bool blasted;
    };
    // The part name protects checkleft and checkrigh under both ship and cau, while another part
    // with the same tag can be blasted. endleft passes, so the exemption rests on those two names
    // and not on a part being at a side. mai and headship are refused whatever the case.
    for (const Case c : {Case{"die", "die", true}, {"ship", "checkleft", false}, {"ship", "checkrigh", false},
                         {"cau", "checkleft", false}, {"ship", "side", true}, {"shipnotdie", "pole", true},
                         {"thanhchan", "endleft", true}, {"cau", "deck", true}, {"taucat", "x", true},
                         {"mai", "mai", false}, {"headship", "headship", false}})
        EXPECT_EQ(MayBlast(c.tag, c.name), c.blasted) << c.tag << " / " << c.name;
}

TEST(CullRules, DebrisByRootNameAndTrainDebrisForAnyOther) {
    struct Case {
        const char* root;
        DebrisKind kind;
    };
    // The whole root name has to match, including "(Clone)": a bare tauchet1 falls through to
    // createship, as does an empty name. The barrier names and their debris names don't line up,
    // for instance thanhchancao(Clone) gives thanhcahnthap, so read the pairs from this table. The
    // casts to int let a failure print numbers.
    for (const Case c : {Case{"tauchet1(Clone)", DebrisKind::createship1}, {"toa(Clone)", DebrisKind::taucat},
                         {"tauchetdi(Clone)", DebrisKind::taudi}, {"thanhchancaolon(Clone)", DebrisKind::thanhchancao},
                         {"thanhchancao(Clone)", DebrisKind::thanhcahnthap},
                         {"thanhchanthap(Clone)", DebrisKind::thanhchanvua}, {"pCylinder14(Clone)", DebrisKind::cotdien},
                         {"tauchet2(Clone)", DebrisKind::createship}, {"bridge(Clone)", DebrisKind::createship},
                         {"tauchet1", DebrisKind::createship}, {"", DebrisKind::createship}})
        EXPECT_EQ(int(DebrisFor(c.root)), int(c.kind)) << c.root;
}

// Each test starts with the opening already laid, so the generator's templates, the coin pool and
// the volumes that ride with the runner exist. Many tests then call the trigger handlers directly,
// which checks the decision without waiting for physics; others carry the runner and let the real
// overlaps do it.
class CullingTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        StartTrack();
        RunUntilOpeningLaid();
    }
    // Returns a plain reference, which is enough while the object lives. A test that expects the
    // copy to be destroyed keeps it in a Ref instead, because a Ref turns false once its object is
    // gone.
    GameObject& Copy(const Ref<GameObject>& templ, Vec3 at) { return scene().Instantiate(*templ, at); }
    // The name has to be that of an existing child with a collider. ASSERT_NE can't be used in a
    // function that returns a value, so the check reports a wrong name but doesn't stop the
    // dereference after it.
    static Collider& Part(GameObject& root, const char* name) {
        Transform* t = root.transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return *t->gameObject().GetComponent<Collider>();
    }
    goodCPU& culling() { return *goodCPU::intance; }
    GoddCPUshow& display() { return *scene().FindAny("GoddCPUshow")->GetComponent<GoddCPUshow>(); }
    Itemmaxspeed& blast() { return *BlastZone(scene()).GetComponent<Itemmaxspeed>(); }
    // Looks at root objects alone, and leaves out those already marked for removal, which can
    // still be in the list until the frame ends.
    int Count(const std::string& name) {
        int n = 0;
        for (GameObject* r : scene().roots()) n += r->name == name && !r->isBeingRemoved();
        return n;
    }
};

TEST_F(CullingTest, PassedObstacleIsSwitchedOffOnlyAfterTheEarlyRun) {
    // z 900 is far ahead of the runner, so the real volumes don't reach the copy and the direct
    // calls below are the only thing acting on it.
    GameObject& train = Copy(generator().makeemtyshipdie1, {0, 1.6f, 900});
    PlaceRunner({0, kAboveTheTrack, 20});
    culling().OnTriggerExit(Part(train, "die"));
    EXPECT_TRUE(train.activeSelf()) << "the opening stays";
    PlaceRunner({0, kAboveTheTrack, 40});
    culling().OnTriggerExit(Part(train, "checkleft"));
    EXPECT_FALSE(train.activeSelf()) << "its root goes, whichever part left";
}

TEST_F(CullingTest, ObstaclesOfTheFixedChunksAreNeverSwitchedOff) {
    // At 400 the early-run rule no longer protects anything, so the chunks can survive only by
    // their root names.
    PlaceRunner({0, kAboveTheTrack, 400});
    for (const char* name : {"map4", "mainmap", "maphd"}) {
        GameObject& chunk = scene().CreateObject(name);
        GameObject& part = scene().CreateObject("die", &chunk.transform());
        part.tag = "die";
        culling().OnTriggerExit(part.AddComponent<BoxCollider>());
        EXPECT_TRUE(chunk.activeSelf()) << name;
        EXPECT_TRUE(part.activeSelf()) << name;
    }
}

TEST_F(CullingTest, PowerUpsLeftBehindAreRemovedButNeverDoubleCoins) {
    Ref<GameObject> jetpack = &Copy(generator().makeitembay, {2.5f, 0.7f, 900});
    Ref<GameObject> magnet = &Copy(generator().makeitemhutcoin, {2.5f, 0.7f, 905});
    Ref<GameObject> twice = &Copy(generator().makeitemx2coin, {2.5f, 0.7f, 910});
    // Each volume gets one power-up it should remove, and both get the double coins. The frame
    // that follows lets the removals take effect before the Refs are read.
    culling().OnTriggerExit(*jetpack->GetComponent<Collider>());
    display().OnTriggerExit(*magnet->GetComponent<Collider>());
    culling().OnTriggerExit(*twice->GetComponent<Collider>());
    display().OnTriggerExit(*twice->GetComponent<Collider>());
    RunFrames(1);
    EXPECT_FALSE(jetpack) << "by the culling volume";
    EXPECT_FALSE(magnet) << "by the display volume";
    EXPECT_TRUE(twice);
}

TEST_F(CullingTest, VolumesRideWithTheRunnerAndTakeAwayWhatItPassed) {
    // This flag is static and outlives the scene, so the test sets it back at the end. It must be
    // true here, since a power-up that is awake removes itself when no run is live.
    Playermuving::isplay = true;
    const float z = runner().transform().position().z;
    // Beyond the front face, so that it comes into range as the runner nears it.
    Ref<GameObject> jetpack = &Copy(generator().makeitembay, {2.5f, 0.7f, z + 135});
    Ref<GameObject> twice = &Copy(generator().makeitemx2coin, {-2.5f, 0.7f, z + 22});
    GameObject& train = Copy(generator().makeemtyshipdie2, {2.5f, 1.6f, z + 30});
    GameObject& coin = *generator().ManagerAllcoin[7];
    coin.transform().SetPosition({-2.5f, 0.5f, z + 25});
    ShowPoolCoin(coin);
    // The run starts with the jetpack 135 ahead and its component still off; the other objects are
    // 22 to 30 ahead.
    RunFrames(2);
    EXPECT_FALSE(jetpack->GetComponent<veldIntheitem>()->enabled());
    // The first argument is a number of frames and the second a speed: 120 frames at 15 units a
    // second carry the runner 30 units, which brings the jetpack from 135 ahead to 105.
    CarryRunner(60 * 2, 15);
    ASSERT_TRUE(jetpack) << "a run is live";
    EXPECT_TRUE(jetpack->GetComponent<veldIntheitem>()->enabled()) << "woken when it came into range";
    CarryRunner(60 * 18, 15);  // 300 on: everything lies far behind
    EXPECT_FALSE(jetpack);
    // The double coins were passed like the rest but are still there. Note the different endings:
    // the jetpack is destroyed, while the train and the pool coin are only switched off and stay
    // available for reuse.
    EXPECT_TRUE(twice);
    EXPECT_FALSE(train.activeSelf());
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_FALSE(coin.GetComponent<Chekdestroi>()->enabled());
    Playermuving::isplay = false;
}

TEST_F(CullingTest, SwitchedOffVolumeNoLongerCulls) {
    Playermuving::isplay = true;
    // Switching the volume off has to disable both of its faces, since either one left on could
    // still report what leaves.
    culling().GetStartrotay(false);
    Transform& volume = scene().FindAny("goodCPU")->transform();
    for (const char* name : {"front", "back"}) {
        Transform* face = volume.Find(name);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_FALSE(face->gameObject().GetComponent<BoxCollider>()->enabled()) << name;
    }
    const float z = runner().transform().position().z;
    GameObject& train = Copy(generator().makeemtyshipdie2, {2.5f, 1.6f, z + 30});
    // 600 frames at 15 units a second are 150 units, so the train that was 30 ahead ends up 120
    // behind and would long have been culled with the volume on.
    CarryRunner(60 * 10, 15);
    EXPECT_TRUE(train.activeSelf());
    culling().GetStartrotay(true);
    // A second train is needed: the first was passed while the volume was off. This one is placed
    // ahead of the runner's new position so that it enters and leaves the working faces.
    GameObject& next = Copy(generator().makeemtyshipdie2, {2.5f, 1.6f, runner().transform().position().z + 30});
    CarryRunner(60 * 10, 15);
    EXPECT_FALSE(next.activeSelf()) << "on again: it is seen leaving";
    Playermuving::isplay = false;
}

TEST_F(CullingTest, PowerUpInRangeSpinsAndGoesWhenNoRunIsLive) {
    Playermuving::isplay = true;
    Ref<GameObject> item = &Copy(generator().makeitemkey, {2.5f, 0.7f, 900});
    // Enabled by hand, as the display volume would do when the item came into range. The copy
    // below is left alone, so its component stays off and the end of the run doesn't reach it.
    item->GetComponent<veldIntheitem>()->SetEnabled(true);
    RunFrames(1);
    GameObject& con = item->transform().Find("conitem")->gameObject();
    const Quat before = con.transform().localRotation();
    RunFrames(10);
    EXPECT_FALSE(con.transform().localRotation() == before);
    Ref<GameObject> asleep = &Copy(generator().makeitemkey, {2.5f, 0.7f, 950});
    // Ending the run is noticed by the item's own update, and the object goes afterwards; two
    // frames leave room for both.
    Playermuving::isplay = false;
    RunFrames(2);
    EXPECT_FALSE(item) << "no run is live";
    EXPECT_TRUE(asleep) << "out of range, its component is off";
}

TEST_F(CullingTest, PoleLampBlinksEveryHalfSecond) {
    GameObject& poles = Copy(generator().powerpoles, {1.25f, 2, 900});
    GameObject& lamp = poles.transform().Find("cd")->gameObject();
    struct Step {
        float until;
        bool on;
    };
    const double t0 = engine().time().time;
    // Each sample is taken 0.05 s before the next change is due. The loop can overshoot by one
    // frame, about 0.017 s, and still read the lamp on the right side of the change.
    for (const Step s : {Step{0.45f, true}, {0.95f, false}, {1.45f, true}, {1.95f, false}, {2.45f, true}}) {
        while (engine().time().time - t0 < s.until) RunFrames(1);
        EXPECT_EQ(lamp.activeSelf(), s.on) << "at " << s.until << " s";
    }
}

// The templates are named through pointers to members, so one table can list them and each case
// fetches its own from the generator when its turn comes.
TEST_F(CullingTest, EachObstacleKindFliesApartAsItsOwnDebris) {
    struct Case {
        Ref<GameObject> Makesupway::*templ;
        const char* part;
        const char* debris;
    };
    const Case cases[] = {
        {&Makesupway::makeemtyshipdie1, "die", "createship1(Clone)"},
        {&Makesupway::makeemtyshipdie2, "die", "createship(Clone)"},
        {&Makesupway::makeembars_smore, "die", "thanhchanvua(Clone)"},
        {&Makesupway::makeembars_big, "endleft", "thanhcahnthap(Clone)"},
        {&Makesupway::makeembars_biger, "die", "thanhchancao(Clone)"},
        {&Makesupway::powerpoles, "pole", "cotdien(Clone)"},
        {&Makesupway::makeembridge, "deck", "createship(Clone)"},  // a name the table does not know
    };
    float z = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debris);
        GameObject& obstacle = Copy(generator().*c.templ, {0, 1.6f, z += 20});
        // Debris from earlier cases is still in the scene, and createship comes up twice, for the
        // second train and for the bridge. Comparing with the count just before the blast keeps
        // the cases independent.
        const int before = Count(c.debris);
        blast().OnTriggerEnter(Part(obstacle, c.part));
        EXPECT_FALSE(obstacle.activeSelf());
        EXPECT_EQ(Count(c.debris), before + 1);
    }
    GameObject& moving = Copy(generator().makeemtyshipdiemuving, {0, 1.6f, z += 20});
    // The moving train keeps its parts under a child, so the search starts from that child. What
    // goes off is still the root above it.
    blast().OnTriggerEnter(Part(moving.transform().Find("tauchetdi")->gameObject(), "die"));
    EXPECT_FALSE(moving.activeSelf());
    EXPECT_EQ(Count("taudi(Clone)"), 1);
}

TEST_F(CullingTest, TrainSidesNeverBlastAndJetpacksInTheWayAreDestroyed) {
    GameObject& train = Copy(generator().makeemtyshipdie1, {0, 1.6f, 900});
    blast().OnTriggerEnter(Part(train, "checkleft"));
    blast().OnTriggerEnter(Part(train, "checkrigh"));
    EXPECT_TRUE(train.activeSelf());
    // A refused part must leave no trace: the train stays on and no debris appears. The two
    // power-ups below are destroyed rather than switched off, so they are held in Refs.
    EXPECT_EQ(Count("createship1(Clone)"), 0);
    Ref<GameObject> jetpack = &Copy(generator().makeitembay, {0, 0.7f, 950});
    Ref<GameObject> rocket = &Copy(generator().makeitembaylong, {0, 0.7f, 960});
    blast().OnTriggerEnter(*jetpack->GetComponent<Collider>());
    blast().OnTriggerEnter(*rocket->GetComponent<Collider>());
    RunFrames(1);
    EXPECT_FALSE(jetpack);
    EXPECT_FALSE(rocket);
}

TEST_F(CullingTest, DebrisFliesUpAndAheadAndIsGoneAfterThreeSeconds) {
    GameObject& train = Copy(generator().makeemtyshipdie1, {0, 1.6f, 900});
    blast().OnTriggerEnter(Part(train, "die"));
    Ref<GameObject> debris = scene().FindAny("createship1(Clone)");
    ASSERT_TRUE(debris);
    // Read before any frame has run, so gravity hasn't yet changed the launch speed. The ranges
    // include their lower bound and exclude the upper, as a random draw would.
    const Vec3 v = debris->GetComponent<Rigidbody>()->velocity();
    EXPECT_GE(v.x, -8);
    EXPECT_LT(v.x, 8);
    EXPECT_GE(v.y, 10);
    EXPECT_LT(v.y, 30);
    EXPECT_GE(v.z, 50);
    EXPECT_LT(v.z, 70);
    // The two waits bracket the three seconds by a tenth on either side: still there at 2.9, gone
    // at 3.1.
    const double t0 = engine().time().time;
    while (engine().time().time - t0 < 2.9) RunFrames(1);
    EXPECT_TRUE(debris);
    while (engine().time().time - t0 < 3.1) RunFrames(1);
    EXPECT_FALSE(debris);
}

// Here nothing calls the handler by hand: the zone is shown and the engine has to report the
// overlap with a barrier 12 ahead.
TEST_F(CullingTest, BlastZoneShownAheadOfTheRunnerBlastsWhatItMeets) {
    const float z = runner().transform().position().z;
    GameObject& barrier = Copy(generator().makeembars_smore, {0, 0.5f, z + 12});
    BlastZone(scene()).SetActive(true);
    RunFrames(3);
    EXPECT_FALSE(barrier.activeSelf());
    EXPECT_EQ(Count("thanhchanvua(Clone)"), 1);
    BlastZone(scene()).SetActive(false);
}

TEST_F(CullingTest, LongRunStaysBounded) {
    Playermuving::isplay = true;
    // One minute at 15 units a second is 900 units, enough for the scene to reach its usual size.
    // The next eight minutes add 7,200 units, and the margin of 40 covers power-ups that happen to
    // be out when the count is taken.
    CarryRunner(60 * 60, 15);
    const size_t afterOneMinute = scene().objectCount();
    CarryRunner(8 * 60 * 60, 15);
    EXPECT_LE(scene().objectCount(), afterOneMinute + 40) << "power-ups do not pile up";
    Playermuving::isplay = false;
}

}  // namespace

}  // namespace sb
