// The guard's moves along the track: the approach at a run start, the chase after a stumble
// with its fall-back, the closing-in check, pause and resume, the jump, and the drop back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "chase/veldTagetLockAT.h"
#include "chase_fixture.h"

namespace sb {
namespace {

// Drives the guard through a run and checks his gap to the runner, his strike count and his poses.
// The gap, the strike count die and the flag isactac are statics shared by the guard's routines
// and these tests, so a test sets them directly, usually after LiveRun, which overwrites the gap
// and the count. Routines change the gap step by step and the guard is placed that far behind the
// runner. Many expectations are therefore frame counts at 60 frames a second, and a changed step
// or wait shifts them.
class ChaserMotion : public ChaseFixture {};

TEST_F(ChaserMotion, FirstActiveSetsUpTheChase) {
    EXPECT_EQ(veldemty::die, 1);
    EXPECT_TRUE(veldemty::alowcallhere);
    EXPECT_FALSE(veldemty::isactac);
    // This is the gap before any run; LiveRun later replaces it with 10.
    EXPECT_FLOAT_EQ(gap(), 20);
    EXPECT_FLOAT_EQ(veldfolow::height1, 0);
    EXPECT_EQ(body().name, "pCylinder17");
    EXPECT_TRUE(body().activeInHierarchy());
    ASSERT_TRUE(veldIkEmty::IKMAGNET);
    EXPECT_EQ(veldIkEmty::IKMAGNET->animationPlayer.get(), &chaserAnim());
    EXPECT_TRUE(veldIkEmty::IKMAGNET->maintaget) << "a grab point on the selected character";
    EXPECT_NEAR(chaserPos().z, pos().z - 20, 0.05f);
    EXPECT_NEAR(chaserPos().y, pos().y - 1, 0.05f) << "feet on the track like the runner's";
}

// ---- approach -----------------------------------------------------------------------------

struct ApproachCase {
    const char* what;
    float startGap;
    int steps;  // one a frame
    float endGap, slack;
};

class Approach : public ChaserMotion, public ::testing::WithParamInterface<ApproachCase> {};

TEST_P(Approach, ClosesInOneStepAFrame) {
    const ApproachCase& c = GetParam();
    LiveRun();
    veldfolow::distance = c.startGap;
    // The body starts hidden so that the check after StartRoutine proves the approach shows it at
    // once, before a frame has passed.
    body().SetActive(false);
    chaser().StartRoutine(chaser().intheplay());
    EXPECT_TRUE(body().activeSelf());
    EXPECT_TRUE(ChaserParam("play"));
    int steps = 0;
    // 150 frames exceed the routine's limit of a hundred steps, so the count is final and not cut
    // short by the loop.
    for (int i = 0; i < 150; ++i) {
        const float before = gap();
        RunFrames(1);
        // Exact comparison is right here: a gap nobody writes keeps the same bits, so any
        // difference is a step.
        if (gap() != before) {
            ++steps;
            EXPECT_NEAR(before - gap(), 0.2f, 1e-4f);
        }
    }
    EXPECT_EQ(steps, c.steps) << c.what;
    EXPECT_NEAR(gap(), c.endGap, c.slack) << c.what;
}

// Steps are taken while the gap is above 2, for at most a hundred. From 10 that is 41 steps of
// 0.2, ending at 10 - 8.2 = 1.8; from 30 the limit stops him at 30 - 20 = 10; from 1.5 no step is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Chaser, Approach,
    ::testing::Values(ApproachCase{"from the run start's 10", 10, 41, 1.8f, 1e-4f},
                      ApproachCase{"from the first 20: single precision lands just under 2", 20, 90, 2, 1e-4f},
                      ApproachCase{"from 30 the hundred steps run out", 30, 100, 10, 1e-3f},
                      ApproachCase{"already close", 1.5f, 0, 1.5f, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The gap 10 takes 40 steps to just above 2 in single precision, so a 41st is taken.
TEST_F(ChaserMotion, FortyStepsFromTenLeaveTheGapJustAboveTwo) {
    LiveRun();
    chaser().StartRoutine(chaser().intheplay());
    RunFrames(40);
    EXPECT_GT(gap(), 2.0f);
    // 0.2 has no exact binary form, and the error of 40 subtractions adds up to about 0.000005.
    // That is enough to keep the gap above 2, and the tolerance has to be smaller than it.
    EXPECT_NEAR(gap(), 2.0000052f, 1e-6f);
    RunFrames(1);
    EXPECT_NEAR(gap(), 1.8f, 1e-4f);
}

// A slow renderer's frames stand for several of 60 Hz, a fast display's for part of one: the
// guard closes in and falls back in the same real time at 20, 30 or 240 fps.
struct FrameRateCase {
    float fps;
};

class ChaseAtFrameRate : public ChaserMotion, public ::testing::WithParamInterface<FrameRateCase> {
protected:
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        float t = 0;
        while (!done() && t < limit) {
            engine().Frame(1.0f / GetParam().fps);
            t += 1.0f / GetParam().fps;
        }
        return t;
    }
};

TEST_P(ChaseAtFrameRate, ClosesInAndFallsBackInTheSameTimeAsAt60) {
    LiveRun();
    veldemty::die = 0;
    Strike();
    // At 60 fps: 41 steps of 0.2 from 10 (0.68 s); 3.2 s close behind; 82 steps of 0.1 back.
    const float frame = 1.0f / GetParam().fps;
    EXPECT_NEAR(SecondsUntil([&] { return gap() <= 2; }, 5), 0.68f, frame + 0.02f);
    EXPECT_GT(gap(), 1.2f) << "not on top of the runner";
    SecondsUntil([&] { return veldemty::die == 0; }, 6);
    EXPECT_NEAR(SecondsUntil([&] { return gap() >= 10; }, 6), 1.4f, 2 * frame + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Chaser, ChaseAtFrameRate, ::testing::Values(FrameRateCase{60}, FrameRateCase{30}, FrameRateCase{20}, FrameRateCase{240}),
                         [](const auto& info) { return std::to_string(int(info.param.fps)) + "fps"; });

// ---- chase after a stumble ----------------------------------------------------------------

struct ChaseCase {
    const char* what;
    bool runStopsWhileClose;
};

class ChaseTimings : public ChaserMotion, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(ChaseTimings, ClosesInStaysThreePointTwoSecondsThenFallsBack) {
    const ChaseCase& c = GetParam();
    LiveRun();
    // LiveRun leaves one strike counted; clearing it means the 1 checked below comes from this
    // hit.
    veldemty::die = 0;
    body().SetActive(false);
    Strike();
    EXPECT_EQ(veldemty::die, 1);
    EXPECT_TRUE(body().activeSelf()) << "seen at once";
    // The same 41 steps from 10 to 1.8 as in the approach, one a frame.
    EXPECT_EQ(FramesUntil([&] { return gap() <= 2; }), 41);
    const float closed = gameTime();
    RunFrames(1);
    EXPECT_TRUE(ChaserParam("play")) << "runs on once close";
    EXPECT_NEAR(chaserPos().z, pos().z - 1.8f, 0.05f) << "close behind";

    if (c.runStopsWhileClose) {
        RunSeconds(1);
        Playermuving::isplay = false;
        // Together with the second before the stop this makes 5 s, well past the 3.2 s after which
        // he would otherwise fall back.
        RunSeconds(4);
        EXPECT_EQ(veldemty::die, 1) << "keeps his strike count";
        EXPECT_NEAR(gap(), 1.8f, 1e-4f) << "stays where he is";
        EXPECT_TRUE(body().activeSelf());
        return;
    }
    // FramesUntil returns -1 when its limit runs out, so this stops the test before the timings
    // below are compared with a chase that did not end.
    ASSERT_GE(FramesUntil([&] { return veldemty::die == 0; }), 0);
    EXPECT_NEAR(gameTime() - closed, 3.2f, 2.5f * kFrame) << "close behind for 32 steps of 0.1 s";
    EXPECT_NEAR(gap(), 1.8f, 1e-4f) << "falls back only after a short wait";
    const int backFrames = FramesUntil([&] { return gap() >= 10; });
    // From 1.8 to 10 is 8.2, or 82 steps of 0.1; the short wait before them adds about two frames.
    EXPECT_NEAR(backFrames, 84, 2) << "82 steps of 0.1, one a frame, after 0.02 s";
    RunFrames(1);
    EXPECT_FALSE(body().activeSelf()) << "out of sight once away";
    const float away = gap();
    RunSeconds(1);
    // One more second without any change shows that no routine is still moving the gap.
    EXPECT_EQ(gap(), away) << "the chase has ended";
}

INSTANTIATE_TEST_SUITE_P(Chaser, ChaseTimings,
                         ::testing::Values(ChaseCase{"the run goes on", false}, ChaseCase{"the run stops", true}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- closing-in check ---------------------------------------------------------------------

struct ClosingCase {
    const char* what;
    float gap;
    bool isactac;
    bool playAfter, isactacAfter;
};

class ClosingIn : public ChaserMotion, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingIn, StopsTheRunPoseOnceWithinTwo) {
    const ClosingCase& c = GetParam();
    LiveRun();
    chaserAnim().SetBool("play", true);
    veldfolow::distance = c.gap;
    veldemty::isactac = c.isactac;
    RunFrames(3);
    EXPECT_EQ(ChaserParam("play"), c.playAfter) << c.what;
    EXPECT_EQ(veldemty::isactac, c.isactacAfter) << c.what;
}

// The run pose is stopped only when isactac is set and the gap is within 2, and the flag is
// cleared with it, so the check acts once. In the third case the flag is already false, so being
// close changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Chaser, ClosingIn,
    ::testing::Values(ClosingCase{"closed in at a run start", 1.8f, true, false, false},
                      ClosingCase{"still closing in", 2.5f, true, true, true},
                      ClosingCase{"close but not at a run start", 1.8f, false, true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The run start's approach ends in the check: he runs in, then stops the run pose.
TEST_F(ChaserMotion, RunStartApproachEndsTheRunPoseWhenClose) {
    LiveRun();
    veldemty::isactac = true;
    chaser().StartRoutine(chaser().intheplay());
    // After 20 steps the gap is about 10 - 4 = 6, still outside the check. The 30 frames further
    // on cover the remaining 21 steps to 1.8 and leave time for the check to act.
    RunFrames(20);
    EXPECT_TRUE(ChaserParam("play"));
    EXPECT_TRUE(veldemty::isactac);
    RunFrames(30);
    EXPECT_FALSE(ChaserParam("play"));
    EXPECT_FALSE(veldemty::isactac);
}

// Told to stop running in the middle of a chase, he shouts after the runner for two strides
// and then runs on; outside a chase he just stands.
TEST_F(ChaserMotion, StoppedMidChaseHeShoutsThenRunsOn) {
    LiveRun();
    veldfolow::distance = 1.8f;
    chaserAnim().SetBool("play", true);
    RunFrames(5);
    // Setting the flag while the gap is already 1.8 makes the closing-in check switch the run pose
    // off within the next two frames.
    veldemty::isactac = true;
    RunFrames(2);
    ASSERT_FALSE(ChaserParam("play"));
    RunSeconds(0.5f);
    const float fist = chaser().gameObject().FindDeep("hand_r")->transform().position().y;
    const float head = chaser().gameObject().FindDeep("head")->transform().position().y;
    EXPECT_GT(fist, head) << "a fist shaken overhead";
    // The shout is sampled at about 1.2 s and 1.6 s after the stop; he must run on somewhere
    // between the two.
    RunSeconds(0.7f);
    EXPECT_FALSE(ChaserParam("play")) << "still shouting";
    RunSeconds(0.4f);
    EXPECT_TRUE(ChaserParam("play")) << "runs on after two strides";
}

TEST_F(ChaserMotion, OutsideAChaseHeStaysStill) {
    RunSeconds(3);
    EXPECT_FALSE(ChaserParam("play"));
}

// ---- pause and resume ---------------------------------------------------------------------

TEST_F(ChaserMotion, PauseFreezesHimInPlaceAndTheChaseGoesOnAfter) {
    LiveRun();
    veldemty::die = 0;
    Strike();
    RunSeconds(1.5f);  // closed in 0.68 s ago
    chaser().OnthePause();
    engine().time().timeScale = 0;
    EXPECT_FALSE(chaserAnim().enabled());
    const float gapAt = gap();
    const Vec3 at = chaserPos();
    // Six seconds is longer than the whole 3.2 s stay, so a chase counting real time would have
    // cleared the strike by now.
    RunSeconds(6);
    EXPECT_EQ(gap(), gapAt);
    EXPECT_EQ(veldemty::die, 1) << "the chase waits in game time";
    EXPECT_NEAR((chaserPos() - at).Length(), 0, 1e-5f);

    chaser().OntheResume();
    engine().time().timeScale = 1;
    EXPECT_TRUE(chaserAnim().enabled());
    // Of the 90 frames before the pause 41 went on closing in, leaving about 0.8 s close behind.
    // Two more seconds make 2.8 s, still short of 3.2; the next 0.6 s brings it to 3.4 and the
    // strike is gone.
    RunSeconds(2);
    EXPECT_EQ(veldemty::die, 1) << "3.2 s close in all, 0.8 s of it before the pause";
    RunSeconds(0.6f);
    EXPECT_EQ(veldemty::die, 0);
}

// ---- jump ---------------------------------------------------------------------------------

TEST_F(ChaserMotion, JumpsWithTheRunnerAndLandsWithIt) {
    LiveRun();
    veldfolow::distance = 1.8f;
    chaserAnim().SetBool("play", true);
    // The guard settles into his run before his ground height is read, as the rise is measured
    // from it.
    RunSeconds(1);
    const float ground = chaserPos().y;
    Swipe("up");
    RunFrames(2);
    EXPECT_TRUE(ChaserParam("jump"));
    float highest = ground;
    // The condition is tested once a frame, so it also serves to record the guard's highest point
    // until the runner's own jump flag drops.
    const int frames = FramesUntil([&] {
        highest = std::max(highest, chaserPos().y);
        return !Param("jump");
    });
    // 0 would mean the runner was not jumping at all, and -1 that it did not land within the
    // limit.
    ASSERT_GT(frames, 0) << "the runner lands";
    EXPECT_FALSE(ChaserParam("jump")) << "lands with the runner";
    EXPECT_GT(highest - ground, 0.5f) << "rises after the runner";
}

// ---- drop back, reset, retreat ------------------------------------------------------------

TEST_F(ChaserMotion, DropBackAfterAGameOverPutsHimTenBackWithOneStrike) {
    LiveRun();
    veldemty::die = 0;
    // The strike count and this flag are set to the opposite of what Agan must leave, so each
    // later check shows a real change.
    veldemty::alowcallhere = false;
    const Vec3 before = chaserPos();
    chaser().Agan();
    // No frame runs between the call and this check: Agan moves the guard himself instead of
    // leaving it to the follow step.
    EXPECT_NEAR(chaserPos().z, before.z - 10, 1e-4f);
    EXPECT_NEAR(chaserPos().x, before.x, 1e-4f);
    EXPECT_TRUE(veldemty::isactac);
    EXPECT_TRUE(veldemty::alowcallhere);
    EXPECT_EQ(veldemty::die, 1);
}

TEST_F(ChaserMotion, JetpackStartHidesHimAndClearsTheStrike) {
    LiveRun();
    veldemty::die = 0;  // a first strike, not a catch
    Strike();
    RunSeconds(1);
    ASSERT_EQ(veldemty::die, 1) << "close behind after the stumble";
    ASSERT_TRUE(body().activeSelf());
    chaser().exittheactack();
    EXPECT_EQ(veldemty::die, 0);
    EXPECT_FALSE(body().activeSelf());
}

// ---- the camera's look-at point ------------------------------------------------------------

TEST_F(ChaserMotion, LookAtPointKeepsLevelWithTheRunnerAndEasesAfterIt) {
    LiveRun();
    GameObject& point = scene().CreateObject("tagetlockat");
    veldTagetLockAT& look = point.AddComponent<veldTagetLockAT>();
    look.TAGETPLAYER = &runner().gameObject();
    look.height = 1.5f;
    // height is added to the runner's y, while height1 is an offset in x, as the last check of
    // this test shows.
    look.height1 = 0.5f;
    RunFrames(1);
    const float oneFrame = kWalk * kFrame + 1e-4f;  // the runner may move after it in a frame
    EXPECT_NEAR(point.transform().position().z, pos().z, oneFrame) << "no gap";
    EXPECT_LT(point.transform().position().y, pos().y + 1.5f - 0.5f) << "eases up, not at once";
    // Four seconds give the eased x and y time to come within 0.01 of their targets; z needs no
    // such wait, having matched after one frame.
    RunSeconds(4);
    EXPECT_NEAR(point.transform().position().z, pos().z, oneFrame);
    EXPECT_NEAR(point.transform().position().y, pos().y + 1.5f, 0.01f);
    EXPECT_NEAR(point.transform().position().x, pos().x + 0.5f, 0.01f);
}

// In a jetpack flight the runner is far above the chaser's ceiling of 7: the point the
// camera looks at goes up with it, so the flight stays in the picture.
TEST_F(ChaserMotion, LookAtPointRisesWithAFlyingRunner) {
    LiveRun();
    GameObject& point = scene().CreateObject("tagetlockat");
    veldTagetLockAT& look = point.AddComponent<veldTagetLockAT>();
    look.TAGETPLAYER = &runner().gameObject();
    look.height = 1.5f;
    for (int i = 0; i < 240; ++i) {
        // The runner is pinned again before each of the 240 frames, so gravity or speed picked up
        // in one frame cannot bring it down. Its x and z are kept, which lets the run go on along
        // the track.
        runner().rb->SetUseGravity(false);
        runner().rb->SetVelocity({});
        Vec3 p = pos();
        runner().transform().SetPosition({p.x, 15, p.z});
        RunFrames(1);
    }
    // 15 for the runner plus the height of 1.5, with slack for what the easing has still to cover
    // after 4 s.
    EXPECT_NEAR(point.transform().position().y, 16.5f, 0.05f);
    EXPECT_LE(chaserPos().y, 7) << "the chaser keeps to the ground";
}

}  // namespace
}  // namespace sb
