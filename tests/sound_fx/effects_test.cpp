// The small visual effects: the blob shadow's height rule, the self-removing effect and the
// spray cans that answer to "pain".
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/run_state.h"
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "runner/Playermuving.h"
#include "sound_fx/paintcans.h"
#include "sound_fx/veldEffectswendie.h"
#include "sound_fx/veldshader.h"

namespace sb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ShadowCase {
    float runnerY;
    float shadowY;
};

class ShadowHeightRule : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowHeightRule, GroundUpToFourRoofsAbove) {
    EXPECT_FLOAT_EQ(ShadowHeight(GetParam().runnerY), GetParam().shadowY) << "runner y " << GetParam().runnerY;
}

INSTANTIATE_TEST_SUITE_P(AroundFour, ShadowHeightRule,
                         ::testing::Values(ShadowCase{4.0f, -0.15f}, ShadowCase{4.001f, 3}, ShadowCase{0.8f, -0.15f},
                                           ShadowCase{3.95f, -0.15f}, ShadowCase{7, 3}, ShadowCase{-1, -0.15f}));

class ShadowOnTheScene : public GameFixture, public ::testing::WithParamInterface<ShadowCase> {
protected:
    // The reset comes before StartGame because run flags such as Playermuving::isplay are static
    // and would carry over from an earlier test.
    void SetUp() override {
        GameFixture::SetUp();
        ResetSharedRunState();
        StartGame();
        RunFrames(2);
    }
};

TEST_P(ShadowOnTheScene, ShadowTakesTheRunnersXAndZAndTheRuleHeight) {
    engine().time().timeScale = 0;  // nothing falls while we look
    Playermuving::isplay = true;     // out of a run the runner is held below 4
    Playermuving::player->transform().SetPosition({2.5f, GetParam().runnerY, 33});
    RunFrames(1);
    GameObject* shadow = scene().Find("shadow");
    ASSERT_NE(shadow, nullptr);
    const Vec3 p = shadow->transform().position();
    EXPECT_FLOAT_EQ(p.x, 2.5f);
    EXPECT_FLOAT_EQ(p.y, GetParam().shadowY);
    EXPECT_FLOAT_EQ(p.z, 33);
    ShadowCaster* caster = shadow->GetComponent<ShadowCaster>();
    ASSERT_NE(caster, nullptr);
    EXPECT_GT(caster->alpha, 0.2f) << "a dark blob the player sees";
}

INSTANTIATE_TEST_SUITE_P(ExactlyFourAndJustAbove, ShadowOnTheScene,
                         ::testing::Values(ShadowCase{4.0f, -0.15f}, ShadowCase{4.01f, 3}));

// The target is a decoy at height 6. If the shadow followed playertaget it would end at x -2.5 and
// z 40, so staying put shows that the static player, here null, decides whether it moves.
TEST(ShadowWithoutRunner, KeepsItsLastPlace) {
    Engine engine;
    Playermuving::player = nullptr;
    GameObject& target = engine.scene().CreateObject("target");
    GameObject& shadow = engine.scene().CreateObject("shadow");
    shadow.transform().SetPosition({1, -0.15f, 12});
    shadow.AddComponent<veldshader>().playertaget = &target;
    target.transform().SetPosition({-2.5f, 6, 40});
    for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
    EXPECT_EQ(shadow.transform().position(), (Vec3{1, -0.15f, 12}));
}

