// The runner's contacts on the real runner: which obstacle does what at which height, the side
// hit's bounce and lane snap, the chaser's strike, the ramps, the camera markers, the crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chase/Perencamera.h"
#include "chase/veldemty.h"
#include "economy/Slideraxspeed.h"
#include "platform/scene.h"
#include "runner/Manageritem.h"
#include "runner/run_rules.h"
#include "runner_fixture.h"
#include "world/Makesupway.h"

namespace sb {
namespace {

// Hands tagged objects to the real runner's collision and trigger callbacks and reads the outcome
// from its position, velocity, named parameters and the static flags of the chaser and power-ups.
// Most tests call the callbacks directly, so contact and height are set exactly; one side-hit test
// lets the engine find the contact itself. SetUp boots the scene, makes sure a chaser and a camera
// rig exist, runs a frame and resets the chaser. A test then usually starts a run before it sets
// flags or reports a hit, because most reactions need a live run.
class Contacts : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
        // The scene's chaser and camera rig when it has them; bare ones otherwise, so that
        // strikes and camera heights have somewhere to land.
        if (!veldemty::emtyplayer) scene().CreateObject("chaser").AddComponent<veldemty>();
        // Tests that check camera height use this static pointer without testing it for null, so a
        // rig has to exist.
        if (!Perencamera::managerscen) scene().CreateObject("camera rig").AddComponent<Perencamera>();
        RunFrames(1);
        // Comes after the first frame, so it overrides whatever that frame did to the chaser's
        // flags.
        ChaserAway();
    }
    // Fallen back: the next stumble is a first one.
    void ChaserAway() {
        // These are statics that outlive the objects of one test, so each test has to start from
        // known values.
        veldemty::die = 0;
        veldemty::alowcallhere = true;
    }
    // The strike's debounce is the mark of a strike: the chaser refuses the next for 0.1 s.
    bool Struck() const { return !veldemty::alowcallhere; }

    // Obstacles and markers stand far off the track, so only the contacts a case reports
    // reach the runner.
    GameObject& Tagged(const char* tag) {
        GameObject& o = scene().CreateObject(tag);
        o.tag = tag;
        o.transform().SetPosition({100, 0, 0});
        return o;
    }
    // Calls the runner directly with just the object filled in. No contact point or speed is
    // passed, and the obstacle's own place does not matter: the height that counts is the one
    // given to SetRunnerY.
    void Hit(GameObject& o) {
        Collision c;
        c.gameObject = &o;
        runner().OnCollisionEnter(c);
    }
    void Hit(const char* tag) { Hit(Tagged(tag)); }
    // Returns a trigger for the OnTrigger callbacks. It stands as far away as the other tagged
    // objects, so the engine reports no overlap of its own.
    Collider& Volume(const char* tag) {
        GameObject& o = Tagged(tag);
        auto& c = o.AddComponent<SphereCollider>();
        c.SetTrigger(true);
        return c;
    }
    // Changes the height alone and clears the velocity, so an earlier fall or jump does not add to
    // the chosen height.
    void SetRunnerY(float y) {
        const Vec3 p = pos();
        runner().transform().SetPosition({p.x, y, p.z});
        runner().rb->SetVelocity({});
    }
};

// ---- which contact acts when ----------------------------------------------------------

struct GateCase {
    const char* name;
    const char* tag;
    float y;
    // A run or a burst is enough for a side hit to count: ship_in_a_burst has no live run and
    // still reacts.
    bool live, burst;
    bool reacts;
};

class HeightGate : public Contacts, public ::testing::WithParamInterface<GateCase> {};

// A case's reaction: the crash for "die", a strike for the side hits, the flight's end for a roof.
TEST_P(HeightGate, ObstaclesActOnlyBelowSevenAndInALiveRunOrABurst) {
    const GateCase& k = GetParam();
    // Started before the flags and the height are set, so those are the values in force when the
    // hit lands.
    if (k.live) StartRun();
    Slideraxspeed::IntheuseingItem = k.burst;
    // Off for the other tags, because a flight makes the runner ignore a crash. The roof case
    // turns it on again, since ending the flight is its reaction.
    Manageritem::baycoin = false;
    SetRunnerY(k.y);
    if (std::string(k.tag) == "mai") Manageritem::baycoin = true;
    Hit(k.tag);
    bool reacted = false;
    if (std::string(k.tag) == "die") reacted = Param("die");
    if (std::string(k.tag) == "mai") reacted = !Manageritem::baycoin;
    if (std::string(k.tag) == "ship" || std::string(k.tag) == "cau") reacted = Struck();
    EXPECT_EQ(reacted, k.reacts);
    // Holds for refused contacts too, so the height limit must not return before the jump is given
    // back.
    EXPECT_TRUE(runner().alowjupm) << "every collision gives the jump back";
    // A static flag, cleared so that the next test does not start inside a burst.
    Slideraxspeed::IntheuseingItem = false;
}

