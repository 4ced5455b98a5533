// The intro stage: the car drives in once the loading ends, the bus leaves at play, the
// accident swaps the rider for the selected character; children taken by position are
// guarded.
#include <gtest/gtest.h>

#include "platform/physics_components.h"
#include "platform/services/log_capture.h"
#include "screens/ManagernewSceen.h"
#include "screens/child_at.h"
#include "screens/veldmapitro.h"
#include "screens_fixture.h"

namespace sb {
namespace {

// Runs the booted game through loading, menu and play, and reads the intro stage's objects after
// chosen stretches of time. The car, the bus and the accident are reached through the stage
// registered in ManagernewSceen::Intance, the title letters and the map by name. The child index
// guard is tested apart, in a small engine of its own, and then once more through a stage built
// with too few children.
class Intro : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Boot();
    }
    // Dereferences Intance unchecked, so a test first runs a frame or goes to the menu to let the
    // stage register itself.
    ManagernewSceen& stage() { return *ManagernewSceen::Intance; }
    float CarZ() { return stage().CarmuVingitro->transform().localPosition().z; }
};

TEST_F(Intro, TheCarWaitsForTheLoadingThenParksAtMinusSeven) {
    RunFrames(1);
    const float start = CarZ();
    RunSeconds(2);
    EXPECT_EQ(CarZ(), start) << "parked while loading";
    ToMenu();
    RunSeconds(1);
    EXPECT_LT(CarZ(), start);
    RunSeconds(10);
    EXPECT_LE(CarZ(), -7);
    EXPECT_GT(CarZ(), -7.1f) << "stops once it gets there";
    const float parked = CarZ();
    RunSeconds(1);
    EXPECT_EQ(CarZ(), parked);
}

TEST_F(Intro, ACarPlacedPastMinusSevenNeverMoves) {
    RunFrames(1);
    // The car drives towards smaller z, so -8 already counts as arrived and the permission to
    // drive must not move it.
    stage().CarmuVingitro->transform().SetLocalPosition({0, 0, -8});
    ToMenu();
    RunSeconds(2);
    EXPECT_EQ(CarZ(), -8);
}

TEST_F(Intro, PlayStartsTheBusAndTheAccidentShowsTheSelectedCharacter) {
    // The stored value has to equal the name of one of the figures in tho, since the loop below
    // expects just that figure to be active.
    store().SetString("nowcharacter", "nvgau");
    ToMenu();
    const float busZ = stage().bus->transform().position().z;
    ASSERT_TRUE(Press("btnplay"));
    EXPECT_FALSE(Shown("CSSidie")) << "the gate opens at once";
    // The accident comes about 0.3 s after the press. At 0.35 s the wheel already has its body
    // while the rider still sits on the bus. The next 0.65 s lead to 1.0 s, which is 0.7 s after
    // the accident, when the swap is done.
    RunSeconds(0.35f);
    EXPECT_GT(stage().bus->transform().position().z, busZ + 5) << "driving away";
    EXPECT_NE(stage().banhxe->GetComponent<Rigidbody>(), nullptr) << "the wheel flies off";
    EXPECT_TRUE(Shown("thotrenxe"));
    RunSeconds(0.65f);  // 0.7 s after the accident
    EXPECT_FALSE(Shown("thotrenxe"));
    for (const Ref<GameObject>& figure : stage().tho)
        EXPECT_EQ(figure->activeInHierarchy(), figure->name == "nvgau") << figure->name;
    EXPECT_TRUE(Shown("CarmuVingitro"));
    GameSeconds(2);  // 2.7 s after it, in game time: the camera's start move slows the pace
    EXPECT_FALSE(Shown("CarmuVingitro"));
}

TEST_F(Intro, TheIntroMapHides) {
    RunFrames(1);
    veldmapitro::instance->HidemapItro();
    EXPECT_FALSE(Shown("mapitroativer"));
}

TEST_F(Intro, TitleLettersFlyInAndAway) {
    RunSeconds(1.6f);
    GameObject* first = Find("titleletter0");
    ASSERT_NE(first, nullptr);
    // The integer division comes first, so the result is rounded down to a multiple of four: a
    // height of 960 gives 192 * 4 = 768.
    const float top = float(engine().screen().height / 5 * 4);
    EXPECT_GE(first->GetComponent<Widget>()->ScreenRect().y, top) << "up at four fifths of the screen";
    RunSeconds(3.2f);
    EXPECT_LT(first->GetComponent<Widget>()->ScreenRect().x, 0) << "gone to the left";
}

struct IndexCase {
    int children;
    bool found;
};

class ChildIndexGuard : public ::testing::TestWithParam<IndexCase> {};

// Index 2 is the third child. With two children the result is null and one line is logged; with
// three it is the object named "c2" and nothing is logged.
TEST_P(ChildIndexGuard, ThirdChildOrOneLogLine) {
    Engine engine;
    engine.RegisterScene("t", [](Scene&) {});
    engine.LoadScene("t");
    GameObject& parent = engine.scene().CreateObject("holder");
    // Names appended, not prefixed: GCC 12 at -O3 misreads a literal prefixed onto a temporary.
    for (int i = 0; i < GetParam().children; ++i)
        engine.scene().CreateObject(std::string(1, 'c').append(std::to_string(i)), &parent.transform());
    // Created only after the scene and its children are built, so the count covers the ChildAt
    // call alone.
    test::LogCapture log;
    GameObject* third = ChildAt(parent, 2, "ManagernewSceen");
    EXPECT_EQ(third != nullptr, GetParam().found);
    if (third) {
        EXPECT_EQ(third->name, "c2");
    }
    EXPECT_EQ(log.lines.size(), GetParam().found ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChildIndexGuard,
                         ::testing::Values(IndexCase{0, false}, IndexCase{2, false}, IndexCase{3, true},
                                           IndexCase{5, true}));

TEST_F(Intro, AStageWithTwoChildrenLogsOnceAndStillStarts) {
    // The stage as a scene with fewer children would have it: the third child gone.
    GameObject* holder = Find("ManagernewSceen");
    ASSERT_NE(holder, nullptr);
    GameObject* bare = &scene().CreateObject("bare stage");
    for (const char* n : {"a", "b"}) scene().CreateObject(n, &bare->transform());
    ManagernewSceen& copy = bare->AddComponent<ManagernewSceen>();
    // The copy is given the real scene's objects, so that the missing third child is the only
    // thing left for it to log about.
    copy.CarmuVingitro = Find("CarmuVingitro");
    copy.banhxe = Find("banhxe");
    copy.bus = Find("bus");
    copy.thotrenxe = Find("thotrenxe");
    test::LogCapture log;
    RunFrames(1);
    EXPECT_EQ(log.lines.size(), 1u);
    // The stage that starts last takes over Intance, so from here on the static points to the copy
    // and no longer to the scene's own stage.
    EXPECT_EQ(ManagernewSceen::Intance.get(), &copy) << "and registers all the same";
    EXPECT_FALSE(copy.cam);
}

}  // namespace
}  // namespace sb
