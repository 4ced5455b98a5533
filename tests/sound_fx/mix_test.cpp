// The mix as a player hears it, judged on the game's own --audio-out of one scripted session:
// the menu, a run with a jetpack's shower of coins and a magnet, a crash and a revive, a
// second crash whose offer runs out, and the results. The same session mixed with only some
// sounds heard gives the music, the coins and the whistle on their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "sound_measure/wav_read.h"
#include "sound_measure/loudness.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using namespace measure;

// Seeded, so every moment below lands at the same second of the mix on every run.
constexpr const char* kSession = R"(store hd 1
store key 9
store coinmuving 1000000
wait 9
press btnplay
wait 1.2
place itembay 0 0.7 6
place itemnamcham 0 0.7 9
wait 12.1
press btnusekeys
wait 1.5
place itemnamcham 0 0.7 6
wait 14
)";

// Seconds of the mix: the loading bar ends at 5 and the music fades in; the menu; the run
// under the jetpack; the second revive offer; the results.
struct Span {
    double from, to;
};
constexpr Span kMusicStarting{5.0, 5.4}, kMenu{7.2, 8.9}, kRun{10.5, 21}, kOffer{27, 29.5}, kResults{31, 37};

class Mix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* bin = std::getenv("SB_BINARY_DIR");
        ASSERT_NE(bin, nullptr) << "ctest sets SB_BINARY_DIR";
        std::string pattern = (fs::temp_directory_path() / "switchback-mix-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = new fs::path(pattern);
        std::ofstream(*dir_ / "session.txt") << kSession;
        stems_ = new std::map<std::string, std::vector<float>>;
        for (const char* solo : {"", "backgroud,backgroudrun", "backgroudrun", "coin", "police", "runover"}) {
            const fs::path wav = *dir_ / (std::string(*solo ? solo : "mix") + ".wav");
            const fs::path store = *dir_ / "progress.db";
            fs::remove(store);
            const std::string cmd = "'" + (fs::path(bin) / "src" / "switchback").string() + "' --headless --seed 5 --store '" +
                                    store.string() + "' --script '" + (*dir_ / "session.txt").string() + "' --audio-out '" +
                                    wav.string() + "'" + (*solo ? std::string(" --audio-solo ") + solo : "") + " > /dev/null";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
            WavData data;
            std::string error;
            ASSERT_TRUE(ReadWav(wav.string(), data, error)) << error;
            ASSERT_EQ(data.sampleRate, kRate);
            (*stems_)[*solo ? solo : "mix"] = ToFloat(data.samples);
        }
    }
    static void TearDownTestSuite() {
        if (dir_) fs::remove_all(*dir_);
        delete dir_;
        delete stems_;
        dir_ = nullptr;
        stems_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(stems_, nullptr); }

    static const std::vector<float>& Stem(const std::string& name) { return stems_->at(name); }
    static std::vector<float> During(const std::string& name, Span s) { return measure::Span(Stem(name), kRate, s.from, s.to); }
    static double MusicInTheRun() { return UngatedLufs(During("backgroud,backgroudrun", kRun), kRate); }

    static constexpr int kRate = 44100;
    static fs::path* dir_;
    static std::map<std::string, std::vector<float>>* stems_;
};
fs::path* Mix::dir_ = nullptr;
std::map<std::string, std::vector<float>>* Mix::stems_ = nullptr;

TEST_F(Mix, TheSessionIsMixedAtTheGamesClock) {
    // 9 + 1.2 + 12.1 + 1.5 + 14 seconds of script, and a frame each for the press.
    EXPECT_NEAR(double(Stem("mix").size()) / kRate, 37.83, 0.02);
    EXPECT_EQ(Stem("coin").size(), Stem("mix").size());
}

TEST_F(Mix, NoSamplePassesMinusOneDbfs) { EXPECT_LE(PeakDbfs(Stem("mix")), -1.0); }

TEST_F(Mix, NoHalfSecondCarriesDc) { EXPECT_LE(LargestWindowMean(Stem("mix"), kRate), 0.01); }

TEST_F(Mix, TheSessionIsAsLoudAsAPhoneGame) {
    const double lufs = IntegratedLufs(Stem("mix"), kRate);
    EXPECT_GE(lufs, -18.0);
    EXPECT_LE(lufs, -14.0);
}

TEST_F(Mix, TheMenuMusicAloneSitsAsABed) {
    const double rms = RmsDbfs(During("mix", kMenu));
    EXPECT_GE(rms, -22.0);
    EXPECT_LE(rms, -14.0);
}

// Weighted as the ear hears it, and plain: the ear's weighting favours the coin's ring.
TEST_F(Mix, ACoinRingsTenOverTheMusic) {
    EXPECT_GE(LoudestWindowLufs(Stem("coin"), kRate, 0.02) - MusicInTheRun(), 10.0);
    EXPECT_GE(LoudestWindowDbfs(Stem("coin"), kRate, 0.02) - RmsDbfs(During("backgroud,backgroudrun", kRun)), 10.0);
}

TEST_F(Mix, TheWhistleWarnsWithoutHurting) {
    const double over = LoudestWindowLufs(Stem("police"), kRate, 0.02) - MusicInTheRun();
    EXPECT_LE(over, 10.0);
    EXPECT_GE(over, 2.0) << "still heard over the music";
}

TEST_F(Mix, TheMusicFadesInAsItStarts) {
    EXPECT_LE(UngatedLufs(During("backgroud,backgroudrun", kMusicStarting), kRate),
              UngatedLufs(During("backgroud,backgroudrun", kMenu), kRate) - 12);
}

TEST_F(Mix, TheDrumsPlayInTheRunOnly) {
    EXPECT_LE(RmsDbfs(During("backgroudrun", kMenu)), -90.0);
    EXPECT_GE(RmsDbfs(During("backgroudrun", kRun)), -35.0);
    EXPECT_LE(RmsDbfs(During("backgroudrun", kResults)), -90.0);
}

TEST_F(Mix, TheMusicDucksUnderTheReviveOfferAndTheResults) {
    const double run = MusicInTheRun();
    EXPECT_LE(UngatedLufs(During("backgroud,backgroudrun", kOffer), kRate), run - 5);
    EXPECT_LE(UngatedLufs(During("backgroud,backgroudrun", kResults), kRate), run - 5);
    EXPECT_GE(UngatedLufs(During("backgroud,backgroudrun", kResults), kRate), run - 12) << "ducked, not gone";
}

TEST_F(Mix, AStingMarksTheEndOfTheRun) {
    EXPECT_LE(RmsDbfs(measure::Span(Stem("runover"), kRate, 0, 29.5)), -90.0) << "not before the offer runs out";
    // Clearly over the music it plays on, which has ducked for the results.
    EXPECT_GE(LoudestWindowLufs(measure::Span(Stem("runover"), kRate, 29.5, 31.5), kRate, 0.4),
              UngatedLufs(During("backgroud,backgroudrun", kResults), kRate) + 6);
}

}  // namespace
}  // namespace sb
