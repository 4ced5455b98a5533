// The camera rig on the real scene: the rig's follow and height rule, the run start's two
// forms, the camera's landing check, shake, drop, lens effect, shop view and near layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/animation.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "platform/store.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"

namespace sb {
namespace {

// Boots the whole game and checks the camera rig, the camera that rides on it and the lens, mostly
// by setting shared run state, running a known number of frames and reading positions back. The
// run state is static and outlives a test, so it is reset before the game starts and again on
// teardown. Tests of a single rule freeze time or switch off the rig's animator to keep other
// motion out; tests of the run start let the routines play and count in game time, which is real
// time multiplied by the time scale.
class CameraRig : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetSharedRunState();
        StartGame();
        RunFrames(2);
    }
    void TearDown() override {
        ResetSharedRunState();
        GameFixture::TearDown();
    }
    // These accessors dereference static pointers to the live objects, so they may be used only
    // once SetUp has started the game.
    Perencamera& rig() { return *Perencamera::managerscen; }
    Camerafolow& cam() { return *Camerafolow::camfolowplayer; }
    Camera& lens() { return *cam().gameObject().GetComponent<Camera>(); }
    Transform& runner() { return Playermuving::player->transform(); }
    Vec3 rigAt() { return rig().transform().position(); }
    Vec3 camAt() { return cam().transform().position(); }
    float timeScale() { return engine().time().timeScale; }
    // A live, released run in which nothing moves: the late steps still run.
    void FrozenLiveRun() {
        HoldIntroMoves();
        Playermuving::isplay = true;
        Perencamera::isfolowwenstartnew = true;
        // Frames still run at time scale 0, but the runner neither falls nor advances, so a height
        // or velocity set by a test is what the late steps read.
        engine().time().timeScale = 0;
    }
    void PlaceRunner(Vec3 p) { runner().SetPosition(p); }
    // As after the start move: the rig's animator no longer places it.
    void HoldIntroMoves() { rig().amin->SetEnabled(false); }
};

float DegreesBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle: 90 degrees apart gives 0.707, whose arc cosine is
    // 45, doubled to 90.
    const float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    // Rounding can push the dot product of equal rotations slightly above 1, where acos would
    // return NaN; the min prevents that.
    return 2 * std::acos(std::min(1.0f, d)) * kRadToDeg;
}

struct HeightCase {
    float runnerY;
    bool jetpack;
    float height;  // from 7
};

class CameraRigHeight : public CameraRig, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CameraRigHeight, RunnerAltitudeSetsTheRigHeight) {
    const HeightCase c = GetParam();
    FrozenLiveRun();
    Manageritem::baycoin = c.jetpack;
    // 7 is a value neither height rule sets, so a result of 7 means the rig's height was left
    // alone.
    rig().height = 7;
    PlaceRunner({0, c.runnerY, 20});
    RunFrames(1);
    EXPECT_FLOAT_EQ(rig().height, c.height) << "runner y " << c.runnerY;
}

// Without a jetpack, above 5 gives 2, from 4 up to and including 5 gives 3, and below 4 changes
// nothing. With the jetpack flag set the height stays at 7, whether the runner is at 4.5 or 6.
INSTANTIATE_TEST_SUITE_P(AroundFive, CameraRigHeight,
                         ::testing::Values(HeightCase{5.0f, false, 3}, HeightCase{5.01f, false, 2},
                                           HeightCase{4.0f, false, 3}, HeightCase{3.9f, false, 7},
                                           HeightCase{0.8f, false, 7}, HeightCase{9.0f, false, 2},
                                           HeightCase{6.0f, true, 7}, HeightCase{4.5f, true, 7}));

struct DampingCase {
    float damping;
    float share;  // of the way to the wanted height in one 1/60 s frame
};

class CameraRigDamping : public CameraRig, public ::testing::WithParamInterface<DampingCase> {};

