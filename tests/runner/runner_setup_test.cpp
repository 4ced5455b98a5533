// The runner's set-up from saved progress: the character and board it shows, where the
// sneakers go, its registration; and the poses outside a run, pause and resume.
#include <gtest/gtest.h>

#include "runner/Manageritem.h"
#include "runner_fixture.h"

namespace sb {
namespace {

// Starts the game, either with its defaults or with a saved choice, and checks the runner's
// fields, models and animator parameters against it. Every test boots first and then looks at the
// live runner. BootWith is the route for a saved choice: it boots, stores the names, saves and
// boots again, so the set-up reads them as it would for a returning player. The tables repeat one
// body per character, board or resume case. The later tests call single runner methods after a
// plain boot and compare positions and flags.
class RunnerSetup : public RunnerFixture {
protected:
    void BootWith(const std::string& character, const std::string& board) {
        // A first start writes the defaults; then the choice is stored and the game restarts.
        Boot();
        store().SetString("nowcharacter", character);
        store().SetString("selectedvan", board);
        // A failed ASSERT leaves only this helper, which must therefore return void; the calling
        // test would go on with the game from the first boot.
        ASSERT_TRUE(store().Save());
        Boot();
    }
    // The lookup is dereferenced without a check, so the name must be a child of the runner.
    GameObject& Model(const char* name) { return *runner().gameObject().FindChild(name); }
};

struct CharacterCase {
    const char* character;
    const char* leftFoot;   // the foot bones under the chosen model
    const char* rightFoot;
};

class CharacterChoice : public RunnerSetup, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterChoice, ShowsOnlyTheChosenCharacterWithItsSneakersOnItsFeet) {
    const CharacterCase& c = GetParam();
    // The board stays the same in all three cases, so a failure here points at the character.
    BootWith(c.character, "vanchinh");
    // The loop also checks the models that must be hidden: for "nvgirl" it expects false, true,
    // false. Making a std::string of the name compares text rather than pointers.
    for (const char* name : {"nvchinh", "nvgirl", "nvgau"})
        EXPECT_EQ(Model(name).activeSelf(), std::string(name) == c.character) << name;
    // This has to be an ASSERT, because the lines below dereference the model.
    ASSERT_TRUE(runner().playermodol);
    EXPECT_EQ(runner().playermodol->name, c.character);
    EXPECT_EQ(runner().animationPlayer.get(), runner().playermodol->GetComponent<Animator>());
    EXPECT_EQ(runner().GetojectPlayer(), runner().playermodol.get());

