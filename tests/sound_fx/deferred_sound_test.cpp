// A browser's sound before and after the player's first touch: the game plays as always, the
// device opens at the touch, and only the music (a loop) is heard from before it.
#include <gtest/gtest.h>

#include <memory>

#include "economy/managerdata.h"
#include "support/game_fixture.h"
#include "support/recording_audio.h"
#include "support/run_state.h"
#include "platform/audio_source.h"
#include "platform/deferred_audio.h"
#include "sound_fx/Soundmanager.h"

namespace sb {
namespace {

class DeferredSound : public GameFixture {
protected:
    void Boot() {
        ResetSharedRunState();
        StartGame();
        held = std::make_unique<DeferredAudioOutput>();  // each start meets a device not yet open
        engine().SetAudio(held.get());
        RunFrames(1);
        managerdata::manager->savesetting(1);
    }
    // The first touch: the real device, kept by the deferred one.
    RecordingAudioOutput& Touch() {
        auto device = std::make_unique<RecordingAudioOutput>();
        RecordingAudioOutput& seen = *device;
        held->Open(std::move(device));
        return seen;
    }
    Soundmanager& sound() { return *Soundmanager::soundmanager; }
    AudioSource& music() {
        return *sound().gameObject().FindChild("backgroud")->GetComponent<AudioSource>();
    }
    std::unique_ptr<DeferredAudioOutput> held;
};

// Once open, the device keeps the game's time: a sound played after the touch ends when its
// clip does, as it would on the device alone.
TEST(DeferredDevice, ASoundAfterTheTouchEndsWithItsClip) {
    DeferredAudioOutput held;
    held.Open(std::make_unique<NullAudioOutput>());
    AudioClip chime;
    chime.name = "chime";
    chime.sampleRate = 1000;
    chime.samples.assign(250, 0);  // a quarter of a second
    const VoiceId voice = held.CreateVoice();
    held.Play(voice, chime);
    held.Advance(0.2f);
    EXPECT_TRUE(held.IsPlaying(voice));
    held.Advance(0.1f);
    EXPECT_FALSE(held.IsPlaying(voice));
}

TEST_F(DeferredSound, MusicStartedBeforeTheFirstTouchIsHeardAfterIt) {
    Boot();
    sound().PlayBackgroudSound();
    sound().PlaySwipe();
    RunFrames(30);
    RecordingAudioOutput& device = Touch();
    // Both layers of the music, which play in step (the run's is silent on the menu).
    EXPECT_EQ(device.PlaysOf("backgroud"), 1);
    EXPECT_EQ(device.PlaysOf("backgroudrun"), 1);
    EXPECT_EQ(device.PlaysOf("slide"), 0) << "a swipe half a second ago is not played late";
    sound().PlaySwipe();
    EXPECT_EQ(device.PlaysOf("slide"), 1);
    EXPECT_EQ(device.TotalPlays(), 3);
}

TEST_F(DeferredSound, MusicSwitchedOffOrPausedBeforeTheTouchIsNotHeard) {
    struct Case {
        const char* name;
        int setting;  // 1 on, 0 off
        bool paused;
        int plays;
    };
    const Case cases[] = {{"sound off", 0, false, 0}, {"paused with the game", 1, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        managerdata::manager->savesetting(c.setting);
        sound().PlayBackgroudSound();
        if (c.paused) sound().Pause();
        RunFrames(10);
        RecordingAudioOutput& device = Touch();
        EXPECT_EQ(device.PlaysOf("backgroud"), c.plays);
        EXPECT_FALSE(music().isPlaying());
        sound().Continued();
        EXPECT_EQ(music().isPlaying(), c.setting == 1) << "and it comes back with the game";
    }
}

}  // namespace
}  // namespace sb