// The values 6.9 and 7 fix the limit as strictly below seven. The cases without a run use 0.8, far
// under the limit, so the missing run is the one reason left for no reaction.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeightGate,
    ::testing::Values(GateCase{"die_low", "die", 6.9f, true, false, true},
                      GateCase{"die_at_seven", "die", 7, true, false, false},
                      GateCase{"die_no_run", "die", 0.8f, false, false, false},
                      GateCase{"ship_low", "ship", 6.9f, true, false, true},
                      GateCase{"ship_at_seven", "ship", 7, true, false, false},
                      GateCase{"ship_no_run", "ship", 0.8f, false, false, false},
                      GateCase{"ship_in_a_burst", "ship", 0.8f, false, true, true},
                      GateCase{"bridge_low", "cau", 0.8f, true, false, true},
                      GateCase{"roof_low", "mai", 5, true, false, true},
                      GateCase{"roof_at_seven", "mai", 7, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, SpeedItemsAreRemovedEvenOutsideARun) {
    GameObject& item = Tagged("speeditem");
    Ref<GameObject> ref = &item;
    // Cleared first, so that finding it true afterwards is the work of this hit.
    runner().alowjupm = false;
    Hit(item);
    EXPECT_TRUE(runner().alowjupm);
    // Removal waits for the end of the frame, so the item still exists right after the hit and the
    // Ref turns null here.
    RunFrames(1);
    EXPECT_EQ(ref.get(), nullptr) << "removed at the end of the frame";
}

TEST_F(Contacts, AContactBelowFiveEndsTheAfterFlightLaneRuleAndOneAboveDoesNot) {
    StartRun();
    runner().delayleftright = true;
    // Height 6 is under the seven that holds for obstacles, yet nothing happens, so this rule has
    // its own lower limit of five.
    SetRunnerY(6);
    Hit("wall");
    EXPECT_TRUE(runner().delayleftright);
    SetRunnerY(0.8f);
    Hit("wall");
    EXPECT_FALSE(runner().delayleftright);
    EXPECT_TRUE(Param("down"));
}

// ---- side hits -------------------------------------------------------------------------

struct SideCase {
    const char* swipe;
    // Plus one is right and minus one left. It must agree with swipe, because the tests multiply
    // by it to measure movement toward the target lane.
    float side;  // direction of the change that is hit
    float lane;  // where the change starts
};

class SideHit : public Contacts, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideHit, BouncesBackToTheStartingLaneSnapsAndLetsTheChaserStrike) {
    SetRunnerX(GetParam().lane);
    StartRun();
    Swipe(GetParam().swipe);
    // Four frames bring the runner between two lanes. The two assertions below make sure of it,
    // since a hit before or after the lane change would not test the bounce.
    RunFrames(4);
    const float moved = (pos().x - GetParam().lane) * GetParam().side;
    ASSERT_GT(moved, 0.2f) << "under way toward the next lane";
    ASSERT_LT(moved, kLaneWidth - 0.2f);
    Hit("ship");
    EXPECT_EQ(vel().x, -GetParam().side * runner().mainvectory) << "sent back the way it came";
    EXPECT_TRUE(Param("touchship"));
    EXPECT_TRUE(Struck());
    // Long enough to travel back and snap. The exact comparison after it needs the snap, as
    // movement by speed alone would stop near the lane and not on it.
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, GetParam().lane) << "back on the lane it left, exactly";
    EXPECT_EQ(vel().x, 0);
    EXPECT_FALSE(Param("touchship")) << "the stumble pose lasts 0.1 s";
    EXPECT_TRUE(Playermuving::isplay) << "a stumble is not a crash";
}