TEST_P(CameraRigDamping, HeightMovesByDampingTimesFrameTimeClampedToOne) {
    const DampingCase c = GetParam();
    // An enabled animator would write the rig's position itself and hide the damping being
    // measured.
    HoldIntroMoves();
    Playermuving::isplay = true;
    Perencamera::isfolowwenstartnew = true;
    Perencamera::heightDamping = c.damping;
    rig().height = 3;
    // False selects the locked z, which jumps straight to 5 behind; true would ease z by
    // heightDamping2 instead.
    rig().isfolowsoll = false;
    const Vec3 from{10, 20, -30};
    rig().transform().SetPosition(from);
    RunFrames(1);
    // The runner moves during the frame too, and the rig follows the position reached in that same
    // frame, so the target is read afterwards.
    const Vec3 r = runner().position();
    // With damping 30 the share is 30 / 60 = 0.5: if the runner's y were 0.8, the wanted height
    // would be 3.8 and the rig would go from 20 to 11.9. Damping 100 gives 1.67, clamped to 1, so
    // the rig arrives without overshooting.
    EXPECT_NEAR(rigAt().y, from.y + (r.y + 3 - from.y) * c.share, 1e-3f);
    EXPECT_NEAR(rigAt().x, from.x + (r.x - from.x) * (2.0f / 60), 1e-3f) << "x keeps its own damping 2";
    EXPECT_NEAR(rigAt().z, r.z - 5, 1e-4f) << "locked z: the gap 5 behind";
}

INSTANTIATE_TEST_SUITE_P(Snap, CameraRigDamping,
                         ::testing::Values(DampingCase{100, 1}, DampingCase{60, 1}, DampingCase{30, 0.5f},
                                           DampingCase{2, 2.0f / 60}));

TEST_F(CameraRig, DampedZFollowsTheTargetPlusTheZOffset) {
    HoldIntroMoves();
    Playermuving::isplay = true;
    Perencamera::isfolowwenstartnew = true;
    // 100 / 60 exceeds 1 and is clamped, so even the damped z covers the whole 35-odd units in one
    // frame and can be compared with its target.
    Perencamera::heightDamping2 = 100;
    rig().transform().SetPosition({0, 4, -40});
    RunFrames(1);
    EXPECT_TRUE(rig().isfolowsoll);
    EXPECT_NEAR(rigAt().z, runner().position().z - 5, 1e-3f);
}

TEST_F(CameraRig, NoFollowUntilTheRunReleasesTheRig) {
    // The release flag is set but isplay is not, which shows that the flag alone does not start
    // the follow.
    Perencamera::isfolowwenstartnew = true;
    const Vec3 before = rigAt();
    PlaceRunner({2.5f, 0.8f, 30});
    RunFrames(3);
    EXPECT_EQ(rigAt(), before) << "no run going: the rig stays";
}

struct FirstRunCase {
    bool tutorialDone;
    float timeScale;
};

class CameraRigFirstRun : public CameraRig, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(CameraRigFirstRun, StartRampsSpeedStiffensZAndLocksBehind) {
    const FirstRunCase c = GetParam();
    // The stored "hd" value picks the pace: 0.8 when it is 1, and 0.6 when it has not been set.
    if (c.tutorialDone) store().SetInt("hd", 1);
    // Starting at 5, the ramp adds 1 while the speed is at most 15, so it takes 11 steps and ends
    // on 16, not 15.
    Playermuving::speedmuving = 5;
    UImanager::coinforuplv = 64000;
    rig().playallgame();
    EXPECT_TRUE(Perencamera::isfolowwenstartnew) << "released at once";
    EXPECT_FLOAT_EQ(timeScale(), c.timeScale);
    EXPECT_EQ(UImanager::coinforuplv, 2000);
    EXPECT_FLOAT_EQ(rig().height, 3);
    EXPECT_FALSE(rig().alow);
    EXPECT_TRUE(rig().isfolowsoll);
    RunFrames(30);
    EXPECT_FLOAT_EQ(Perencamera::heightDamping2, 20);
    EXPECT_FALSE(rig().isfolowsoll) << "locked 5 behind";
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16) << "+1 a step while at most 15";
    ASSERT_TRUE(rig().amin);
    EXPECT_TRUE(rig().amin->enabled());
    // With the 30 frames above this makes 2.7 s of real time: 1.62 s of game time at pace 0.6 and
    // 2.16 s at 0.8, both beyond the 1.5 s wait.
    RunSeconds(2.2f);  // past 1.5 s of game time at either pace
    EXPECT_TRUE(rig().alow) << "playallgame may run again 1.5 s on";
    EXPECT_FALSE(rig().amin->enabled()) << "the intro moves no longer drive the rig";
}

