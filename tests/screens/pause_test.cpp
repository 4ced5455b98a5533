// Pausing a run, the three-count resume on real time, the application pause, the desktop
// keys, and no pace step under the pause panel.
#include <gtest/gtest.h>

#include "screens/Delaystart.h"
#include "screens/hud_rules.h"
#include "screens_fixture.h"

namespace sb {
namespace {

class Pause : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        BootToMenu();
    }
};

struct SpeedCase {
    float speed;
    bool pauses;
};

class PauseBySpeed : public Pause, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PauseBySpeed, OnlyAboveTen) {
    StartRun(GetParam().speed);
    // Set after the run start and different from 1, so that a refused pause shows by leaving
    // exactly this value.
    SetTimeScale(0.85f);
    pausePanel().pause();
    EXPECT_EQ(Shown("panelpause"), GetParam().pauses);
    EXPECT_EQ(timeScale(), GetParam().pauses ? 0 : 0.85f);
}

// The limit itself does not pause: 10 is refused and 10.01 is accepted. A run begins at speed 5,
// so it cannot be paused straight away.
INSTANTIATE_TEST_SUITE_P(Speeds, PauseBySpeed,
                         ::testing::Values(SpeedCase{5, false}, SpeedCase{10, false}, SpeedCase{10.01f, true},
                                           SpeedCase{15, true}));

TEST_F(Pause, ThePauseButtonFreezesTheRunAndFillsTheHudNumbers) {
    StartRun();
    SetTimeScale(0.9f);
    ASSERT_TRUE(Press("BtnPause"));
    EXPECT_TRUE(Shown("panelpause"));
    EXPECT_FALSE(Shown("panelshowitem"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_FLOAT_EQ(inthepanelpause::datatime, 0.9f);
    EXPECT_EQ(TextOf("cointxt"), ScoreZeroFill(std::to_string(UImanager::coinmuving)));
    // No coins were taken, and the coin fill turns "0" into "0000".
    EXPECT_EQ(TextOf("coinmain"), "0000");
    const float z = Playermuving::player->transform().position().z;
    RealSeconds(1);
    EXPECT_EQ(Playermuving::player->transform().position().z, z) << "standing still";
}

TEST_F(Pause, ASecondPauseKeepsTheFirstSavedTimeScaleAndTheCountdownRestoresIt) {
    StartRun();
    SetTimeScale(0.95f);
    ASSERT_TRUE(Press("BtnPause"));
    // The time scale is already 0 at this point. Saving it again would replace 0.95 with 0, and
    // the countdown would then resume into a frozen game.
    engine().SetApplicationPaused(true);  // focus lost while paused
    RunFrames(1);
    EXPECT_FLOAT_EQ(inthepanelpause::datatime, 0.95f);

    ASSERT_TRUE(Press("btncontinue"));
    EXPECT_FALSE(Shown("panelpause"));
    EXPECT_TRUE(Shown("showtextwhait"));
    EXPECT_EQ(TextOf("delaysecon"), "3");
    // The checks fall at 0.5, 1.1, 2.1 and 3.1 s of real time, each a little after a change of
    // number, so they read 3, 2, 1 and then the end.
    RealSeconds(0.5f);
    EXPECT_EQ(timeScale(), 0) << "still frozen while counting";
    pausePanel().pause();
    EXPECT_FALSE(Shown("panelpause")) << "no pause during the countdown";
    RealSeconds(0.6f);
    EXPECT_EQ(TextOf("delaysecon"), "2");
    RealSeconds(1);
    EXPECT_EQ(TextOf("delaysecon"), "1");
    EXPECT_EQ(timeScale(), 0);
    RealSeconds(1);
    EXPECT_FALSE(Shown("showtextwhait"));
    EXPECT_FLOAT_EQ(timeScale(), 0.95f);
    // The counter is back at its start value, ready for the next resume.
    EXPECT_EQ(Delaystart::delaysecons, 3);
    const float z = Playermuving::player->transform().position().z;
    RunSeconds(0.2f);
    EXPECT_GT(Playermuving::player->transform().position().z, z) << "running again";
}

TEST_F(Pause, ASecondResumeCountsFromThreeAgain) {
    StartRun();
    RunSeconds(0.5f);  // past the camera's start move, which sets the run's pace
    const float pace = timeScale();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Press("BtnPause")) << round;
        ASSERT_TRUE(Press("btncontinue")) << round;
        RealSeconds(3.2f);
        EXPECT_FALSE(Shown("showtextwhait")) << round;
        // Compared exactly, because the value is saved and put back without arithmetic, so
        // repeated pauses must not let the pace drift.
        EXPECT_EQ(timeScale(), pace) << round;
    }
}