// The same through the engine's own contacts: a wall of train side between two lanes.
TEST_P(SideHit, ASideRunIntoThroughTheEngineBouncesBackToo) {
    SetRunnerX(GetParam().lane);
    StartRun();
    GameObject& side = Tagged("ship");
    // The box is centred half a lane away and 10 ahead. At 30 long it reaches from 5 behind the
    // runner to 25 ahead, so the runner moves into its side and never meets its front end.
    side.transform().SetPosition({GetParam().lane + GetParam().side * kLaneWidth * 0.5f, 1, pos().z + 10});
    side.AddComponent<BoxCollider>().SetSize({0.1f, 2.5f, 30});
    RunFrames(2);
    Swipe(GetParam().swipe);
    float widest = 0;
    bool struck = false;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        widest = std::max(widest, (pos().x - GetParam().lane) * GetParam().side);
        // Collected on each frame, because the mark of a strike is gone after 0.1 s and would be
        // missed at the end of the half second.
        struck = struck || Struck();
    }
    EXPECT_TRUE(struck);
    EXPECT_LT(widest, kLaneWidth * 0.5f) << "never past the side";
    EXPECT_EQ(pos().x, GetParam().lane) << "back on its lane";
    EXPECT_EQ(vel().x, 0);
    EXPECT_TRUE(Playermuving::isplay);
}

// Covers the four changes that lead to another lane: both ways from the middle, and inward from
// each outer lane.
INSTANTIATE_TEST_SUITE_P(Sides, SideHit,
                         ::testing::Values(SideCase{"right", +1, kLaneMiddle}, SideCase{"left", -1, kLaneMiddle},
                                           SideCase{"left", -1, kLaneRight}, SideCase{"right", +1, kLaneLeft}));

struct ProtectedCase {
    const char* name;
    bool van, baycoin;
};

class ProtectedSideHit : public Contacts, public ::testing::WithParamInterface<ProtectedCase> {};

