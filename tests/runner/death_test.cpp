// The end of a run on the real runner: the crash, the death pose at the revive offer, the
// catch poses, the revive with keys and the reset in place for the next run.
#include <gtest/gtest.h>

#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "platform/game_object.h"
#include "runner/IKanimation.h"
#include "runner/run_rules.h"
#include "runner_fixture.h"

namespace sb {
namespace {

// Drives the end of a run by calling the runner's own methods instead of crashing it into
// something, then reads back animator parameters, the body, the capsule and the static
// Playermuving::isplay. SetUp boots the game after the base set-up, and most tests start a run so
// that there is one to end. Routines are begun with StartRoutine: what they do before their first
// wait is checked at once, and what comes later needs RunSeconds in between.
class Death : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
    }
    Transform& model() { return runner().playermodol->transform(); }
    // Clears the velocity as well, so speed left over from the run cannot carry the runner away
    // from the chosen spot.
    void Place(Vec3 p) {
        runner().transform().SetPosition(p);
        runner().rb->SetVelocity({});
    }
};

TEST_F(Death, TheDeathPoseAtTheReviveOfferStopsTheRunButKeepsTheVelocity) {
    StartRun();
    runner().rb->SetVelocity({3, 0, 0});
    runner().Enterdieinfart();
    EXPECT_FALSE(Playermuving::isplay);
    EXPECT_EQ(vel().x, 3);
    EXPECT_TRUE(Param("die"));
    for (const char* p : {"jump", "cut", "again"}) EXPECT_FALSE(Param(p)) << p;
}

TEST_F(Death, TheCatchTurnsTheModelIntoTheChasersHands) {
    StartRun();
    runner().Inthecatch();
    const Vec3 p = pos();
    const Vec3 turn = model().eulerAngles();
    // The model faces back along the track and is shifted from the runner by (-0.5, -1, -0.6):
    // with the runner at height 0.8 it sits at -0.2.
    EXPECT_NEAR(turn.x, 0, 1e-3f);
    EXPECT_NEAR(turn.y, 180, 1e-3f);
    EXPECT_NEAR(turn.z, 0, 1e-3f);
    const Vec3 at = model().position();
    EXPECT_NEAR(at.x, p.x - 0.5f, 1e-4f);
    EXPECT_NEAR(at.y, p.y - 1, 1e-4f);
    EXPECT_NEAR(at.z, p.z - 0.6f, 1e-4f);
    runner().StartRoutine(runner().OntheCasth());
    EXPECT_TRUE(Param("cash"));
    runner().OurtCut();
    EXPECT_FALSE(Param("cash"));
}

TEST_F(Death, TheDeathPoseIsHeldWhileTheRunStaysOver) {
    StartRun();
    runner().enterthedie();
    runner().StartRoutine(runner().DelaytoFixAnimation());
    // Raised by hand against the hold, so finding it false after 0.15 s shows that the routine
    // keeps checking and did not set the pose just once.
    anim().SetBool("again", true);
    RunSeconds(0.15f);
    EXPECT_TRUE(Param("cut"));
    EXPECT_FALSE(Param("again")) << "put back by the next check";
    // A run live again ends the hold at its next check.
    Playermuving::isplay = true;
    RunSeconds(0.15f);
    anim().SetBool("again", true);
    // Twice the wait that was enough for a check above, so a hold still running would have cleared
    // the parameter by now.
    RunSeconds(0.3f);
    EXPECT_TRUE(Param("again"));
}

TEST_F(Death, TheReviveWithKeysPutsTheRunnerBackAboveTheTrack) {
    StartRun();
    const float baseline = runner().savethetranformcheckformuvingvoin;
    runner().enterthedie();
    // Set by hand so that the false expected below can only come from the revive.
    runner().touchtheship = true;
    const Vec3 before = pos();
    runner().playnowthehere();
    EXPECT_EQ(pos(), (Vec3{before.x, before.y + 4, before.z}));
    EXPECT_TRUE(Param("play"));
    EXPECT_FALSE(Param("die"));
    EXPECT_TRUE(runner().rb->useGravity());
    EXPECT_FALSE(runner().touchtheship);
    EXPECT_EQ(runner().savethetranformcheckformuvingvoin, baseline) << "the score goes on";
}

TEST_F(Death, PlayAgainResetsTheRunnerInPlaceOnTheMiddleLane) {
    StartRun();
    RunSeconds(1);
    runner().enterthedie();
    // From here the state is spoilt on purpose: wrong lane, no gravity, capsule off, slowed time
    // and a catch pose. Each gives the reset something to undo.
    Place({kLaneRight, 2, 40});
    runner().rb->SetUseGravity(false);
    capsule().SetEnabled(false);
    engine().time().timeScale = 0.8f;
    anim().SetBool("cash", true);

    runner().StartRoutine(runner().playagain(0));
    EXPECT_EQ(engine().time().timeScale, 1);
    EXPECT_EQ(pos(), (Vec3{0, 1.8f, 40})) << "middle lane, one up from standing";
    EXPECT_TRUE(Param("play"));
    EXPECT_FALSE(Param("die"));
    EXPECT_FALSE(Param("cash"));
    EXPECT_EQ(runner().checkdie->transform().position(), (Vec3{0, 0.8f, 40}));

    // Gravity and the capsule are checked only after this wait, as playagain restores them in its
    // later part.
    RunSeconds(0.6f);
    EXPECT_TRUE(runner().rb->useGravity());
    EXPECT_TRUE(capsule().enabled());
    // The push-back of the obstacles ahead has set the runner behind the generation line.
    EXPECT_FLOAT_EQ(runner().savethetranformcheckformuvingvoin, pos().z) << "the next run scores from here";
    EXPECT_EQ(runner().posisonanimation.x, 0);
    EXPECT_EQ(runner().posisonanimation.y, 0);
    EXPECT_FALSE(Playermuving::isplay) << "the next run starts from the screens";
}

TEST_F(Death, TheNewRunPoseAndTheAnimationEvents) {
    runner().enterthedie();
    runner().clicontheplayagainseleckey();
    EXPECT_TRUE(Param("play"));
    EXPECT_FALSE(Param("die"));
    EXPECT_FALSE(Param("again"));

    Playermuving::isplay = true;
    runner().gamelost();
    EXPECT_TRUE(Param("die"));
    EXPECT_FALSE(Playermuving::isplay);

    runner().fixanimation();
    EXPECT_TRUE(Param("again"));

    Playermuving::isplay = true;
    // All three start at 1, so the zeros below must come from the call.
    veldIkEmty::iklegth = veldIkEmty::iklegth1 = IKanimation::iklegth = 1;
    runner().Chết_Rồi();
    EXPECT_EQ(veldIkEmty::iklegth, 0);
    EXPECT_EQ(veldIkEmty::iklegth1, 0);
    EXPECT_EQ(IKanimation::iklegth, 0);
    EXPECT_FALSE(Playermuving::isplay);
}

}  // namespace
}  // namespace sb
