// The measuring tool against signals whose loudness the standard gives: a 1 kHz sine of
// amplitude A reads 20 log10 A − 3.01 LUFS, silence and far quieter parts are gated out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound_measure/loudness.h"

namespace sb::measure {
namespace {

constexpr int kRate = 44100;

std::vector<float> Sine(double seconds, double amplitude, double hz = 997, double offset = 0) {
    std::vector<float> s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float(offset + amplitude * std::sin(2 * 3.14159265358979 * hz * double(i) / kRate));
    return s;
}

std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct LoudnessCase {
    const char* what;
    std::vector<float> samples;
    double integrated, ungated;
};

class Loudness : public ::testing::TestWithParam<LoudnessCase> {};

TEST_P(Loudness, ReadsAsTheStandardSays) {
    const LoudnessCase& c = GetParam();
    EXPECT_NEAR(IntegratedLufs(c.samples, kRate), c.integrated, 0.1) << c.what;
    EXPECT_NEAR(UngatedLufs(c.samples, kRate), c.ungated, 0.1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Measure, Loudness,
    ::testing::Values(LoudnessCase{"full-scale sine", Sine(5, 1.0), -3.01, -3.01},
                      LoudnessCase{"sine at -20 dBFS", Sine(5, 0.1), -23.01, -23.01},
                      // Silence is gated out of the integrated figure, not out of the plain one;
                      // the three blocks over the edge, 3/4, 1/2 and 1/4 tone, pass the gate
                      // and take 0.13 LU off the tone's 47 blocks.
                      LoudnessCase{"tone then silence", Then(Sine(5, 0.1), Sine(5, 0)), -23.14, -26.02},
                      // So is what lies 20 LU under the rest.
                      LoudnessCase{"tone then a far quieter one", Then(Sine(5, 0.1), Sine(5, 0.01)), -23.14, -25.98}));

TEST(Measure, LevelsAndPeaksInDbfs) {
    const std::vector<float> half = Sine(1, 0.5);
    EXPECT_NEAR(RmsDbfs(half), -9.03, 0.02);
    EXPECT_NEAR(PeakDbfs(half), -6.02, 0.02);
    EXPECT_LE(PeakDbfs(Sine(1, 0)), -100);
}

TEST(Measure, TheLoudestTwentyMillisecondsAreFoundInSilence) {
    const std::vector<float> burst = Then(Then(Sine(1, 0), Sine(0.03, 0.5, 1000)), Sine(1, 0));
    EXPECT_NEAR(LoudestWindowLufs(burst, kRate, 0.02), -9.03, 0.5);
    EXPECT_NEAR(LoudestWindowDbfs(burst, kRate, 0.02), -9.03, 0.3);
    EXPECT_LT(IntegratedLufs(burst, kRate), -20) << "one burst is not a loud mix";
}

TEST(Measure, DcIsTheLargestHalfSecondMean) {
    EXPECT_LT(LargestWindowMean(Sine(3, 0.8), kRate), 0.001);
    // One half second pushed up by 0.05, the rest balanced.
    const std::vector<float> shifted = Then(Then(Sine(1, 0.5), Sine(0.5, 0.5, 997, 0.05)), Sine(1, 0.5));
    EXPECT_NEAR(LargestWindowMean(shifted, kRate), 0.05, 0.002);
}

}  // namespace
}  // namespace sb::measure
