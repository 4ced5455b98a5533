// Strikes and the catch: which stumble catches the runner, the debounce, the turn and the
// hand by side, and the reset for the next run.
#include <gtest/gtest.h>

#include <cmath>

#include "chase_fixture.h"
#include "runner/Manageritem.h"

namespace sb {
namespace {

float RotationGap(Quat a, Quat b) {
    const float d = std::fabs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    return 1 - std::min(d, 1.0f);
}

class ChaserStrike : public ChaseFixture {};

struct StumbleCase {
    const char* what;
    bool runStartChase;  // the chase the camera rig starts at a run start, not a first stumble
    float secondAfter;   // seconds until the stumble under test
    bool hoverboard;
    bool caught;
};

class Stumbles : public ChaserStrike, public ::testing::WithParamInterface<StumbleCase> {};

TEST_P(Stumbles, CatchOnlyWhileHeIsClose) {
    const StumbleCase& c = GetParam();
    LiveRun();
    if (c.runStartChase) {
        chaser().StartRoutine(chaser().animationrunplay());
    } else {
        veldemty::die = 0;
        Strike();
    }
    RunSeconds(c.secondAfter);
    ASSERT_TRUE(Playermuving::isplay);
    Manageritem::van = c.hoverboard;
    Strike();
    RunFrames(1);
    EXPECT_EQ(ChaserParam("cut"), c.caught) << c.what;
    if (c.caught) {
        EXPECT_EQ(Playermuving::isplay, c.hoverboard) << c.what << ": only the hoverboard saves the run";
        EXPECT_EQ(veldemty::die, 0) << c.what;
        EXPECT_FLOAT_EQ(gap(), 0.5f) << c.what;
    } else {
        EXPECT_TRUE(Playermuving::isplay) << c.what;
        EXPECT_EQ(veldemty::die, 1) << c.what << ": counts as a first stumble";
        RunSeconds(1);
        EXPECT_LE(gap(), 2) << c.what << ": close behind again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chaser, Stumbles,
    ::testing::Values(
        StumbleCase{"early in a run, before the run-start chase fell back", true, 1.0f, false, true},
        StumbleCase{"just before the run-start chase falls back", true, 3.6f, false, true},
        StumbleCase{"after the run-start chase fell back", true, 5.5f, false, false},
        StumbleCase{"a second stumble while close", false, 2.5f, false, true},
        StumbleCase{"a second stumble after he fell back", false, 5.5f, false, false},
        StumbleCase{"a second stumble on a hoverboard", false, 1.0f, true, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ChaserStrike, AStrikeBlocksTheNextForATenthOfASecond) {
    LiveRun();
    Strike();
    EXPECT_FALSE(veldemty::alowcallhere);
    RunFrames(5);
    EXPECT_FALSE(veldemty::alowcallhere);
    const int frames = FramesUntil([] { return veldemty::alowcallhere; });
    EXPECT_NEAR(frames, 1, 1) << "0.1 s is six frames";
}

struct TurnCase {
    const char* what;
    float runnerX;
    float yaw, side;
    float leftHand, rightHand;
};

class CatchTurn : public ChaserStrike, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(CatchTurn, TurnsAndReachesBySide) {
    const TurnCase& c = GetParam();
    LiveRun();
    SetRunnerX(c.runnerX);
    veldemty::die = 0;  // a crash head-on catches whatever the count
    chaser().OnanimationCash();
    EXPECT_TRUE(ChaserParam("cut"));
    EXPECT_FLOAT_EQ(gap(), 0.5f);
    EXPECT_FLOAT_EQ(veldfolow::height1, c.side) << c.what;
    EXPECT_FLOAT_EQ(veldIkEmty::iklegth, c.leftHand) << c.what;
    EXPECT_FLOAT_EQ(veldIkEmty::iklegth1, c.rightHand) << c.what;
    EXPECT_LT(RotationGap(chaser().transform().rotation(), Quat::Euler(0, c.yaw, 0)), 1e-5f) << c.what;

    // He ends beside the runner, a half unit back, facing round.
    RunSeconds(3);
    EXPECT_NEAR(chaserPos().z, pos().z - 0.5f, 0.05f) << c.what;
    EXPECT_NEAR(chaserPos().x, c.runnerX + c.side, 0.05f) << c.what;

    chaser().ResutTranformemty();
    EXPECT_FLOAT_EQ(gap(), 10);
    EXPECT_EQ(veldIkEmty::iklegth, 0);
    EXPECT_EQ(veldIkEmty::iklegth1, 0);
    EXPECT_EQ(veldfolow::height1, 0);
    EXPECT_FALSE(ChaserParam("cut"));
    EXPECT_LT(RotationGap(chaser().transform().rotation(), Quat::Identity()), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Chaser, CatchTurn,
    ::testing::Values(TurnCase{"left lane", -2.5f, -160, 0.5f, 0, 1},
                      TurnCase{"just inside the left lane's bound", -2.0f, -160, 0.5f, 0, 1},
                      TurnCase{"just past it", -1.99f, 120, -1.3f, 1, 0},
                      TurnCase{"middle lane", 0, 120, -1.3f, 1, 0},
                      TurnCase{"right lane", 2.5f, 120, -1.3f, 1, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The grab goes through the hand-reach pass: the hand whose weight is set moves toward the
// collar of the runner, the other keeps its pose.
TEST_F(ChaserStrike, TheWeightedHandReachesForTheRunnersCollar) {
    for (float x : {-2.5f, 0.0f}) {
        SCOPED_TRACE(x);
        LiveRun();
        SetRunnerX(x);
        chaser().OnanimationCash();
        RunSeconds(2);
        GameObject* grab = veldIkEmty::IKMAGNET->maintaget.get();
        ASSERT_NE(grab, nullptr);
        const bool rightHand = x <= -2;
        GameObject* reaching = chaser().gameObject().FindDeep(rightHand ? "hand_r" : "hand_l");
        ASSERT_NE(reaching, nullptr);
        const float reached = Distance(reaching->transform().position(), grab->transform().position());
        // The same pose without the reach, one frame later.
        veldIkEmty::iklegth = veldIkEmty::iklegth1 = 0;
        RunFrames(1);
        const float unreached = Distance(reaching->transform().position(), grab->transform().position());
        EXPECT_LT(reached, unreached - 0.15f);
        chaser().ResutTranformemty();
        RunSeconds(1);
    }
}

}  // namespace
}  // namespace sb