TEST_P(ProtectedSideHit, NoStrikeOnAHoverboardOrDuringAFlight) {
    StartRun();
    // Set after the run has started, one flag per case, so each protection is shown to work by
    // itself.
    Manageritem::van = GetParam().van;
    Manageritem::baycoin = GetParam().baycoin;
    Hit("thanhchan");
    EXPECT_FALSE(Struck());
    EXPECT_EQ(veldemty::die, 0);
    // The board takes the hit: the run stands still until the push-back makes it live again.
    if (GetParam().van) {
        EXPECT_FALSE(Playermuving::isplay);
        // Leaves time for the push-back to finish. By then the board is used up and the run is
        // live again.
        RunSeconds(1.5f);
        EXPECT_FALSE(Manageritem::van);
    }
    EXPECT_TRUE(Playermuving::isplay);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProtectedSideHit,
                         ::testing::Values(ProtectedCase{"hoverboard", true, false},
                                           ProtectedCase{"jetpack", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contacts, TwoHitsWithinATenthOfASecondCountOnce) {
    StartRun();
    Hit("ship");
    ASSERT_TRUE(Struck());
    RunSeconds(0.05f);
    // Another tag on purpose: the 0.1 s pause is shared by all side hits. This one lands at 0.05 s
    // and the check at 0.12 s, after the first pause ends and before a second one would.
    Hit("shipnotdie");
    // Had the second hit counted, the chaser would refuse strikes until 0.15 s.
    RunSeconds(0.07f);
    EXPECT_FALSE(Struck()) << "the chaser takes strikes again 0.1 s after the first";
    EXPECT_LE(veldemty::die, 1);
    EXPECT_TRUE(Playermuving::isplay);
}

TEST_F(Contacts, WithoutAChaserASideHitStillBounces) {
    StartRun();
    // Cleared after SetUp has made sure of a chaser. The bounce and the snap must not depend on
    // this pointer, and the next SetUp adds a chaser if it is still null.
    veldemty::emtyplayer = nullptr;
    Swipe("right");
    RunFrames(4);
    Hit("ship");
    RunSeconds(0.5f);
    EXPECT_EQ(pos().x, kLaneMiddle);
    EXPECT_TRUE(Playermuving::isplay);
}

TEST_F(Contacts, ARampLiftsTheRunnerOntoItsLaneWithoutBounceOrStrike) {
    StartRun();
    // Places the runner 0.4 off the lane with a sideways speed on record, as if a lane change were
    // under way. An ordinary side hit would use that to bounce.
    SetRunnerX(0.4f);
    runner().lastvectoryx = runner().mainvectory;
    Manageritem::baylongcoin = true;
    Hit("headship");
    EXPECT_FALSE(Manageritem::baylongcoin);
    EXPECT_EQ(vel().x, 0) << "no bounce";
    EXPECT_FALSE(Param("touchship"));
    EXPECT_FALSE(Struck());
    RunSeconds(0.1f);
    EXPECT_EQ(pos().x, kLaneMiddle) << "snapped onto the nearest lane";
}

TEST_F(Contacts, TheRampsGravityFreeStretchEndsWhenTheContactDoes) {
    StartRun();
    GameObject& zone = Tagged("upcamera");
    Hit(zone);
    EXPECT_FALSE(runner().rb->useGravity());
    // The contact also brings the check object to the runner's exact position.
    EXPECT_EQ(runner().checkdie->transform().position(), pos());
    Collision c;
    c.gameObject = &zone;
    // The exit names the same object as the entry, and gravity comes back with this call and not
    // after some time.
    runner().OnCollisionExit(c);
    EXPECT_TRUE(runner().rb->useGravity());
}

// ---- head-on ---------------------------------------------------------------------------

TEST_F(Contacts, HeadOnWithoutAChaserStillEndsTheRun) {
    StartRun();
    // The run has to end and the crash pose has to start even when there is nobody to strike.
    veldemty::emtyplayer = nullptr;
    Hit("die");
    EXPECT_FALSE(Playermuving::isplay);
    EXPECT_EQ(vel(), Vec3{});
    EXPECT_TRUE(Param("die"));
    EXPECT_FALSE(Param("jump"));
    EXPECT_EQ(Perencamera::managerscen->height, 3);
}

TEST_F(Contacts, HeadOnDuringAFlightChangesNothing) {
    StartRun();
    // The same tag ends the run in the height cases, where this flag is off, so the flight is what
    // protects here.
    Manageritem::baycoin = true;
    Hit("die");
    EXPECT_TRUE(Playermuving::isplay);
    EXPECT_FALSE(Param("die"));
}

TEST_F(Contacts, AHeadOnCrashTakesThePowerUpModelsOff) {
    StartRun();
    // Switched on by hand, without picking up the items, so the test covers just their removal by
    // the crash.
    runner().magnet1->SetActive(true);
    runner().baycao->SetActive(true);
    Hit("die");
    EXPECT_FALSE(runner().magnet1->activeSelf());
    EXPECT_FALSE(runner().baycao->activeSelf());
}

// ---- markers -----------------------------------------------------------------------------

struct MarkerCase {
    const char* tag;
    float entered, left;  // camera height
};

class CameraMarker : public Contacts, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(CameraMarker, SetsTheCameraHeightInsideAndThreeOnLeaving) {
    Collider& volume = Volume(GetParam().tag);
    runner().OnTriggerEnter(volume);
    EXPECT_EQ(Perencamera::managerscen->height, GetParam().entered);
    // Staying inside must hold the height that entering set, however often it is reported.
    runner().OnTriggerStay(volume);
    EXPECT_EQ(Perencamera::managerscen->height, GetParam().entered);
    runner().OnTriggerExit(volume);
    EXPECT_EQ(Perencamera::managerscen->height, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Markers, CameraMarker,
                         ::testing::Values(MarkerCase{"backmap", 1, 3}, MarkerCase{"dowleft", 0, 3}));

TEST_F(Contacts, TheTunnelMarkerLaysTheChunksCoinLine) {
    // The flag has to be true beforehand, or finding it false after the marker would prove
    // nothing.
    ASSERT_TRUE(Makesupway::makemap->ismakecoin);
    const int coins = Makesupway::makemap->ActiveCoinCount();
    runner().OnTriggerEnter(Volume("backmap"));
    EXPECT_FALSE(Makesupway::makemap->ismakecoin) << "the line is under way";
    // The coins appear over time and not inside the callback, so the count is compared after half
    // a second.
    RunSeconds(0.5f);
    EXPECT_GT(Makesupway::makemap->ActiveCoinCount(), coins);
}

TEST_F(Contacts, TheDownMarkerStartsTheJumpPoseAtAnyHeight) {
    // Well off the ground and with no run started, so neither landing nor a live run is needed for
    // the pose.
    SetRunnerY(3.9f);
    runner().OnTriggerEnter(Volume("down"));
    EXPECT_TRUE(Param("jump"));
}

TEST_F(Contacts, TheCrossbarKeepsTheCheckObjectOnTheRunner) {
    StartRun();
    Collision c;
    c.gameObject = &Tagged("taungang");
    // Uses the stay callback, so the check object is brought along for as long as the contact
    // lasts and not just when it begins.
    runner().OnCollisionStay(c);
    EXPECT_EQ(runner().checkdie->transform().position(), pos());
}

}  // namespace
}  // namespace sb
