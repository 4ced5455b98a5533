// The software sound card: what it mixes, sample by sample, at the clock it is given.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/software_mixer.h"
#include "platform/audio/wav_file.h"
#include "sound_measure/wav_read.h"

namespace sb {
namespace {

constexpr int kRate = 44100;
constexpr size_t kLatency = 256;  // a sound starts this many samples late: under 6 ms at 44.1 kHz

AudioClip Constant(const char* name, int16_t value, size_t frames, int rate = kRate) {
    AudioClip c;
    c.name = name;
    c.sampleRate = rate;
    c.samples.assign(frames, value);
    return c;
}

struct Capture {
    std::vector<int16_t> out;
    SoftwareMixer mixer{[this](const int16_t* s, size_t n) { out.insert(out.end(), s, s + n); }};
};

TEST(SoftwareMixer, TheClockSetsHowManySamplesAreMixed) {
    Capture c;
    for (int i = 0; i < 60; ++i) c.mixer.Advance(1.0f / 60.0f);
    EXPECT_EQ(c.out.size(), 44100u) << "one second at 60 frames a second";
    for (float dt : {0.013f, 0.021f, 0.0166f}) c.mixer.Advance(dt);  // uneven frames keep their fractions
    EXPECT_EQ(c.out.size(), 44100u + size_t(std::floor(0.0506 * 44100)));
}

TEST(SoftwareMixer, AVoicePlaysAtItsGainForItsLengthThenStops) {
    Capture c;
    const AudioClip clip = Constant("tone", 10000, 4410);  // 0.1 s
    VoiceId v = c.mixer.CreateVoice();
    c.mixer.SetParams(v, 1, 0.5f, false);
    c.mixer.Play(v, clip);
    EXPECT_TRUE(c.mixer.IsPlaying(v));
    c.mixer.Advance(0.2f);
    ASSERT_EQ(c.out.size(), 8820u);
    EXPECT_EQ(c.out[kLatency - 1], 0);
    EXPECT_NEAR(c.out[kLatency], 5000, 2);
    EXPECT_NEAR(c.out[kLatency + 4409], 5000, 2);
    EXPECT_EQ(c.out[kLatency + 4410], 0) << "silent once the clip has played";
    EXPECT_FALSE(c.mixer.IsPlaying(v));
}

struct PitchCase {
    float pitch;
    int clipRate;
    size_t heard;  // samples of sound at 44100
};

class Pitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(Pitch, SetsHowLongAClipLasts) {
    Capture c;
    const AudioClip clip = Constant("tone", 8000, 2205, GetParam().clipRate);
    VoiceId v = c.mixer.CreateVoice();
    c.mixer.SetParams(v, GetParam().pitch, 1, false);
    c.mixer.Play(v, clip);
    c.mixer.Advance(0.5f);
    size_t heard = 0;
    for (int16_t s : c.out) heard += s != 0;
    EXPECT_NEAR(double(heard), double(GetParam().heard), 2.0);
}

INSTANTIATE_TEST_SUITE_P(SoftwareMixer, Pitch,
                         ::testing::Values(PitchCase{1, 44100, 2205}, PitchCase{2, 44100, 1103},
                                           PitchCase{0.5f, 44100, 4410}, PitchCase{1, 22050, 4410},
                                           PitchCase{1.3f, 22050, 3392}));

TEST(SoftwareMixer, ALoopComesRoundAndAPauseHoldsItsPlace) {
    Capture c;
    AudioClip ramp = Constant("ramp", 0, 441);
    for (size_t i = 0; i < ramp.samples.size(); ++i) ramp.samples[i] = int16_t(20 * i);
    VoiceId v = c.mixer.CreateVoice();
    c.mixer.SetParams(v, 1, 1, true);
    c.mixer.Play(v, ramp);
    c.mixer.Advance(0.02f);  // twice round
    ASSERT_GE(c.out.size(), 881u);
    EXPECT_EQ(c.out[kLatency + 19], 20 * 19);
    EXPECT_EQ(c.out[kLatency + 441], 0) << "round again";
    EXPECT_EQ(c.out[kLatency + 460], 20 * 19);
    const size_t pausedAfter = c.out.size();  // samples of the ramp mixed so far
    c.mixer.Pause(v);
    EXPECT_FALSE(c.mixer.IsPlaying(v));
    c.mixer.Advance(0.02f);
    EXPECT_EQ(c.out.back(), 0) << "paused: silent";
    const size_t resumedAt = c.out.size();
    c.mixer.Resume(v);
    c.mixer.Advance(0.02f);
    size_t first = resumedAt;
    while (first < c.out.size() && c.out[first] == 0) ++first;
    ASSERT_LT(first, c.out.size()) << "sounds again";
    EXPECT_EQ(first, resumedAt + kLatency);
    EXPECT_EQ(c.out[first], 20 * int(pausedAfter % 441)) << "picks up where it was paused";
}

TEST(SoftwareMixer, AGainChangeGlidesInsteadOfStepping) {
    Capture c;
    const AudioClip clip = Constant("tone", 20000, 44100);
    VoiceId v = c.mixer.CreateVoice();
    c.mixer.SetParams(v, 1, 1, false);
    c.mixer.Play(v, clip);
    c.mixer.Advance(0.01f);
    c.mixer.SetParams(v, 1, 0, false);
    c.mixer.Advance(0.02f);
    int largestStep = 0;
    for (size_t i = kLatency + 1; i < c.out.size(); ++i) largestStep = std::max(largestStep, std::abs(c.out[i] - c.out[i - 1]));
    EXPECT_LT(largestStep, 200) << "a fade, not a click";
    EXPECT_EQ(c.out.back(), 0);
}

// However many loud sounds line up, the master bus stays under −1 dBFS.
TEST(SoftwareMixer, LoudSoundsTogetherStayUnderMinusOneDbfs) {
    Capture c;
    const AudioClip loud = Constant("loud", 30000, 22050);
    for (int i = 0; i < 4; ++i) {
        VoiceId v = c.mixer.CreateVoice();
        c.mixer.SetParams(v, 1, 1, false);
        c.mixer.Play(v, loud);
        c.mixer.Advance(0.05f);
    }
    c.mixer.Advance(1.0f);
    int peak = 0;
    for (int16_t s : c.out) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LE(peak, int(32767 * 0.8913f)) << "−1 dBFS";
    EXPECT_GT(peak, int(32767 * 0.8f)) << "but loud";
    // Once they end, a sound alone plays at its own level again.
    VoiceId v = c.mixer.CreateVoice();
    c.mixer.SetParams(v, 1, 1, false);
    const AudioClip quiet = Constant("quiet", 8000, 44100);
    c.mixer.Play(v, quiet);
    c.mixer.Advance(0.9f);
    EXPECT_NEAR(c.out.back(), 8000, 3);
}

TEST(SoftwareMixer, SoloedPartsSumToTheWholeMix) {
    const AudioClip a = Constant("a", 6000, 2000), b = Constant("b", -2500, 3000);
    auto mix = [&](std::vector<std::string> solo) {
        Capture c;
        c.mixer.Solo(std::move(solo));
        VoiceId va = c.mixer.CreateVoice(), vb = c.mixer.CreateVoice();
        c.mixer.Play(va, a);
        c.mixer.Play(vb, b);
        c.mixer.Advance(0.1f);
        return c.out;
    };
    const std::vector<int16_t> whole = mix({}), onlyA = mix({"a"}), onlyB = mix({"b"});
    ASSERT_EQ(whole.size(), onlyA.size());
    EXPECT_EQ(onlyA[kLatency + 2500], 0);
    EXPECT_EQ(onlyB[kLatency + 2500], -2500);
    for (size_t i = 0; i < whole.size(); i += 97) EXPECT_NEAR(whole[i], onlyA[i] + onlyB[i], 1) << i;
}

TEST(WavFile, WhatIsWrittenReadsBack) {
    const std::string path = (std::filesystem::temp_directory_path() / "switchback-wav-test.wav").string();
    std::string error;
    {
        WavWriter w;
        ASSERT_TRUE(w.Open(path, 44100, error)) << error;
        const std::vector<int16_t> s = {0, 1, -1, 32767, -32767, 1234};
        w.Write(s.data(), s.size());
        w.Write(s.data(), 2);
        ASSERT_TRUE(w.Close());
    }
    WavData back;
    ASSERT_TRUE(ReadWav(path, back, error)) << error;
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_EQ(back.samples, (std::vector<int16_t>{0, 1, -1, 32767, -32767, 1234, 0, 1}));
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 16u);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("not a sound", f);
    std::fclose(f);
    EXPECT_FALSE(ReadWav(path, back, error));
    EXPECT_NE(error.find("not a WAV"), std::string::npos) << error;
    std::filesystem::remove(path);
    WavWriter nowhere;
    EXPECT_FALSE(nowhere.Open("/nonexistent-folder/x.wav", 44100, error));
}

}  // namespace
}  // namespace sb
