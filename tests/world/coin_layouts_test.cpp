/*
 * Checks the coin layout tables as plain data, without an engine or scene. CoinLayout gives the
 * steps of a numbered layout, each step holding one or two entries, and an entry is either a row
 * of coins or a drop. The first test folds each layout into totals through Count, and others pin
 * the irregular spots, such as the one extra wait, the shared steps and the repeated row.
 * GreetingRows has tables of its own, one set of rows for each draw. A change to a table has to be
 * matched by the numbers here.
 */
#include <gtest/gtest.h>

#include "world/coin_layouts.h"

namespace sb {
namespace {

using Kind = CoinLayoutEntry::Kind;

struct Totals {
    int steps = 0, rows = 0, drops = 0, coins = 0;
};

Totals Count(const std::vector<CoinLayoutStep>& steps) {
    Totals t;
    t.steps = int(steps.size());
    for (const CoinLayoutStep& s : steps)
        for (const CoinLayoutEntry& e : s.entries) {
            if (e.kind == Kind::Drop) {
                ++t.drops;
                continue;
            }
            ++t.rows;
            // Rows in these two styles count as three coins whatever the entry's own count says.
            t.coins += e.style == stylecreatecoin::backtolef || e.style == stylecreatecoin::backtoright ? 3 : e.count;
        }
    return t;
}

// Layout 3 is rows of 8, 15 and 8, hence 31 coins. Rows and drops add up to the steps except in
// layouts 5 and 15, which have one entry more because two share a step.
TEST(CoinLayouts, EachLayoutHasItsStepsRowsDropsAndCoins) {
    struct Case {
        int layout, steps, rows, drops, coins;
    } cases[] = {
        {1, 6, 6, 0, 30},  {2, 6, 5, 1, 29},  {3, 3, 3, 0, 31},  {4, 6, 5, 1, 36},  {5, 5, 5, 1, 34},
        {6, 7, 6, 1, 48},  {7, 4, 3, 1, 27},  {8, 4, 3, 1, 14},  {9, 5, 4, 1, 17},  {10, 5, 4, 1, 22},
        {11, 3, 3, 0, 20}, {12, 3, 3, 0, 19}, {13, 4, 3, 1, 15}, {14, 8, 8, 0, 31}, {15, 9, 9, 1, 30},
    };
    for (const Case& c : cases) {
        const Totals t = Count(CoinLayout(c.layout));
        EXPECT_EQ(t.steps, c.steps) << "layout " << c.layout;
        EXPECT_EQ(t.rows, c.rows) << "layout " << c.layout;
        EXPECT_EQ(t.drops, c.drops) << "layout " << c.layout;
        EXPECT_EQ(t.coins, c.coins) << "layout " << c.layout;
    }
}

TEST(CoinLayouts, OnlyLayoutsOneToFifteenExist) {
    EXPECT_TRUE(CoinLayout(0).empty());
    EXPECT_TRUE(CoinLayout(16).empty());
    EXPECT_TRUE(CoinLayout(17).empty());
}

TEST(CoinLayouts, TheEighthLayoutsArcComesAStepLate) {
    const auto& steps = CoinLayout(8);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps[2].extraWaitBefore, 0.2f);
    EXPECT_EQ(steps[2].entries.front().style, stylecreatecoin::up);
    for (int layout = 1; layout <= kCoinLayoutCount; ++layout)
        for (size_t i = 0; i < CoinLayout(layout).size(); ++i) {
            if (layout == 8 && i == 2) continue;
            EXPECT_FLOAT_EQ(CoinLayout(layout)[i].extraWaitBefore, 0) << layout << "/" << i;
        }
}

TEST(CoinLayouts, TwoEntriesShareAStepInLayoutsFiveAndFifteen) {
    // Comparing addresses finds the last step only because CoinLayout hands out the same stored
    // table at each call.
    for (int layout = 1; layout <= kCoinLayoutCount; ++layout)
        for (const CoinLayoutStep& s : CoinLayout(layout))
            EXPECT_EQ(s.entries.size(), (layout == 5 || layout == 15) && &s == &CoinLayout(layout).back() ? 2u : 1u)
                << "layout " << layout;
    const CoinLayoutStep& last = CoinLayout(15).back();
    EXPECT_EQ(last.entries[0].kind, Kind::Row);
    EXPECT_FLOAT_EQ(last.entries[0].dz, 44);
    EXPECT_EQ(last.entries[1].kind, Kind::Drop);
    EXPECT_EQ(last.entries[1].dropPlace, createitemposition::lef);
    EXPECT_FLOAT_EQ(last.entries[1].dz, 50);
}

TEST(CoinLayouts, TheFourteenthLaysItsSixthRowTwice) {
    const auto& steps = CoinLayout(14);
    const CoinLayoutEntry& sixth = steps[5].entries[0];
    const CoinLayoutEntry& eighth = steps[7].entries[0];
    EXPECT_EQ(sixth.place, eighth.place);
    EXPECT_EQ(sixth.count, eighth.count);
    EXPECT_FLOAT_EQ(sixth.dz, eighth.dz);
    EXPECT_EQ(sixth.place, stylecreatecoinposisition::rightup);
}

TEST(CoinLayouts, GreetingsLayRowsAtOnePlace) {
    // Six draws, 0 to 5, so the call with 6 below is the first past the end and must give an empty
    // list.
    const int rows[] = {3, 2, 2, 2, 2, 3};
    for (int r = 0; r < kGreetingDraws; ++r) {
        ASSERT_EQ(GreetingRows(r).size(), size_t(rows[r])) << "draw " << r;
        for (const CoinLayoutEntry& e : GreetingRows(r)) EXPECT_FLOAT_EQ(e.dz, 0);
    }
    EXPECT_EQ(GreetingRows(4)[0].style, stylecreatecoin::up);
    EXPECT_EQ(GreetingRows(4)[1].count, 8);
    EXPECT_TRUE(GreetingRows(6).empty());
}

}  // namespace
}  // namespace sb
