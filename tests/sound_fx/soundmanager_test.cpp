// The sound manager on the real scene: every slot gated by the sound setting, the music's
// pause and start, and the coin pitch's climb.
#include <gtest/gtest.h>

#include <string>

#include "art/synth.h"
#include "economy/managerdata.h"
#include "support/game_fixture.h"
#include "support/recording_audio.h"
#include "support/run_state.h"
#include "platform/audio_source.h"
#include "sound_fx/Soundmanager.h"
#include "sound_fx/coin_pitch.h"

namespace sb {
namespace {

class SoundSlots : public GameFixture {
protected:
    // Order matters here: the recorder goes in before the first frame creates the voices, and the
    // setting is saved after that frame, so the manager has already started, with its music
    // paused, when the chosen setting takes hold.
    void Boot(int setting) {
        ResetSharedRunState();
        StartGame();
        engine().SetAudio(&audio);  // before the first frame: every voice is made on it
        RunFrames(1);
        managerdata::manager->savesetting(setting);
    }
    Soundmanager& sound() { return *Soundmanager::soundmanager; }
    AudioSource& source(const char* child) {
        return *sound().gameObject().FindChild(child)->GetComponent<AudioSource>();
    }
    RecordingAudioOutput audio;
};

struct SlotCase {
    const char* child;
    void (Soundmanager::*play)();
};

constexpr SlotCase kEffects[] = {
    {"police", &Soundmanager::PlayPoliceSound}, {"slide", &Soundmanager::PlaySwipe},
    {"rung", &Soundmanager::Playruang},         {"Getitem", &Soundmanager::Getitemplay},
    {"Uiclick", &Soundmanager::OpenSoundClic},  {"PlayAgian", &Soundmanager::PlayAgain},
    {"newhighscore", &Soundmanager::PlaynewHighscore}, {"maxspeed", &Soundmanager::PlayItemMax},
    {"xe", &Soundmanager::PlayXe}, {"denied", &Soundmanager::PlayDenied}};

class SettingGate : public SoundSlots, public ::testing::WithParamInterface<int> {};

// Each method is called twice so that the count shows a second call starting the clip again while
// the first still plays: 2 plays at setting 1, none otherwise.
TEST_P(SettingGate, EffectsPlayOnlyWithSoundOn) {
    const int setting = GetParam();
    Boot(setting);
    for (const SlotCase& slot : kEffects) {
        (sound().*slot.play)();
        (sound().*slot.play)();
        EXPECT_EQ(audio.PlaysOf(slot.child), setting == 1 ? 2 : 0) << slot.child << " at setting " << setting;
        EXPECT_EQ(source(slot.child).isPlaying(), setting == 1) << slot.child;
    }
}

// 2 is neither on nor off; for effects it counts as off, since they need exactly 1.
INSTANTIATE_TEST_SUITE_P(Settings, SettingGate, ::testing::Values(1, 0, 2));

// Pausing between the calls tells a restart from a resume: a resumed clip would leave the count at
// 1, as the music does.
TEST_F(SoundSlots, EveryPlayStartsTheClipOver) {
    Boot(1);
    sound().PlaySwipe();
    source("slide").Pause();
    sound().PlaySwipe();
    EXPECT_EQ(audio.PlaysOf("slide"), 2);
    EXPECT_TRUE(source("slide").isPlaying());
}

TEST_F(SoundSlots, TheCoinSlotIgnoresTheSetting) {
    Boot(0);
    sound().PlayOnCoin();
    EXPECT_EQ(audio.PlaysOf("coin"), 1);
}

// The clip must bear its object's name. SilentRun relies on this when it passes a child's name to
// SynthesizeGameClip to learn how long that slot should play.
TEST_F(SoundSlots, SlotsAreFoundByNameAndHoldTheirClips) {
    Boot(1);
    const Ref<GameObject>* slots[] = {&sound().backgrod, &sound().police,     &sound().slide,
                                      &sound().coin,     &sound().rung,       &sound().Getitem,
                                      &sound().UIclick,  &sound().PlayAgian,  &sound().newhighscore,
                                      &sound().itemmax,  &Soundmanager::xe};
    for (const Ref<GameObject>* slot : slots) {
        ASSERT_TRUE(*slot);
        AudioSource* s = (*slot)->GetComponent<AudioSource>();
        ASSERT_NE(s, nullptr) << (*slot)->name;
        ASSERT_NE(s->clip, nullptr) << (*slot)->name;
        EXPECT_EQ(s->clip->name, (*slot)->name);
        EXPECT_FALSE(s->clip->Samples().empty()) << (*slot)->name;
    }
    EXPECT_TRUE(sound().backgrod->GetComponent<AudioSource>()->loop);
}

// What PlayBackgroudSound does depends on the state: the first call with sound on starts the loop,
// a call with sound off pauses it, and a later call with sound on resumes it. The recorder
// therefore counts one start in all.
TEST_F(SoundSlots, MusicWaitsPausedUntilAskedAndFollowsTheSetting) {
    Boot(1);
    EXPECT_FALSE(source("backgroud").isPlaying()) << "paused when the manager starts";
    sound().PlayBackgroudSound();
    EXPECT_TRUE(source("backgroud").isPlaying());
    managerdata::manager->savesetting(0);
    sound().PlayBackgroudSound();
    EXPECT_FALSE(source("backgroud").isPlaying());
    managerdata::manager->savesetting(1);
    sound().PlayBackgroudSound();
    EXPECT_TRUE(source("backgroud").isPlaying());
    EXPECT_EQ(audio.PlaysOf("backgroud"), 1) << "switching back resumes the loop where it was";
}

// With setting 2 the call leaves the music as it finds it, so both states are tried: playing stays
// playing, paused stays paused.
TEST_F(SoundSlots, AnOddSettingNeitherStartsNorPausesTheMusic) {
    Boot(1);
    sound().PlayBackgroudSound();
    managerdata::manager->savesetting(2);
    sound().PlayBackgroudSound();
    EXPECT_TRUE(source("backgroud").isPlaying());
    sound().Pause();
    sound().PlayBackgroudSound();
    EXPECT_FALSE(source("backgroud").isPlaying());
}

// Continued goes by the setting at the time of the call, so unpausing the game does not bring the
// music back while sound is off, and once it is on the next call resumes it.
TEST_F(SoundSlots, ResumeFromPauseWithSoundOffLeavesTheMusicPaused) {
    Boot(1);
    sound().PlayBackgroudSound();
    sound().Pause();
    managerdata::manager->savesetting(0);
    sound().Continued();
    EXPECT_FALSE(source("backgroud").isPlaying());
    managerdata::manager->savesetting(1);
    sound().Continued();
    EXPECT_TRUE(source("backgroud").isPlaying());
}

// Headless, nothing makes a sound: the clips are never rendered, yet every sound plays for
// its clip's own length, as it did when the clips were made at start-up.
class SilentRun : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetSharedRunState();
        StartGame();
        RunFrames(1);
        managerdata::manager->savesetting(1);
    }
};