INSTANTIATE_TEST_SUITE_P(TimeScale, CameraRigFirstRun,
                         ::testing::Values(FirstRunCase{false, 0.6f}, FirstRunCase{true, 0.8f}));

// The ramp's steps are a 60 Hz frame's: behind a runner drawn at 20 or 30 fps (or unevenly)
// the run gets to speed and the rig locks in the same real time, about 0.28 s.
TEST_F(CameraRig, TheStartRampTakesTheSameTimeAtAnyFrameRate) {
    struct Case { float fps; float jitter; };
    for (const Case c : {Case{60, 0}, Case{30, 0}, Case{20, 0}, Case{30, 0.4f}}) {
        SCOPED_TRACE(c.fps);
        ResetSharedRunState();
        StartGame();
        RunFrames(2);
        Playermuving::speedmuving = 5;
        rig().playallgame();
        float seconds = 0;
        for (int frame = 0; rig().isfolowsoll && seconds < 2; ++frame) {
            const float dt = (1.0f + c.jitter * (frame % 2 ? 1 : -1)) / c.fps;
            engine().Frame(dt);
            seconds += dt;
        }
        EXPECT_FALSE(rig().isfolowsoll);
        EXPECT_FLOAT_EQ(Perencamera::heightDamping2, 20);
        EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16);
        EXPECT_NEAR(seconds, 0.28f, 1.5f / c.fps + 0.02f);
    }
}

TEST_F(CameraRig, PlayAllGameRunsOnceUntilItIsAllowedAgain) {
    rig().playallgame();
    // The first call sets the height to 3, so a 9 that survives proves the second call was turned
    // away while alow was false.
    rig().height = 9;
    rig().playallgame();
    EXPECT_FLOAT_EQ(rig().height, 9) << "the second call did nothing";
}

TEST_F(CameraRig, SecondStartNearTheOriginClimbsPastTwentyAndKeepsTheLock) {
    rig().playallgame();
    // The wait also has to outlast the 1.5 s during which playallgame refuses another call, or the
    // second start below would do nothing.
    RunSeconds(3);  // 1.8 s at the first run's pace 0.6
    ASSERT_FALSE(rig().isfolowsoll);
    rig().isfolowsoll = true;  // to see that the second climb leaves it alone
    // The runner's z selects the form of a repeated start: at 2 the damping climbs again, while at
    // 50, as in the later-run test, the rig swings round from the front.
    PlaceRunner({0, 0.8f, 2});
    rig().playallgame();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Perencamera::heightDamping2, 26);
    EXPECT_TRUE(rig().isfolowsoll);
}

