// The HUD's pure rules: zero-fill, the points to the best score and the pace steps.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "screens/hud_rules.h"

namespace sb {
namespace {

// Checks three pure rules by value, with no scene or engine. The fill functions turn a text into a
// padded text, and ShortOfBest turns two scores into one. TakePaceStep changes the Pace it is
// given in place and returns whether it took a step. StepsFrom feeds it a climbing score and keeps
// a copy of the Pace after each step, so the tests can compare whole sequences of threshold, time
// scale and speed.
struct FillCase {
    const char* text;
    const char* score;
    const char* coins;
};

class ZeroFill : public ::testing::TestWithParam<FillCase> {};

// The padding follows the number of characters and not the value: "57" gains four zeros as a
// score, while "000057" already has six characters and gains none. The coin text is not padded to
// one fixed width: "345" and "1234" each gain a single zero, giving "0345" and "01234".
TEST_P(ZeroFill, ByCharacterCount) {
    EXPECT_EQ(ScoreZeroFill(GetParam().text), GetParam().score);
    EXPECT_EQ(CoinZeroFill(GetParam().text), GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Texts, ZeroFill,
                         ::testing::Values(FillCase{"", "0000", "000"}, FillCase{"7", "00007", "0007"},
                                           FillCase{"42", "000042", "0042"}, FillCase{"57", "000057", "0057"},
                                           FillCase{"345", "000345", "0345"}, FillCase{"1234", "001234", "01234"},
                                           FillCase{"12345", "012345", "12345"},
                                           FillCase{"123456", "123456", "123456"},
                                           FillCase{"000057", "000057", "000057"}));

TEST(ShortOfBest, MissingPointsOrThreeZeros) {
    EXPECT_EQ(ShortOfBest(500, 120), "380");
    EXPECT_EQ(ShortOfBest(500, 500), "000") << "equal counts as reached";
    EXPECT_EQ(ShortOfBest(500, 501), "000");
    EXPECT_EQ(ShortOfBest(0, 0), "000");
}

// Runs the rule once a frame over a score that climbs past every threshold in turn.
std::vector<Pace> StepsFrom(float timeScale) {
    Pace pace{kFirstPaceThreshold, timeScale};
    std::vector<Pace> taken;
    for (int score = 0; score <= 5'000'000; score += 500)
        if (TakePaceStep(score, pace)) taken.push_back(pace);
    return taken;
}

TEST(PaceSteps, NormalRunTakesSevenStepsFrom2000To128000) {
    const std::vector<Pace> steps = StepsFrom(0.8f);
    ASSERT_EQ(steps.size(), 7u);
    const int thresholds[] = {4000, 8000, 16000, 32000, 64000, 128000, 256000};
    const float scales[] = {0.85f, 0.9f, 0.95f, 1.0f, 1.05f, 1.1f, 1.15f};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].threshold, thresholds[i]) << "step " << i;
        EXPECT_NEAR(steps[i].timeScale, scales[i], 1e-5f) << "step " << i;
    }
}

TEST(PaceSteps, FirstEverRunAtPointSixTakesElevenSteps) {
    const std::vector<Pace> steps = StepsFrom(0.6f);
    // From 0.6 to 1.15 there are eleven steps of 0.05, and 2000 doubled eleven times is 4,096,000.
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps.back().threshold, 4096000) << "the last one passed 2048000";
    EXPECT_NEAR(steps.back().timeScale, 1.15f, 1e-5f);
}

TEST(PaceSteps, TwoThresholdsInOneFrameGiveOneStep) {
    Pace pace{2000, 0.8f};
    EXPECT_TRUE(TakePaceStep(9000, pace));
    EXPECT_EQ(pace.threshold, 4000);
    EXPECT_NEAR(pace.timeScale, 0.85f, 1e-6f);
    EXPECT_TRUE(TakePaceStep(9000, pace)) << "the next frame takes the next";
    EXPECT_EQ(pace.threshold, 8000);
}

TEST(PaceSteps, TheThresholdStopsAtTheLargestScore) {
    // A very slow game speed takes many steps; a saturated score passes the last threshold an
    // int can double to, and then none.
    Pace pace{1'500'000'000, 0.1f};
    EXPECT_TRUE(TakePaceStep(std::numeric_limits<int>::max(), pace));
    EXPECT_EQ(pace.threshold, std::numeric_limits<int>::max());
    EXPECT_FALSE(TakePaceStep(std::numeric_limits<int>::max(), pace)) << "no score passes the int maximum";
}

struct NoStepCase {
    float timeScale;
    int score;
};

class NoPaceStep : public ::testing::TestWithParam<NoStepCase> {};

TEST_P(NoPaceStep, LeavesThePaceAlone) {
    Pace pace{2000, GetParam().timeScale};
    EXPECT_FALSE(TakePaceStep(GetParam().score, pace));
    EXPECT_EQ(pace.threshold, 2000);
    EXPECT_EQ(pace.timeScale, GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoPaceStep,
                         ::testing::Values(NoStepCase{0.8f, 2000},   // at the threshold, not past it
                                           NoStepCase{1.11f, 9000},  // above 1.1
                                           NoStepCase{1.5f, 9000},
                                           NoStepCase{0, 9000}));  // paused
}  // namespace
}  // namespace sb
