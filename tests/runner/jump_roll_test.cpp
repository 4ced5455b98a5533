// Jumps and rolls of the real runner on the floor: heights, time in the air, landing,
// the refused jump, and the capsule of a roll.
#include <gtest/gtest.h>

#include "runner/Manageritem.h"
#include "runner_fixture.h"

namespace sb {
namespace {

class JumpRoll : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        Boot();
    }

    struct Flight {
        float apex = 0;     // above the take-off height
        float airTime = 0;  // seconds of game time off the floor
    };
    // Jumps from standing and follows the runner until it is back on the floor.
    Flight JumpAndLand() {
        const float ground = pos().y;
        Swipe("up");
        Flight f;
        float left = -1;
        for (int i = 0; i < 400; ++i) {
            RunFrames(1);
            const float y = pos().y;
            f.apex = std::max(f.apex, y - ground);
            if (left < 0 && y > ground + 0.01f) left = gameTime() - kFrame;
            if (left >= 0 && y <= ground + 0.01f && vel().y == 0) {
                f.airTime = gameTime() - left;
                return f;
            }
        }
        ADD_FAILURE() << "the runner never came down";
        return f;
    }
};

struct JumpCase {
    const char* what;
    bool sneakers;
    float apex, apexSlack;
    float airTime, airSlack;
};

class JumpTable : public JumpRoll, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTable, RisesAndComesBack) {
    const JumpCase& c = GetParam();
    StartRun();
    Manageritem::giay = c.sneakers;
    Flight f = JumpAndLand();
    EXPECT_NEAR(f.apex, c.apex, c.apexSlack) << c.what;
    EXPECT_NEAR(f.airTime, c.airTime, c.airSlack) << c.what;
    EXPECT_NEAR(pos().y, 0.8f, 0.02f);
    EXPECT_TRUE(runner().alowjupm) << "landing gives the jump back";
    EXPECT_FALSE(Param("jump")) << "landing ends the jump pose";
}

// Plain: take-off 15 under -40 would peak 2.81 up after 0.375 s; the fixed 0.02 s physics
// step takes 0.8 off the speed before each move, so the rise is 0.02 * (14.2 + 13.4 + ... + 0.6)
// = 2.664, and the runner is back on the floor 41 frames (0.683 s) after it left. Sneakers:
// take-off 27 under -15 is stopped at y 7, then falls under -9.8: 6.474 up, 80 frames (1.333 s)
// in the air. The slacks are well under one frame and one step's rise, so a take-off 0.5 off
// shows.
INSTANTIATE_TEST_SUITE_P(Jumps, JumpTable,
                         ::testing::Values(JumpCase{"plain jump", false, 2.664f, 0.01f, 41 / 60.0f, 0.008f},
                                           JumpCase{"sneakers jump", true, 6.474f, 0.01f, 80 / 60.0f, 0.008f}));

TEST_F(JumpRoll, SneakersJumpStopsRisingAtItsBaseHeightPlusSeven) {
    StartRun();
    Manageritem::giay = true;
    runner().tranformlimzcheckjump = 2;
    Flight f = JumpAndLand();
    EXPECT_NEAR(f.apex + 0.8f, 9.0f, 0.5f);
}

TEST_F(JumpRoll, AJumpIsRefusedUntilTheRunnerHasLanded) {
    StartRun();
    Swipe("up");
    RunSeconds(0.1f);
    const float risingSpeed = vel().y;
    EXPECT_FALSE(runner().alowjupm);
    EXPECT_TRUE(Param("jump"));
    Swipe("up");  // in the air: nothing new
    EXPECT_LT(vel().y, risingSpeed);
    RunSeconds(1.0f);
    EXPECT_TRUE(runner().alowjupm);
    Swipe("up");
    RunFrames(2);
    EXPECT_GT(vel().y, 10);
}

TEST_F(JumpRoll, NoJumpDuringAFlight) {
    StartRun();
    Manageritem::baylongcoin = true;
    Swipe("up");
    RunFrames(3);
    EXPECT_TRUE(runner().alowjupm);
    EXPECT_FALSE(Param("jump"));
}

struct RollCase {
    const char* what;
    bool sneakers;
    float pushDown;
    bool smallAfter;
};

class RollTable : public JumpRoll, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollTable, ShrinksTheCapsuleForHalfASecond) {
    const RollCase& c = GetParam();
    StartRun();
    Manageritem::giay = c.sneakers;
    StrokeNow({0, -80});
    EXPECT_EQ(vel().y, c.pushDown) << c.what;
    EXPECT_FLOAT_EQ(capsule().height(), 1);
    EXPECT_EQ(capsule().center(), (Vec3{0, -0.45f, 0}));
    EXPECT_FLOAT_EQ(capsule().radius(), 0.46f);
    EXPECT_TRUE(Param("nam"));
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(capsule().height(), 1) << "still rolling";
    RunSeconds(0.2f);
    EXPECT_FALSE(Param("nam"));
    if (c.smallAfter) {
        EXPECT_FLOAT_EQ(capsule().height(), 1) << c.what;
    } else {
        EXPECT_FLOAT_EQ(capsule().height(), 1.77f) << c.what;
        EXPECT_EQ(capsule().center(), (Vec3{0, -0.08f, 0}));
    }
    RunSeconds(0.2f);
    EXPECT_NEAR(pos().y, c.smallAfter ? 0.785f : 0.8f, 0.01f) << "on the floor";
}

INSTANTIATE_TEST_SUITE_P(Rolls, RollTable,
                         ::testing::Values(RollCase{"plain roll", false, -20, false},
                                           RollCase{"roll with sneakers", true, -25, true}));

TEST_F(JumpRoll, RollOutOfAJumpDropsTheRunnerQuickly) {
    StartRun();
    Swipe("up");
    RunSeconds(0.2f);
    ASSERT_GT(pos().y, 2);
    Swipe("down");
    RunSeconds(0.15f);
    EXPECT_LT(pos().y, 0.85f);
}

TEST_F(JumpRoll, RollDuringAFlightOnlyMakesTheSwipeSound) {
    StartRun();
    Manageritem::baycoin = true;
    Swipe("down");
    EXPECT_FLOAT_EQ(capsule().height(), 1.77f);
    EXPECT_FALSE(Param("nam"));
}

TEST_F(JumpRoll, RollOnTheBoardShowsTheLowBoardAndComesBackUp) {
    StartRun();
    Manageritem::van = true;
    runner().SetVan(true);
    Swipe("down");
    EXPECT_TRUE(Param("downhavevan"));
    EXPECT_TRUE(runner().downvan->activeSelf());
    EXPECT_FALSE(runner().vangirl->activeSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(Param("downhavevan"));
    EXPECT_FALSE(runner().downvan->activeSelf());
    EXPECT_TRUE(runner().vangirl->activeSelf());
}

TEST_F(JumpRoll, WorldGravityKeepsTheLastJumpsValue) {
    StartRun();
    EXPECT_FLOAT_EQ(engine().gravity().y, -9.81f);
    Swipe("up");
    EXPECT_FLOAT_EQ(engine().gravity().y, -40);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(engine().gravity().y, -40);
}

}  // namespace
}  // namespace sb