TEST_F(CameraRig, LaterRunSwingsFromAheadToBehind) {
    store().SetInt("hd", 1);
    rig().playallgame();
    RunSeconds(2.5f);  // 2 s at the pace 0.8
    ASSERT_FALSE(rig().isfolowsoll);
    PlaceRunner({0, 0.8f, 50});
    // 15 is the last value the speed ramp would still raise, to 16, so an unwanted ramp would show
    // up in the final check.
    Playermuving::speedmuving = 15;
    rig().playallgame();
    EXPECT_FLOAT_EQ(Camerafolow::speed, 100);
    // The rig's z is the runner's z minus this distance, so -5 puts it 5 ahead, looking back, and
    // +5 puts it 5 behind.
    EXPECT_FLOAT_EQ(rig().distance, -5);
    EXPECT_FLOAT_EQ(rig().height1, 3);
    Playermuving::isplay = true;
    RunFrames(1);
    EXPECT_NEAR(rigAt().z - runner().position().z, 5, 1e-3f) << "5 ahead of the runner";
    // Two frames at this pace are 0.0267 s, so the steps take about 0.67 s and the swing ends some
    // 1.17 s of game time in, or 1.46 s real. That leaves about 0.35 s of the following 1 s wait
    // used up, which is why the camera speed is still 5 here.
    RunSeconds(1.9f);  // 0.5 s, then 25 steps of 0.02 s (two frames each at the pace 0.8)
    EXPECT_FLOAT_EQ(rig().distance, 5);
    EXPECT_FLOAT_EQ(rig().height1, 0);
    EXPECT_FLOAT_EQ(Camerafolow::speed, 5);
    EXPECT_NEAR(runner().position().z - rigAt().z, 5, 1e-3f) << "5 behind";
    RunSeconds(1.4f);
    EXPECT_FLOAT_EQ(Camerafolow::speed, 1.5f) << "1 s later";
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 15) << "no speed ramp on a later run";
}

TEST_F(CameraRig, StartMoveOfTheRigAnimatorReleasesTheRunWhenItEnds) {
    ASSERT_TRUE(rig().amin);
    rig().amin->SetBool("play", true);
    // The time scale is still 1 during the start move, so real and game seconds agree; the checks
    // place its end between 1.3 s and 1.8 s.
    RunSeconds(1.3f);
    EXPECT_FALSE(Perencamera::isfolowwenstartnew) << "still swinging";
    EXPECT_FLOAT_EQ(timeScale(), 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(Perencamera::isfolowwenstartnew);
    EXPECT_FLOAT_EQ(timeScale(), 0.6f);
}

TEST_F(CameraRig, RunMadeLiveWithoutTheStartMoveStillGetsAFollowingCamera) {
    // Only isplay is set, with no start move and no playallgame, so the following camera cannot
    // depend on either of them having run.
    Playermuving::isplay = true;
    RunSeconds(1);
    const Vec3 r = runner().position();
    EXPECT_GT(r.z, 10);
    EXPECT_NEAR(rigAt().z, r.z - 5, 1e-3f);
    EXPECT_NEAR(rigAt().y, r.y + 3, 0.05f);
    EXPECT_NEAR(camAt().z, rigAt().z, 1e-3f);
    const Vec3 forward = cam().transform().rotation() * Vec3::Forward();
    EXPECT_GT(forward.z, 0.9f) << "looking along the track";
    EXPECT_FLOAT_EQ(timeScale(), 1) << "the run's pace is not touched";
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 15);
}

struct LandingCase {
    bool baycoin, baylongcoin;
    float y, vy;
    bool cleared;
};

class CameraLanding : public CameraRig, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(CameraLanding, JetpackFlagsEndOnceTheRunnerHasComeDown) {
    const LandingCase c = GetParam();
    FrozenLiveRun();
    Manageritem::baycoin = c.baycoin;
    Manageritem::baylongcoin = c.baylongcoin;
    // Sneakers are switched on first so that their loss can be seen; they end in all the cases,
    // even those where the jetpack flags survive.
    Manageritem::giay = true;
    PlaceRunner({0, c.y, 20});
    Playermuving::player->rb->SetVelocity({0, c.vy, 0});
    RunFrames(1);
    EXPECT_FALSE(Manageritem::giay) << "sneakers end while a jetpack flag is set";
    EXPECT_EQ(Manageritem::baycoin, c.baycoin && !c.cleared);
    EXPECT_EQ(Manageritem::baylongcoin, c.baylongcoin && !c.cleared);
}

