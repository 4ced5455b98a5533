#include <gtest/gtest.h>

#include <map>

#include "economy/box_rules.h"
#include "economy/gauge_rules.h"

namespace sb {
namespace {

// The label already reads 100% one coin before the gauge is full, so fullness has to be judged by
// the value and not by the text.
TEST(GaugeRules, TheTwoHundredAndFirstCoinFillsTheGauge) {
    float g = 0;
    for (int i = 0; i < 200; ++i) g = GaugeAfterCoin(g);
    EXPECT_FLOAT_EQ(g, 0.9999992f);
    EXPECT_LT(g, 1.0f) << "200 coins in single precision fall just short";
    EXPECT_EQ(FillingPercent(g), "100%");
    g = GaugeAfterCoin(g);
    EXPECT_EQ(g, 1.0f) << "the 201st reaches 1 through the clamp";
    EXPECT_EQ(GaugeAfterCoin(1.0f), 1.0f);
}

TEST(GaugeRules, PercentIsRoundedWhileFillingAndTruncatedWhileDraining) {
    struct Case {
        float gauge;
        const char* filling;
        const char* draining;
    };
    const Case cases[] = {
        {0, "0%", "0%"},
        {0.125f, "12%", "12%"},     // 12.5: halves go to the even neighbour
        {0.375f, "38%", "37%"},     // 37.5
        {0.625f, "62%", "62%"},     // 62.5
        {0.999f, "100%", "99%"},
        {0.9999992f, "100%", "99%"},
        {1, "100%", "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        EXPECT_EQ(FillingPercent(c.gauge), c.filling);
        EXPECT_EQ(DrainingPercent(c.gauge), c.draining);
    }
}

// 74.9 and 60 give no zoom, so being below 75 is not enough: the view must be exactly at an end.
TEST(GaugeRules, OnlyAViewAtAnEndOfTheZoomMoves) {
    struct Case {
        float fov;
        Zoom zoom;
    };
    for (const Case& c : {Case{75, Zoom::Widen}, Case{100, Zoom::Narrow}, Case{87, Zoom::None},
                          Case{74.9f, Zoom::None}, Case{60, Zoom::None}}) {
        SCOPED_TRACE(c.fov);
        EXPECT_EQ(ZoomFor(c.fov), c.zoom);
    }
}

TEST(BoxRules, RewardTable) {
    struct Case {
        int draw;
        const char* text;
        int coins, boards, keys;
    };
    const Case cases[] = {{0, "Get 500 coin", 500, 0, 0},
                          {1, "Get 1000 coin", 1000, 0, 0},
                          {2, "x3 skateboard", 0, 3, 0},
                          {3, "x1 Key revival", 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        const BoxReward r = BoxRewardOf(c.draw);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.coins, c.coins);
        EXPECT_EQ(r.boards, c.boards);
        EXPECT_EQ(r.keys, c.keys);
    }
}

// Of the 30 draws, -1, 0 and 1 are turned into 10, which joins the 10 drawn itself; that leaves 30
// - 3 = 27 different speeds.
TEST(BoxRules, TenIsFourTimesAsLikelyAsAnyOtherSparkSpeed) {
    std::map<int, int> seen;
    for (int drawn = -15; drawn < 15; ++drawn) ++seen[SparkSpeed(drawn)];
    EXPECT_EQ(seen[10], 4);
    // Uses count because indexing the map would insert the missing speed and spoil the size check
    // at the end.
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_EQ(seen.count(-1), 0u);
    EXPECT_EQ(seen[-15], 1);
    EXPECT_EQ(seen[14], 1);
    EXPECT_EQ(seen.size(), 27u);
}

}  // namespace
}  // namespace sb
