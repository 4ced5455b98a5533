// The settings panel from the menu: the sound switch round trip and the speed slider.
#include <gtest/gtest.h>

#include "platform/audio_source.h"
#include "sound_fx/Soundmanager.h"
#include "screens_fixture.h"

namespace sb {
namespace {

// Works the menu's settings through button presses, slider values and desktop keys, then compares
// the stored setting, the labels, the music and the time scale. Every case starts from a new boot
// that has waited out the loading bar, since the buttons it presses belong to the menu.
class Settings : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Boot();
        ToMenu();
    }
    // Asks the audio source itself, so a switch that changed the label and the store but left the
    // music running would fail.
    bool MusicPlaying() { return Soundmanager::soundmanager->backgrod->GetComponent<AudioSource>()->isPlaying(); }
};

TEST_F(Settings, SoundSwitchRoundTrip) {
    ASSERT_TRUE(Press("btnsetinginthemain"));
    ASSERT_TRUE(Shown("showsetting"));
    EXPECT_EQ(TextOf("showsown"), "Sound On");
    EXPECT_FALSE(Shown("notshowsound"));
    ASSERT_TRUE(MusicPlaying());

    ASSERT_TRUE(Press("btnsound"));
    EXPECT_EQ(store().GetInt("setting"), 0);
    EXPECT_EQ(TextOf("showsown"), "Sound OFF");
    EXPECT_TRUE(Shown("notshowsound"));
    EXPECT_FALSE(MusicPlaying());

    ASSERT_TRUE(Press("btnsound"));
    EXPECT_EQ(store().GetInt("setting"), 1);
    EXPECT_EQ(TextOf("showsown"), "Sound On");
    EXPECT_FALSE(Shown("notshowsound"));
    EXPECT_TRUE(MusicPlaying());

    ASSERT_TRUE(Press("btnclosesetting"));
    EXPECT_FALSE(Shown("showsetting"));
    EXPECT_TRUE(Shown("panelmain"));
}

TEST_F(Settings, AnUnknownSettingIsLeftAlone) {
    // The switch turns 1 into 0 and 0 into 1; 7 is neither, so a press must not replace it.
    store().SetInt("setting", 7);
    ASSERT_TRUE(Press("btnsetinginthemain"));
    ASSERT_TRUE(Press("btnsound"));
    EXPECT_EQ(store().GetInt("setting"), 7);
    EXPECT_EQ(TextOf("showsown"), "Sound On") << "the label as it was";
}

TEST_F(Settings, SpeedSliderSetsTheTimeScale) {
    ui().timer->value = 50;
    // The handler is called by hand after each new value; it divides by 100, so 50 gives a time
    // scale of 0.5.
    ui().Ontherchangetimer();
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(ui().Slidertimerdowload, 0.5f);
    ui().timer->value = 0;
    ui().Ontherchangetimer();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_FALSE(Shown("panelpause")) << "frozen without the pause panel";
    ui().timer->value = 100;
    ui().Ontherchangetimer();
    EXPECT_EQ(timeScale(), 1);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

TEST_F(Settings, EscapeAndEnterCloseTheMenuPopups) {
    for (const char* opener : {"btnopenshopinthemain", "btnbuyvan"}) {
        ASSERT_TRUE(Press(opener)) << opener;
        // Each opener shows a different one of the two panels, so either will do here, while both
        // must be gone after Escape.
        EXPECT_TRUE(Shown("shoppanel") || Shown("showbuyvaninthemain")) << opener;
        KeyFrame(false, true);
        EXPECT_FALSE(Shown("shoppanel")) << opener;
        EXPECT_FALSE(Shown("showbuyvaninthemain")) << opener;
        EXPECT_TRUE(Shown("panelmain")) << "back on the menu, not playing";
        EXPECT_FALSE(Playermuving::isplay);
    }
    ASSERT_TRUE(Press("btnsetinginthemain"));
    KeyFrame(true, false);
    EXPECT_FALSE(Shown("showsetting")) << "Enter is the settings' OK";
    // The run's HUD would appear if the same key frame also reached the play button behind the
    // panel.
    EXPECT_FALSE(Shown("panelcoin")) << "and does not also press play";
}

}  // namespace
}  // namespace sb