// Both conditions must hold: low enough and falling fast enough. Height 4.1 clears the flags and
// 4.2 does not; a fall of -1.5 clears them, while exactly -1 or a rise of 2 leaves them set.
INSTANTIATE_TEST_SUITE_P(Flags, CameraLanding,
                         ::testing::Values(LandingCase{true, false, 4.1f, -2, true},
                                           LandingCase{false, true, 3.0f, -5, true},
                                           LandingCase{true, true, 1.0f, -1.5f, true},
                                           LandingCase{true, false, 4.2f, -2, false},
                                           LandingCase{true, true, 3.0f, -1, false},
                                           LandingCase{false, true, 3.0f, 2, false}));

TEST_F(CameraRig, SneakersStayWithoutAJetpack) {
    FrozenLiveRun();
    Manageritem::giay = true;
    RunFrames(1);
    EXPECT_TRUE(Manageritem::giay);
}

TEST_F(CameraRig, InTheMenuTheCameraKeepsTheRotationItIsGiven) {
    // The camera starts turning once the runner's z is past -2; -7 is well short of that, and the
    // later move to 0 crosses it.
    PlaceRunner({0, 0.8f, -7});
    const Quat given = Quat::Euler(10, 170, 0);
    cam().transform().SetRotation(given);
    RunFrames(20);
    EXPECT_LT(DegreesBetween(cam().transform().rotation(), given), 0.01f);
    PlaceRunner({0, 0.8f, 0});
    RunFrames(20);
    EXPECT_GT(DegreesBetween(cam().transform().rotation(), given), 5) << "past z -2 it turns toward the look-at point";
}

TEST_F(CameraRig, ShakeMovesTheStoppedCameraAlongItsOwnAxesAndBack) {
    PlaceRunner({0, 0.8f, -7});  // where it stands in the menu: the camera does not turn
    RunFrames(1);
    const Vec3 start = camAt();
    const Quat facing = cam().transform().rotation();
    cam().StartRoutine(cam().Effect());
    float farthest = 0;
    Vec3 first{};
    for (int i = 0; i < 12; ++i) {
        RunFrames(1);
        const Vec3 d = camAt() - start;
        // The frame in which the shake makes its first move is not assumed: the first nonzero
        // offset is kept and later ones are ignored.
        if (first.Length() == 0 && d.Length() > 0) first = d;
        farthest = std::max(farthest, d.Length());
    }
    // The offset is projected on the camera's own axes because the camera is turned; its world x
    // and y would not each be 0.2.
    EXPECT_NEAR(Dot(first, facing * Vec3::Right()), 0.2f, 1e-3f);
    EXPECT_NEAR(Dot(first, facing * Vec3::Up()), 0.2f, 1e-3f);
    // A move of 0.2 right and 0.2 up is 0.283 long. A larger maximum would mean that moves pile up
    // before being undone.
    EXPECT_NEAR(farthest, 0.2f * std::sqrt(2.0f), 1e-3f);
    EXPECT_LT((camAt() - start).Length(), 1e-4f) << "six moves cancel out";
}

TEST_F(CameraRig, ShakeDuringAReleasedRunIsPutBackOnTheAnchorAtOnce) {
    Playermuving::isplay = true;
    RunSeconds(0.5f);
    cam().StartRoutine(cam().Effect());
    for (int i = 0; i < 10; ++i) {
        RunFrames(1);
        // The late follow step puts the camera back on its anchor after the routine has moved it,
        // so at the end of a frame no offset is left.
        EXPECT_NEAR((camAt() - cam().folowtofly->transform().position()).Length(), 0, 1e-4f);
    }
}

TEST_F(CameraRig, DropMovesDownOnceAndIgnoresARestartUntilDone) {
    const Vec3 start = camAt();
    const Vec3 down = cam().transform().rotation() * Vec3{0, -1, 0};
    cam().StartRoutine(cam().dowcamwenFly());
    // If the second start were accepted, the two drops would add up to 3.6 instead of 1.8.
    cam().StartRoutine(cam().dowcamwenFly());
    EXPECT_FALSE(cam().alowcall);
    RunFrames(25);
    // Measured along the camera's own down axis as it was before the drop, since a tilted camera's
    // down is not the world's.
    EXPECT_NEAR(Dot(camAt() - start, down), 1.8f, 0.02f);
    EXPECT_FALSE(cam().alowcall) << "the second seconds' wait";
    RunSeconds(1.1f);
    EXPECT_TRUE(cam().alowcall);
}

