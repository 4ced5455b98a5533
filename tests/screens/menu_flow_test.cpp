// From start-up to a run: the loading bar, the menu it opens, the play button and what the
// run start does and when; the way home.
#include <gtest/gtest.h>

#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "chase/veldfolow.h"
#include "platform/services.h"
#include "platform/store.h"
#include "runner/IKanimation.h"
#include "screens/ManagernewSceen.h"
#include "screens_fixture.h"

namespace sb {
namespace {

// Follows one game from the loading bar through the menu into a run and back home, checking what
// is shown and what the shared static state holds at each moment. Boot builds the scene, ToMenu
// passes the loading, and a press of play or StartRun begins the run. Stored values are written
// between Boot and ToMenu, so that the menu and the run find them. Many checks come in pairs just
// before and just after the moment something is due.
class MenuFlow : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Boot();
    }
};

TEST_F(MenuFlow, LoadingBarOpensTheMenuAtFiveSeconds) {
    RunSeconds(2.5f);
    EXPECT_TRUE(Shown("paneloading"));
    EXPECT_FALSE(Shown("panelmain"));
    // Half of the five seconds have passed and the bar ends at 99, so about 49 is expected. The
    // range leaves room for uneven filling.
    const float half = ui().Ontheloading->value;
    EXPECT_GT(half, 40);
    EXPECT_LT(half, 55);
    RunSeconds(2.4f);  // 4.9 s
    EXPECT_TRUE(Shown("paneloading"));
    EXPECT_FALSE(Shown("panelmain"));
    RunSeconds(0.15f);  // 5.05 s
    EXPECT_FALSE(Shown("paneloading"));
    EXPECT_TRUE(Shown("panelmain"));
    EXPECT_EQ(ui().Ontheloading->value, 99);
    EXPECT_TRUE(ManagernewSceen::alowmuving) << "the intro car may drive now";
    EXPECT_FALSE(Shown("panelcoin")) << "no HUD before play";
    EXPECT_TRUE(Shown("btnplay"));
}

// The loading bar keeps its five seconds on a machine that draws 30 or 20 frames a second.
TEST_F(MenuFlow, LoadingTakesFiveSecondsAtAnyFrameRate) {
    for (const float fps : {60.0f, 30.0f, 20.0f, 12.0f}) {
        Boot();
        double menuAt = -1;
        while (menuAt < 0 && engine().time().time < 15) {
            engine().Frame(1.0f / fps);
            if (Shown("panelmain") && !Shown("paneloading")) menuAt = engine().time().time;
        }
        EXPECT_NEAR(menuAt, 5.0, 1.0 / fps + 1e-3) << fps << " fps";
    }
}

TEST_F(MenuFlow, MenuShowsWhatIsOwned) {
    // Written before the menu opens, so the texts must come from the store and not from values set
    // in the scene.
    store().SetInt("coin", 1234);
    store().SetInt("key", 7);
    store().SetInt("van", 3);
    ToMenu();
    EXPECT_EQ(TextOf("showcoin"), "1234");
    EXPECT_EQ(TextOf("showkey"), "7");
    EXPECT_EQ(TextOf("showvan"), "3");
    EXPECT_EQ(TextOf("showvan1"), "3");
}

TEST_F(MenuFlow, PlayHidesTheMenuAndTheRunnerMovesAfterOnePointThreeSeconds) {
    ToMenu();
    const float z0 = Playermuving::player->transform().position().z;
    ASSERT_TRUE(Press("btnplay"));
    EXPECT_FALSE(Shown("panelmain")) << "at once";
    EXPECT_TRUE(Shown("panelcoin"));
    EXPECT_TRUE(Shown("showslidermaxspeed"));
    EXPECT_TRUE(ManagernewSceen::startmuvingbus);
    // The gap is set to 10 and the guard's approach has taken at most its first step.
    EXPECT_LE(veldfolow::distance, 10);
    // The approach may have taken at most 0.2 off the gap of 10, and the extra 1e-4 absorbs float
    // rounding.
    EXPECT_GE(veldfolow::distance, 9.8f - 1e-4f);
    // The press itself takes about 0.05 s of running, which is why 1.15 s here leads to 1.2 s. The
    // checks at 1.2 s and 1.35 s enclose the run start at 1.3 s.
    RunSeconds(1.15f);  // 1.2 s after the press
    EXPECT_FALSE(Playermuving::isplay);
    EXPECT_EQ(Playermuving::player->transform().position().z, z0);
    RunSeconds(0.15f);  // 1.35 s
    EXPECT_TRUE(Playermuving::isplay);
    EXPECT_EQ(Playermuving::speedmuving, 5);
    // Closing in is set now, but the guard's approach has already brought him within 2, so
    // his closing-in check clears it at once.
    EXPECT_FALSE(veldemty::isactac);
    EXPECT_LT(Playermuving::player->transform().position().z - veldemty::emtyplayer->transform().position().z, 2.01f);
    EXPECT_EQ(veldemty::die, 1);
    EXPECT_FALSE(Shown("btnplay"));
    RunSeconds(0.5f);
    // Half a second at speed 5 covers about 2.5 units, so 2 leaves a margin for frame steps.
    EXPECT_GT(Playermuving::player->transform().position().z, z0 + 2) << "running at 5";
}

struct OverlayCase {
    bool runEnded;  // "hd" is stored
    bool shown;
};