    // Each sneaker hangs under its carrier on the chosen model's foot, on the foot itself.
    GameObject* left = runner().giayleft.get();
    GameObject* right = runner().giayrigh.get();
    GameObject* leftFoot = runner().playermodol->FindDeep(c.leftFoot);
    GameObject* rightFoot = runner().playermodol->FindDeep(c.rightFoot);
    // All four pointers are checked together before use; a missing foot bone stops the test here
    // instead of crashing it.
    ASSERT_TRUE(left && right && leftFoot && rightFoot);
    EXPECT_TRUE(left->transform().IsChildOf(leftFoot->transform()));
    EXPECT_TRUE(right->transform().IsChildOf(rightFoot->transform()));
    // Being a descendant of the foot does not rule out an offset, so the world positions must also
    // agree to within a thousandth of a unit.
    EXPECT_LT(Distance(left->transform().position(), leftFoot->transform().position()), 1e-3f);
    EXPECT_LT(Distance(right->transform().position(), rightFoot->transform().position()), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterChoice,
                         ::testing::Values(CharacterCase{"nvchinh", "foot_l", "foot_r"},
                                           CharacterCase{"nvgirl", "foot_l", "foot_r"},
                                           CharacterCase{"nvgau", "foot_l", "foot_r"}));

TEST_F(RunnerSetup, TheBearsLeftSneakerIsTurnedThirtyDegrees) {
    BootWith("nvgau", "vanchinh");
    // Fitted while the foot stood at rest, so the turn shows against the carrier.
    EXPECT_NEAR(runner().giayleft->transform().localEulerAngles().z, 30, 0.01f);
    EXPECT_NEAR(runner().giayrigh->transform().localEulerAngles().z, 0, 0.01f);
}

class BoardChoice : public RunnerSetup, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoardChoice, EveryBoardParentShowsOnlyTheChosenBoard) {
    BootWith("nvgirl", GetParam());
    const std::vector<Ref<GameObject>>* lists[] = {&runner().vantranformlist, &runner().vantranformlistgau,
                                                   &runner().vantranformlistgirl, &runner().vantranformdownlist};
    for (const auto* list : lists) {
        // An empty list would pass the loop below without checking anything, so the size is
        // asserted first.
        ASSERT_EQ(list->size(), 3u);
        for (const Ref<GameObject>& board : *list)
            EXPECT_EQ(board->activeSelf(), board->name == GetParam()) << board->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardChoice, ::testing::Values("vanchinh", "vantron", "vancamap"));

TEST_F(RunnerSetup, FirstRunShowsTheGirlAndTheClassicBoard) {
    Boot();
    EXPECT_EQ(runner().playermodol->name, "nvgirl");
    // at() throws on an empty list, which fails the test cleanly where [] would be undefined
    // behaviour.
    EXPECT_TRUE(runner().vantranformlistgirl.at(0)->activeSelf());
    EXPECT_EQ(runner().vantranformlistgirl.at(0)->name, "vanchinh");
}

TEST_F(RunnerSetup, AnUnknownCharacterLeavesNoModelButTheRunnerStillRuns) {
    BootWith("nobody", "vanchinh");
    for (const char* name : {"nvchinh", "nvgirl", "nvgau"}) EXPECT_FALSE(Model(name).activeSelf()) << name;
    ASSERT_TRUE(Playermuving::player);
    StartRun();
    EXPECT_GT(pos().z, 4);
}

TEST_F(RunnerSetup, StartStepLeavesTheRunReadyButNotLive) {
    Boot();
    EXPECT_FALSE(Playermuving::isplay);
    EXPECT_TRUE(runner().alowjupm);
    EXPECT_TRUE(runner().allowcall);
    EXPECT_FALSE(runner().touchtheship);
    EXPECT_EQ(runner().head.get(), runner().gameObject().FindChild("head"));
    for (const Ref<GameObject>* hidden : {&runner().baycao, &runner().baycaodai, &runner().baycaodai1,
                                          &runner().baycaodai2, &runner().van, &runner().vangirl, &runner().vangau})
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name;
    EXPECT_EQ(runner().savethetranformcheckformuvingvoin, pos().z);
}

TEST_F(RunnerSetup, ReloadingTheCharacterSwitchesModels) {
    Boot();
    store().SetString("nowcharacter", "nvchinh");
    runner().loadinganimation();
    EXPECT_EQ(runner().playermodol->name, "nvchinh");
    EXPECT_TRUE(Model("nvchinh").activeSelf());
    EXPECT_FALSE(Model("nvgirl").activeSelf());
    RunSeconds(0.2f);
    EXPECT_LT(Distance(runner().playermodol->transform().position(), {0, -0.2f, 0}), 1e-5f) << "where the menu shows it";
}

TEST_F(RunnerSetup, PlaySceneStartPutsTheRunnerOnTheMiddleLane) {
    Boot();
    // Both x and y start away from the expected 0 and 0.8, so the call has to move them; z is
    // already 6 and must come through unchanged.
    runner().transform().SetPosition({2.5f, 1.5f, 6});
    runner().intheplaysceenmain();
    EXPECT_EQ(pos(), (Vec3{0, 0.8f, 6}));
    EXPECT_EQ(runner().checkdie->transform().position(), pos());
    // The model's spot is one unit below the runner: 0.8 - 1 = -0.2, with the same x and z.
    EXPECT_LT(Distance(runner().posisonanimation, {0, -0.2f, 6}), 1e-5f);
    EXPECT_NEAR(runner().playermodol->transform().position().y, -0.2f, 1e-5f);
    EXPECT_EQ(runner().rotationanimation.y, 0);
    EXPECT_TRUE(Param("play"));
    EXPECT_FALSE(Param("again"));
}

TEST_F(RunnerSetup, RunStartTurnsTheModelToTheRun) {
    Boot();
    runner().muvingtomodelonthestart();
    const Vec3 m = runner().playermodol->transform().position();
    const Vec3 ahead = runner().playermodol->transform().forward();
    const Vec3 toTarget = Vec3{0, 0.2f, -3.3f} - m;
    // Dividing by the length leaves the cosine of the angle between the model's forward and the
    // target, so above 0.999 means within about 2.6 degrees. The distance to the target does not
    // matter.
    EXPECT_GT(Dot(ahead, toTarget) / toTarget.Length(), 0.999f);
    EXPECT_TRUE(Param("play"));
}

TEST_F(RunnerSetup, MenuOpensWithTheModelStillAndAtItsSpot) {
    Boot();
    runner().OpenMenu3D();
    EXPECT_FALSE(anim().enabled());
    EXPECT_LT(Distance(runner().playermodol->transform().position(), {0, -0.2f, 0}), 1e-5f) << "where the menu shows it";
}

// What ExitPause must bring back depends on the long-flight flag: speed 15 with gravity in a plain
// run, speed 28 without gravity in the flight.
struct ResumeCase {
    const char* what;
    bool longFlight;
    float speed;
    bool gravity;
};

class PauseResume : public RunnerSetup, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PauseResume, FreezesAndResumes) {
    const ResumeCase& c = GetParam();
    Boot();
    // 17.5 is neither of the expected resume speeds, so a pass shows that ExitPause chooses 15 or
    // 28 by the flag.
    StartRun(17.5f);
    // The flag is set after the run starts and before the pause, so it is in place when ExitPause
    // looks at it.
    Manageritem::baylongcoin = c.longFlight;
    runner().PauseGame();
    EXPECT_EQ(Playermuving::speedmuving, 0);
    EXPECT_EQ(vel(), Vec3{});
    EXPECT_FALSE(runner().rb->useGravity());
    EXPECT_FALSE(anim().enabled());
    // The position is taken after the pause and compared exactly half a second later, so even a
    // slight drift fails.
    const float z = pos().z;
    RunSeconds(0.5f);
    EXPECT_EQ(pos().z, z);

    runner().ExitPause();
    EXPECT_EQ(Playermuving::speedmuving, c.speed) << c.what;
    EXPECT_EQ(runner().rb->useGravity(), c.gravity) << c.what;
    EXPECT_TRUE(anim().enabled());
}

INSTANTIATE_TEST_SUITE_P(Resume, PauseResume,
                         ::testing::Values(ResumeCase{"plain run", false, 15, true},
                                           ResumeCase{"long flight", true, 28, false}));

}  // namespace
}  // namespace sb