TEST_F(CameraRig, LensEffectSitsBelowAndAheadOfTheCameraAndGoesAway) {
    const Vec3 c = camAt();
    cam().Intanceectff();
    ASSERT_TRUE(cam().child);
    // The reference is good only while the effect exists; after the removal below, only the handle
    // child may be tested.
    GameObject& fx = *cam().child;
    EXPECT_EQ(fx.name, "Effects(Clone)");
    EXPECT_EQ(fx.transform().parent(), &cam().transform());
    const Vec3 p = fx.transform().position();
    EXPECT_NEAR(p.x, c.x, 1e-4f);
    EXPECT_NEAR(p.y, c.y - 2, 1e-4f);
    EXPECT_NEAR(p.z, c.z + 5, 1e-4f);
    RunSeconds(0.4f);
    EXPECT_TRUE(cam().child);
    RunSeconds(0.2f);
    EXPECT_FALSE(cam().child) << "removed half a second after it appeared";
}

TEST_F(CameraRig, ShopViewSwitchesToOrthographicAndBack) {
    EXPECT_FALSE(lens().orthographic);
    cam().ShowShop3D();
    EXPECT_TRUE(lens().orthographic);
    cam().HideShop3D();
    EXPECT_FALSE(lens().orthographic);
}

TEST_F(CameraRig, FlightEffectShowsAndHides) {
    ASSERT_TRUE(rig().EffctsFly);
    EXPECT_FALSE(rig().EffctsFly->activeSelf());
    rig().ShowEffcts(true);
    EXPECT_TRUE(rig().EffctsFly->activeSelf());
    rig().ShowEffcts(false);
    EXPECT_FALSE(rig().EffctsFly->activeSelf());
}

TEST_F(CameraRig, FlightDampingRoutines) {
    rig().GetItemFly();
    EXPECT_FLOAT_EQ(Perencamera::heightDamping, 1);
    rig().DeleteIItemFly();
    // The normal damping of 5 returns 2 s after the flight ends: at 1.9 s it is still 1, and at
    // 2.1 s it is back.
    RunSeconds(1.9f);
    EXPECT_FLOAT_EQ(Perencamera::heightDamping, 1);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Perencamera::heightDamping, 5);
}

TEST_F(CameraRig, OnlyLayerTenIsCulledAtFifteen) {
    // A cull distance of 0 means the layer has no limit of its own and is drawn up to the far
    // plane.
    for (int layer = 0; layer < kLayerCount; ++layer)
        EXPECT_FLOAT_EQ(lens().layerCullDistances[size_t(layer)], layer == 10 ? 15 : 0)
            << "layer " << layer;
}

struct CullCase {
    int layer;
    float ahead;
    bool seen;
};

class CameraCull : public CameraRig, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CameraCull, NearLayerEndsAtFifteenOthersAtTheFarPlane) {
    const CullCase c = GetParam();
    const Vec3 at = camAt() + cam().transform().rotation() * Vec3{0, 0, c.ahead};
    EXPECT_EQ(lens().Sees(at, 0.1f, c.layer), c.seen);
}

// The points at 14 and 16 lie on either side of 15 by more than the 0.1 radius, so neither sphere
// straddles the limit. Layers 9 and 11 would reveal an index that is off by one.
INSTANTIATE_TEST_SUITE_P(Distances, CameraCull,
                         ::testing::Values(CullCase{10, 14, true}, CullCase{10, 16, false}, CullCase{0, 16, true},
                                           CullCase{9, 200, true}, CullCase{11, 16, true}));

}  // namespace
}  // namespace sb
