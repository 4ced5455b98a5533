// The game over's pure rules: revive prices, the coins still to bank, the count-up and the
// new-best test.
#include <gtest/gtest.h>

#include "screens/gameover_rules.h"

namespace sb {
namespace {

// Pins four functions with tables of inputs and expected results. No engine, store or screen is
// started, so a result depends on the arguments alone.
TEST(RevivePrice, GrowsWithEachDeathOfTheRun) {
    struct Case {
        int death, keys;
    };
    // From the third death the price is 2 to the power of the death count (3 gives 8); the first
    // two cost 1 and 2.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {10, 1024}};
    for (const Case& c : cases) EXPECT_EQ(RevivePrice(c.death), c.keys) << "death " << c.death;
}

TEST(RevivePrice, StaysWithinAnIntForAnEndlessRun) {
    // The price stops growing at 2 to the 30th, since further doubling would overflow an int.
    EXPECT_EQ(RevivePrice(30), 1 << 30);
    EXPECT_EQ(RevivePrice(200), 1 << 30);
}

TEST(CoinsToBank, OnlyWhatTheRunGatheredSinceTheLastBanking) {
    struct Case {
        int run, banked, bank;
        const char* what;
    };
    // Normally the difference is banked; when the run holds less than was banked, its whole count
    // is.
    const Case cases[] = {
        {30, 0, 30, "first game over of the run"},
        {30, 30, 0, "the second call of a catch"},
        {50, 30, 20, "a death after a revive"},
        {0, 0, 0, "a run without coins"},
        {5, 40, 5, "the run's coins were reset since"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoinsToBank(c.run, c.banked), c.bank) << c.what;
}

TEST(CountUp, ClimbsInTwentiethsAndEndsOnTheValue) {
    struct Case {
        int value, step, shown;
    };
    // The step size is value / 20 in whole numbers: 987654 gives 49382. Twenty of those make only
    // 987640, so step 20 must show the value itself.
    const Case cases[] = {
        {19, 1, 0},   {19, 19, 0},   {19, 20, 19},        // steps of 0, then the value
        {1000, 1, 50}, {1000, 10, 500}, {1000, 19, 950}, {1000, 20, 1000},
        {987654, 1, 49382}, {987654, 19, 938258}, {987654, 20, 987654},
        {0, 20, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CountUpShown(c.value, c.step), c.shown) << c.value << " at " << c.step;
}

TEST(NewBest, OnlyAScoreAboveTheBest) {
    struct Case {
        int best, score;
        bool beats;
    };
    // A tie is no new best, so scoring 0 against an empty record does not count.
    const Case cases[] = {{500, 500, false}, {500, 501, true}, {500, 499, false}, {0, 0, false}, {0, 1, true}};
    for (const Case& c : cases) EXPECT_EQ(BeatsBest(c.best, c.score), c.beats) << c.best << " vs " << c.score;
}

}  // namespace
}  // namespace sb