TEST_F(Pause, LeavingTheAppPausesALiveRunOnly) {
    engine().SetApplicationPaused(true);
    RunFrames(1);
    EXPECT_FALSE(Shown("panelpause")) << "nothing to pause in the menu";
    EXPECT_EQ(timeScale(), 1);
    StartRun();
    engine().SetApplicationPaused(false);  // either direction pauses
    RunFrames(1);
    EXPECT_TRUE(Shown("panelpause"));
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(Pause, NoPaceStepUnderThePausePanel) {
    StartRun();
    ASSERT_TRUE(Press("BtnPause"));
    // A threshold of 0 makes a step due in every frame while the score is above 0.
    UImanager::coinforuplv = 0;  // the score is past it: a step is due
    RealSeconds(0.5f);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(UImanager::coinforuplv, 0);
    // Twice 0 is still 0, so the threshold alone cannot tell. A step would have raised the speed
    // to 16.5 and the time scale above 0.
    EXPECT_EQ(Playermuving::speedmuving, 15);
}

TEST_F(Pause, APaceStepInARunSpeedsItUp) {
    StartRun();
    UImanager::coinforuplv = 0;
    // Exactly one frame, because the threshold stays at 0 and a second frame would take a second
    // step. One step leads from 1.0 to 1.05 and from 15 to 16.5.
    RunFrames(1);
    EXPECT_EQ(UImanager::coinforuplv, 0) << "0 doubled";
    EXPECT_FLOAT_EQ(timeScale(), 1.05f);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 16.5f);
}

TEST_F(Pause, EachPaceStepAddsToTheLast) {
    StartRun();
    UImanager::coinforuplv = 0;  // 0 doubled: a step every frame
    RunFrames(2);
    EXPECT_FLOAT_EQ(timeScale(), 1.1f);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 18) << "15, then 16.5, then 18";
    UImanager::coinforuplv = 1'000'000;
    RunFrames(3);
    EXPECT_FLOAT_EQ(Playermuving::speedmuving, 18) << "no step below the threshold";
    EXPECT_FLOAT_EQ(timeScale(), 1.1f);
}

TEST_F(Pause, DesktopKeysPauseResumeAndPlay) {
    // The first argument stands for Enter and the second for Escape.
    KeyFrame(true, false);
    EXPECT_FALSE(Shown("panelmain")) << "Enter presses play";
    RunSeconds(1.4f);
    ASSERT_TRUE(Playermuving::isplay);
    // The run has only just begun at speed 5, and a pause is accepted only above 10.
    Playermuving::speedmuving = 15;
    KeyFrame(false, true);
    EXPECT_TRUE(Shown("panelpause")) << "Escape pauses";
    KeyFrame(false, true);
    EXPECT_FALSE(Shown("panelpause")) << "and backs out of the pause panel";
    EXPECT_TRUE(Shown("showtextwhait")) << "into the countdown";
    // The countdown has to be over first, since a pause during it is ignored.
    RealSeconds(3.2f);
    KeyFrame(false, true);
    ASSERT_TRUE(Shown("panelpause"));
    KeyFrame(true, false);
    EXPECT_TRUE(Shown("showtextwhait")) << "Enter continues";
}

TEST_F(Pause, SettingsFromThePausePanelOpenOverTheMenuLayerAndClose) {
    StartRun();
    ASSERT_TRUE(Press("BtnPause"));
    ASSERT_TRUE(Press("btnMe"));
    EXPECT_TRUE(inthepanelpause::ispause);
    EXPECT_TRUE(Shown("showsetting"));
    EXPECT_TRUE(Shown("panelmain"));
    // The menu layer is shown only to carry the settings, so its own buttons must stay hidden, as
    // must the settings button of the pause panel.
    for (const char* hidden : {"btnplay", "btnbuyvan", "btnsetinginthemain", "btnopenshopinthemain", "btnMe"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    KeyFrame(false, true);  // Escape backs out of the settings first
    EXPECT_FALSE(Shown("showsetting"));
    EXPECT_FALSE(Shown("panelmain"));
    EXPECT_FALSE(inthepanelpause::ispause);
    EXPECT_TRUE(Shown("panelpause")) << "still paused";
    EXPECT_TRUE(Shown("btnMe")) << "its settings button back";
    EXPECT_EQ(timeScale(), 0);
}

}  // namespace
}  // namespace sb