class FirstRunOverlay : public ScreensFixture, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(FirstRunOverlay, OnlyUntilARunHasEnded) {
    Boot();
    // Stored before the menu and the run start, so the run already finds it when it decides about
    // the overlay.
    if (GetParam().runEnded) store().SetInt("hd", 1);
    ToMenu();
    StartRun();
    EXPECT_EQ(Shown("UIHowToPlay"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Stores, FirstRunOverlay, ::testing::Values(OverlayCase{false, true}, OverlayCase{true, false}));

struct HeadStartCase {
    int owned;
    bool usableAt3_4;  // 3.4 s after the press
    bool shownAt6_4;   // hidden 3 s after it became usable
};

class HeadStartButton : public ScreensFixture, public ::testing::WithParamInterface<HeadStartCase> {};

// The run starts 1.3 s after the press and the button becomes usable 2 s later, at 3.3 s, so it is
// checked at 3.2 s and 3.4 s. It hides 3 s after that, at 6.3 s, hence the last check at 6.4 s.
// With none owned it must stay unusable throughout.
TEST_P(HeadStartButton, UsableAfterTwoSecondsOfRunWhenOwned) {
    Boot();
    store().SetInt("fly", GetParam().owned);
    ToMenu();
    ASSERT_TRUE(Press("btnplay"));
    // Game time: the camera's start move slows the pace on the way.
    GameSeconds(1.4f);
    Button& fly = *ui().btnitemfly;
    EXPECT_FALSE(fly.enabled()) << "inert at the run start";
    GameSeconds(1.8f);  // 3.2 s
    // Usable means both enabled and visible. Before 3.3 s one of the two may already hold, but not
    // both.
    EXPECT_FALSE(fly.enabled() && fly.gameObject().activeInHierarchy());
    GameSeconds(0.2f);  // 3.4 s
    const bool usable = fly.enabled() && fly.gameObject().activeInHierarchy();
    EXPECT_EQ(usable, GetParam().usableAt3_4);
    if (GetParam().owned > 0) {
        EXPECT_EQ(TextOf("CountItemFly"), std::to_string(GetParam().owned));
    }
    GameSeconds(3.0f);  // 6.4 s
    EXPECT_EQ(fly.gameObject().activeInHierarchy(), GetParam().shownAt6_4);
}

INSTANTIATE_TEST_SUITE_P(Stock, HeadStartButton,
                         ::testing::Values(HeadStartCase{0, false, false}, HeadStartCase{2, true, false}));

// The count is drawn on the button: never on its own over the track while the button is inert.
TEST_F(MenuFlow, TheHeadStartCountIsDrawnOnlyWithItsButton) {
    store().SetInt("fly", 1);
    ToMenu();
    ASSERT_TRUE(Press("btnplay"));
    auto drawn = [](const Behaviour& w) { return w.gameObject().activeInHierarchy() && w.isActiveAndEnabled(); };
    const Button& button = *ui().btnitemfly;
    const Text& count = *ui().CountItemFly;
    int framesDrawn = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames(1);
        ASSERT_EQ(drawn(count), drawn(button)) << "frame " << frame << ": the count without its button";
        if (drawn(button)) ++framesDrawn;
    }
    EXPECT_GT(framesDrawn, 60) << "the button came, with its count";
    EXPECT_EQ(count.text, "1");
}

TEST_F(MenuFlow, RunShowsScoreCoinsAndPointsToTheBest) {
    store().SetInt("coinmuving", 5000);
    ToMenu();
    StartRun();
    RunSeconds(0.5f);
    // Only the static is set here. The HUD text follows when the next frame runs.
    UImanager::coin = 57;
    RunFrames(1);
    const std::string score = TextOf("cointxt");
    EXPECT_EQ(score.size(), 6u) << score;
    // std::stoi reads the zero-filled text as decimal, so "000120" gives 120 and can be compared
    // with the score itself.
    EXPECT_EQ(std::stoi(score), UImanager::coinmuving);
    EXPECT_EQ(TextOf("coinmain"), "0057");
    // Holds while the score is below the best of 5000. Once the best is reached the text would be
    // "000" instead of a difference.
    EXPECT_EQ(TextOf("gettex"), std::to_string(5000 - UImanager::coinmuving));
}

TEST_F(MenuFlow, GoingHomeResetsTimeAndGripsAndReloadsTheScene) {
    ToMenu();
    StartRun();
    ASSERT_TRUE(Press("BtnPause"));
    ASSERT_EQ(timeScale(), 0);
    // Set to a value other than zero, so the zeros checked below can only come from going home.
    veldIkEmty::iklegth = veldIkEmty::iklegth1 = IKanimation::iklegth = 0.7f;
    // A Ref does not keep its object alive. It turns false when the object is destroyed, which is
    // how the reload is recognised below.
    const Ref<UImanager> before = UImanager::uimanager;
    // The number of calls so far is also the index of the first call made after it, so
    // calls[adsBefore] is what going home asked for first.
    const size_t adsBefore = services().recordedAds->calls().size();
    ASSERT_TRUE(Press("btnhome"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(veldIkEmty::iklegth, 0);
    EXPECT_EQ(veldIkEmty::iklegth1, 0);
    EXPECT_EQ(IKanimation::iklegth, 0);
    const auto& calls = services().recordedAds->calls();
    ASSERT_GT(calls.size(), adsBefore);
    EXPECT_EQ(calls[adsBefore], "ShowInterstitial");
    // The time scale and the grips are reset by the press itself, but the scene is replaced only
    // when the next frame runs.
    RunFrames(1);
    EXPECT_FALSE(before) << "the old screen controller is gone";
    EXPECT_TRUE(UImanager::uimanager) << "a fresh one registered";
    EXPECT_FALSE(Playermuving::isplay);
    EXPECT_TRUE(Shown("paneloading")) << "the loading bar again";
    EXPECT_TRUE(ManagernewSceen::alowmuving) << "kept across the reload";
    EXPECT_EQ(UImanager::coinmuving, 0);
}

}  // namespace
}  // namespace sb