TEST_F(SilentRun, SoundsPlayForTheirLengthWithoutBeingRendered) {
    struct Case {
        const char* child;
        void (Soundmanager::*play)();
    };
    const Case cases[] = {{"police", &Soundmanager::PlayPoliceSound},
                          {"Uiclick", &Soundmanager::OpenSoundClic},
                          {"newhighscore", &Soundmanager::PlaynewHighscore}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        AudioSource& slot = *Soundmanager::soundmanager->gameObject().FindChild(c.child)->GetComponent<AudioSource>();
        // The length comes from a clip rendered here by the test, apart from the slot's own clip,
        // which must still be without samples at the end.
        const float seconds = SynthesizeGameClip(c.child).Seconds();
        ASSERT_GT(seconds, 0);
        (*Soundmanager::soundmanager.*c.play)();
        // The two checks stand 0.05 s before and 0.05 s after the expected end, which leaves three
        // frames of slack on either side.
        RunSeconds(seconds - 0.05f);
        EXPECT_TRUE(slot.isPlaying()) << "still playing just before its end";
        RunSeconds(0.1f);
        EXPECT_FALSE(slot.isPlaying()) << "done just after";
        EXPECT_FALSE(slot.clip->HasSamples());
    }
}

TEST_F(SilentRun, ARunRendersNoClipAndPaintsNoIcon) {
    RunSeconds(6);
    ASSERT_TRUE(Press("btnplay"));
    for (const char* way : {"left", "up", "right", "down"}) {
        Swipe(way);
        RunSeconds(2);
    }
    // Without this check an engine holding no clips would pass the loop below without testing
    // anything.
    ASSERT_FALSE(engine().clips().empty());
    for (const AudioClip& clip : engine().clips()) {
        // The length is known even while no samples exist, which is what lets a silent clip end on
        // time.
        EXPECT_GT(clip.Frames(), 0u) << clip.name;
        EXPECT_FALSE(clip.HasSamples()) << clip.name;
    }
    ASSERT_GT(engine().sprites().Count(), 1u);
    for (size_t id = 1; id < engine().sprites().Count(); ++id)
        EXPECT_FALSE(engine().sprites().IsPainted(SpriteId(id))) << engine().sprites().Peek(SpriteId(id)).name;
}

TEST(CoinPitch, ClimbsFiftyFiveStepsThenStartsOver) {
    float p = kCoinPitchLow;
    for (int coin = 1; coin <= 55; ++coin) {
        p = NextCoinPitch(p);
        ASSERT_GT(p, kCoinPitchLow) << "coin " << coin;
        ASSERT_LT(p, kCoinPitchHigh) << "coin " << coin;
    }
    // The 55th pitch is what 55 single-precision steps from the bottom give, not 1.3 itself.
    float expected = kCoinPitchLow;
    // The sum has to be built step by step: low + 55 * step rounds far fewer times than the loop
    // does, and the exact comparison below could then miss by a last bit.
    for (int coin = 1; coin <= 55; ++coin) expected += kCoinPitchStep;
    EXPECT_EQ(p, expected);
    EXPECT_NEAR(p, kCoinPitchLow + 55 * 0.01, 1e-6) << "55 steps of 0.01 from the bottom";
    EXPECT_EQ(NextCoinPitch(p), kCoinPitchLow) << "the 56th coin";
    EXPECT_FLOAT_EQ(NextCoinPitch(kCoinPitchLow), 0.76f);
}

TEST_F(SoundSlots, CoinPitchStepsOnlyWithSoundOnAndCarriesOver) {
    Boot(0);
    sound().PlayCoinSound();
    EXPECT_EQ(Soundmanager::pitchsound, 0.75f);
    managerdata::manager->savesetting(1);
    for (int i = 0; i < 10; ++i) sound().PlayCoinSound();
    const float after = Soundmanager::pitchsound;
    EXPECT_NEAR(after, 0.85f, 1e-5f);
    EXPECT_EQ(audio.TotalPlays(), 0) << "the pitch step plays nothing itself";

    // Going home reloads the scene; the pitch goes on from where it was.
    engine().LoadScene("mainlv");
    RunFrames(1);
    // The manager is read from the static again because the reload replaces the scene it belonged
    // to. pitchsound is static as well, so it is still 0.85 and this coin makes it 0.86.
    Soundmanager::soundmanager->PlayCoinSound();
    EXPECT_NEAR(Soundmanager::pitchsound, 0.86f, 1e-5f);
}

}  // namespace
}  // namespace sb
