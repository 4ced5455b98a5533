// The music following the game on the real scene, and the interface's click: the menu's bed
// fades in alone, a run brings its drums in, the revive offer and the results take both
// down; every button clicks as it is pressed, and nothing does with the sound off.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/managerdata.h"
#include "support/game_fixture.h"
#include "support/recording_audio.h"
#include "support/run_state.h"
#include "platform/audio_source.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "sound_fx/Soundmanager.h"
#include "sound_fx/music_follow.h"

namespace sb {
namespace {

class MusicFollow : public GameFixture {
protected:
    void Boot(int setting) {
        ResetSharedRunState();
        StartGame();
        engine().SetAudio(&audio);
        RunFrames(1);
        managerdata::manager->savesetting(setting);
        store().SetInt("hd", 1);  // a returning player: no tutorial
    }
    AudioSource& source(const char* child) {
        return *Soundmanager::soundmanager->gameObject().FindChild(child)->GetComponent<AudioSource>();
    }
    float bed() { return source("backgroud").volume(); }
    float drums() { return source("backgroudrun").volume(); }
    static double Db(float ratio) { return 20 * std::log10(double(ratio)); }
    RecordingAudioOutput audio;
};

TEST(MusicGlide, MovesAtItsRateAndStopsOnTheTarget) {
    EXPECT_FLOAT_EQ(Glide(0, 1, 0.5f, 2), 0.25f);
    EXPECT_FLOAT_EQ(Glide(0.9f, 1, 0.5f, 2), 1);
    EXPECT_FLOAT_EQ(Glide(1, 0.4f, 0.1f, 0.4f), 0.75f);
    EXPECT_FLOAT_EQ(Glide(0.5f, 0.4f, 0.1f, 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(Glide(0.3f, 0.7f, 1, 0), 0.7f) << "no span: at once";
}

TEST_F(MusicFollow, TheMenusBedFadesInAloneAndARunBringsTheDrums) {
    Boot(1);
    RunSeconds(4.9f);
    EXPECT_FALSE(source("backgroud").isPlaying()) << "the loading bar is silent";
    RunSeconds(0.2f);
    ASSERT_TRUE(source("backgroud").isPlaying());
    ASSERT_TRUE(source("backgroudrun").isPlaying()) << "both layers start together, in step";
    EXPECT_EQ(audio.PlaysOf("backgroud"), 1);
    EXPECT_EQ(audio.PlaysOf("backgroudrun"), 1);
    const float starting = bed();
    RunSeconds(0.9f);
    const float halfway = bed();
    RunSeconds(2);
    const float full = bed();
    EXPECT_LT(starting, full * 0.15f) << "it starts from near silence";
    EXPECT_NEAR(halfway, full * 0.5f, full * 0.1f) << "a steady two-second fade";
    EXPECT_GT(full, 0.3f);
    EXPECT_EQ(drums(), 0) << "the menu has no drums";

    ASSERT_TRUE(Press("btnplay"));
    RunSeconds(2);
    EXPECT_GT(drums(), 0.3f) << "the run's drums are in";
    EXPECT_FLOAT_EQ(bed(), full) << "over the same bed";
    EXPECT_EQ(audio.PlaysOf("backgroud"), 1) << "the loop goes on; it does not start over";
}

TEST_F(MusicFollow, TheReviveOfferTakesTheMusicDownAboutEightDb) {
    Boot(1);
    RunSeconds(8);
    ASSERT_TRUE(Press("btnplay"));
    RunSeconds(3);
    const float runBed = bed(), runDrums = drums();
    UImanager::uimanager->Lost();
    RunSeconds(1);
    ASSERT_TRUE(UImanager::uimanager->panelseleckey->activeInHierarchy());
    EXPECT_NEAR(Db(bed() / runBed), -8, 0.5);
    EXPECT_NEAR(Db(drums() / runDrums), -8, 0.5);
}

TEST_F(MusicFollow, PauseHoldsBothLayersAndContinueResumesThem) {
    Boot(1);
    RunSeconds(6);
    Soundmanager::soundmanager->Pause();
    EXPECT_FALSE(source("backgroud").isPlaying());
    EXPECT_FALSE(source("backgroudrun").isPlaying());
    Soundmanager::soundmanager->Continued();
    EXPECT_TRUE(source("backgroud").isPlaying());
    EXPECT_TRUE(source("backgroudrun").isPlaying());
    EXPECT_EQ(audio.PlaysOf("backgroudrun"), 1) << "picked up where they were";
}

TEST_F(MusicFollow, EveryButtonClicksAsItIsPressed) {
    Boot(1);
    RunSeconds(5.5f);
    // Each with the time the game takes before the next one is there to press.
    const std::pair<const char*, float> buttons[] = {{"btnplay", 3}, {"BtnPause", 0.5f}, {"btncontinue", 1}};
    int pressed = 0;
    for (const auto& [button, then] : buttons) {
        ASSERT_TRUE(Press(button)) << button;
        ++pressed;
        EXPECT_EQ(audio.PlaysOf("Uiclick"), pressed) << button;
        RunSeconds(then);
    }
}

TEST_F(MusicFollow, NoButtonClicksWithTheSoundOff) {
    Boot(0);
    RunSeconds(5.5f);
    ASSERT_TRUE(Press("btnplay"));
    RunSeconds(1.5f);
    ASSERT_TRUE(Press("BtnPause"));
    EXPECT_EQ(audio.PlaysOf("Uiclick"), 0);
    EXPECT_EQ(audio.PlaysOf("backgroud"), 0);
}

}  // namespace
}  // namespace sb
