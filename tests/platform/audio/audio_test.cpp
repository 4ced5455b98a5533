// OpenAL voices on OpenAL Soft's silent "null" device, which mixes in real time like a
// sound card, so play state advances without any hardware.
#include <AL/al.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/log.h"
#include "platform/sdl/sdl_test_support.h"

namespace sb::test {
namespace {

AudioClip Tone(float seconds, int rate = 22050) {
    AudioClip clip;
    clip.name = "tone";
    clip.sampleRate = rate;
    clip.samples.resize(size_t(seconds * float(rate)));
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = int16_t((i / 25) % 2 ? 8000 : -8000);
    return clip;
}

struct AudioFixture : ::testing::Test {
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }
    void SetUp() override {
        std::string error;
        audio = OpenALAudioOutput::Create(error);
        ASSERT_NE(audio, nullptr) << error << " (the tests expect OpenAL Soft's null device: ALSOFT_DRIVERS=null)";
    }
    // Polls until the voice stops playing or `limit` passes; returns whether it stopped.
    bool StopsWithin(VoiceId v, std::chrono::milliseconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (!audio->IsPlaying(v)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return !audio->IsPlaying(v);
    }
    std::unique_ptr<OpenALAudioOutput> audio;
};

TEST_F(AudioFixture, ClipPlaysToItsEndAndStops) {
    AudioClip clip = Tone(0.05f);
    VoiceId v = audio->CreateVoice();
    EXPECT_FALSE(audio->IsPlaying(v));
    audio->Play(v, clip);
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_TRUE(StopsWithin(v, std::chrono::seconds(3)));
}

// Clips made on demand: a sound device renders them ahead once told about them, and one
// played before that is rendered on the spot and plays for its promised length.
AudioClip ToneOnDemand(float seconds, int* renders) {
    const size_t frames = size_t(seconds * 22050.0f);
    return AudioClip::Rendered("later", 22050, frames, [frames, renders] {
        ++*renders;
        return std::vector<int16_t>(frames, 6000);
    });
}

TEST_F(AudioFixture, PreparedClipsAreRenderedAheadOnce) {
    int renders = 0;
    std::vector<AudioClip> clips = {ToneOnDemand(0.05f, &renders), ToneOnDemand(0.05f, &renders)};
    audio->Prepare(clips);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((!clips[0].HasSamples() || !clips[1].HasSamples()) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(clips[0].HasSamples() && clips[1].HasSamples()) << "rendered without being played";
    VoiceId v = audio->CreateVoice();
    audio->Play(v, clips[0]);
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_TRUE(StopsWithin(v, std::chrono::seconds(3)));
    EXPECT_EQ(renders, 2);
}

TEST_F(AudioFixture, AClipOnDemandPlayedFirstIsRenderedThenAndPlays) {
    int renders = 0;
    AudioClip clip = ToneOnDemand(0.05f, &renders);
    VoiceId v = audio->CreateVoice();
    audio->Play(v, clip);
    EXPECT_TRUE(clip.HasSamples());
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_TRUE(StopsWithin(v, std::chrono::seconds(3)));
    audio->Play(v, clip);
    EXPECT_EQ(renders, 1);
}

TEST_F(AudioFixture, LoopingVoiceKeepsPlayingUntilStopped) {
    AudioClip clip = Tone(0.03f);
    VoiceId v = audio->CreateVoice();
    audio->SetParams(v, 1.5f, 0.5f, true);
    audio->Play(v, clip);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(audio->IsPlaying(v)) << "a looping 30 ms clip ended";
    audio->Stop(v);
    EXPECT_FALSE(audio->IsPlaying(v));
}

TEST_F(AudioFixture, PauseHoldsAndResumeContinues) {
    AudioClip clip = Tone(0.2f);
    VoiceId v = audio->CreateVoice();
    audio->Play(v, clip);
    audio->Pause(v);
    EXPECT_FALSE(audio->IsPlaying(v));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    audio->Resume(v);
    EXPECT_TRUE(audio->IsPlaying(v)) << "a paused clip must not run out while paused";
    audio->Stop(v);
    audio->Resume(v);
    EXPECT_FALSE(audio->IsPlaying(v)) << "resume only continues a paused voice";
}

TEST_F(AudioFixture, PlayRestartsAndVoicesAreIndependent) {
    AudioClip longClip = Tone(2.0f), shortClip = Tone(0.05f);
    VoiceId a = audio->CreateVoice(), b = audio->CreateVoice();
    EXPECT_NE(a, b);
    audio->Play(a, longClip);
    audio->Play(b, shortClip);
    EXPECT_TRUE(StopsWithin(b, std::chrono::seconds(3)));
    EXPECT_TRUE(audio->IsPlaying(a));
    audio->Play(b, longClip);  // the clip's buffer is reused
    EXPECT_TRUE(audio->IsPlaying(b));
    audio->DestroyVoice(a);
    EXPECT_FALSE(audio->IsPlaying(a));
    VoiceId c = audio->CreateVoice();
    EXPECT_EQ(c, a) << "a destroyed voice's slot is reused";
    EXPECT_FALSE(audio->IsPlaying(c));
}

// The master bus: loud sounds started together turn the listener down at once, so what a
// speaker gets (0.596 of the mix, OpenAL Soft's share for a sound at the listener) stays
// under −1.5 dBFS; once they are over, the frames let it back up to full.
TEST_F(AudioFixture, LoudVoicesTogetherTurnTheListenerDownAndBackUp) {
    AudioClip loud = Tone(0.3f);
    for (int16_t& s : loud.samples) s = int16_t(s < 0 ? -29000 : 29000);  // 0.885 of full scale
    std::vector<VoiceId> voices;
    for (int i = 0; i < 3; ++i) {
        voices.push_back(audio->CreateVoice());
        audio->SetParams(voices.back(), 1, 1, false);
        audio->Play(voices.back(), loud);
    }
    ALfloat gain = 0;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_LE(gain * 3 * 0.885f * 0.596f, 0.8415f);
    EXPECT_GT(gain, 0.4f) << "down by what it takes, not to silence";
    for (VoiceId v : voices) EXPECT_TRUE(StopsWithin(v, std::chrono::seconds(3)));
    for (int frame = 0; frame < 60; ++frame) audio->Advance(1.0f / 60.0f);
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 1);
}

TEST_F(AudioFixture, EmptyClipsAndUnknownVoicesAreHarmless) {
    AudioClip empty;
    VoiceId v = audio->CreateVoice();
    audio->Play(v, empty);
    EXPECT_FALSE(audio->IsPlaying(v));
    const VoiceId unknown = 999;
    audio->Play(unknown, empty);
    audio->Pause(unknown);
    audio->Resume(unknown);
    audio->SetParams(unknown, 0, -1, true);
    audio->Stop(unknown);
    audio->DestroyVoice(unknown);
    EXPECT_FALSE(audio->IsPlaying(unknown));
}

TEST_F(AudioFixture, ZeroPitchIsClampedRatherThanRejected) {
    AudioClip clip = Tone(0.05f);
    VoiceId v = audio->CreateVoice();
    audio->SetParams(v, 0.0f, 1.0f, false);
    audio->Play(v, clip);
    // At the lowest pitch a 50 ms clip lasts seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(audio->IsPlaying(v));
}

TEST(OpenALDevice, MissingDeviceFailsWithAReason) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::string error;
    auto audio = OpenALAudioOutput::Create(error, "no-such-device");
    EXPECT_EQ(audio, nullptr);
    EXPECT_NE(error.find("no output device"), std::string::npos) << error;
}

}  // namespace
}  // namespace sb::test