TEST(EffectRemovesItself, HalfASecondOfGameTimeAfterItAppears) {
    Engine engine;
    engine.time().timeScale = 0.5f;  // game time, so a second of real time
    GameObject& fx = engine.scene().CreateObject("burst");
    fx.AddComponent<veldEffectswendie>();
    // A Ref turns false once its object is destroyed, so it can still be asked after the effect
    // has gone, when the plain reference fx must not be used.
    Ref<GameObject> ref = &fx;
    for (int i = 0; i < 57; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(ref) << "0.475 s of game time";
    for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
    EXPECT_FALSE(ref);
}

// A spray can's trigger with two carts that roll through it.
struct SprayCorner {
    Engine engine;
    GameObject* mist = nullptr;
    GameObject* carts[2] = {};

    SprayCorner(const char* secondName = "pain") {
        Scene& s = engine.scene();
        GameObject& cans = s.CreateObject("paintcans");
        auto& reach = cans.AddComponent<BoxCollider>();
        reach.SetTrigger(true);
        reach.SetSize({2, 2, 2});
        mist = &s.CreateObject("PHUN", &cans.transform());
        mist->SetActive(false);
        cans.AddComponent<paintcans>().PHUN = mist;
        const char* names[2] = {"pain", secondName};
        for (int i = 0; i < 2; ++i) {
            carts[i] = &s.CreateObject(names[i]);
            // Both carts start outside the trigger, whose box reaches 1 each way: at z -10 and -15
            // neither half-unit cart touches it, so the mist begins off.
            carts[i]->transform().SetPosition({0, 0, -10.0f - 5 * float(i)});
            carts[i]->AddComponent<Rigidbody>().SetKinematic(true);
            carts[i]->AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        }
    }
    // Jumps one cart to z and runs three frames, so that physics can notice the new overlap and
    // report the entry or exit before the caller checks the mist.
    void Move(int cart, float z) {
        carts[cart]->transform().SetPosition({0, 0, z});
        for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
    }
    bool spraying() const { return mist->activeSelf(); }
};

// The cans keep no count of the carts inside. Cart 1 is still at 0.3 when cart 0 leaves for 10,
// yet the mist stops, and cart 1 leaving later finds it already off.
TEST(PaintCans, TheFirstPainToLeaveStopsTheSprayThoughTheSecondIsStillInside) {
    SprayCorner corner;
    EXPECT_FALSE(corner.spraying());
    corner.Move(0, 0);
    EXPECT_TRUE(corner.spraying());
    corner.Move(1, 0.3f);
    EXPECT_TRUE(corner.spraying());
    corner.Move(0, 10);
    EXPECT_FALSE(corner.spraying()) << "the second cart is still inside";
    corner.Move(1, 10);
    EXPECT_FALSE(corner.spraying());
    corner.Move(1, 0);
    EXPECT_TRUE(corner.spraying()) << "a new entry starts it again";
}

// "paint" begins with "pain", so a match on the first letters alone would start the mist here; the
// whole name has to be equal.
TEST(PaintCans, OtherNamesChangeNothing) {
    SprayCorner corner("paint");
    corner.Move(1, 0);
    EXPECT_FALSE(corner.spraying());
    corner.Move(0, 0);
    ASSERT_TRUE(corner.spraying());
    corner.Move(1, 10);
    EXPECT_TRUE(corner.spraying()) << "only a \"pain\" leaving stops it";
}

// This is a plain TEST_F on a fixture that takes parameters, so GetParam() has no value here and
// calling it would abort.
TEST_F(ShadowOnTheScene, TheFirstChunksSprayCansPuffWhileTheirCartRollsPast) {
    GameObject* chunk = scene().FindAny("Map1");
    ASSERT_NE(chunk, nullptr);
    chunk->SetActive(true);
    GameObject* mist = scene().FindAny("PHUN");
    ASSERT_NE(mist, nullptr);
    int sprayFrames = 0, quietFrames = 0;
    // Seven seconds are 420 frames, each counted once. With more than 30 spraying and more than
    // 180 quiet, the spray may last from 31 to 239 frames.
    for (int i = 0; i < 7 * 60; ++i) {
        RunFrames(1);
        (mist->activeSelf() ? sprayFrames : quietFrames) += 1;
    }
    EXPECT_GT(sprayFrames, 30) << "the cart's loop passes the cans twice";
    EXPECT_GT(quietFrames, 3 * 60);
}

}  // namespace
}  // namespace sb
