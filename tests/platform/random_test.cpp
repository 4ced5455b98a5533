/*
 * Checks that the generator repeats itself for a seed and keeps to its ranges, whose upper bound
 * is left out for integers and may be reached for floats.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/random.h"

namespace sb {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    struct Case { int lo, hi; };
    for (Case c : {Case{0, 2}, Case{-3, 3}, Case{0, 16}, Case{5, 6}}) {
        Random r(7);
        std::map<int, int> seen;
        for (int i = 0; i < 4000; ++i) {
            int v = r.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            ++seen[v];
        }
        EXPECT_EQ(int(seen.size()), c.hi - c.lo) << "every value turns up";
        // With 16 values each is due 250 times in 4000 draws and may be off by 62.5. The seed is
        // fixed, so the counts do not vary between runs.
        for (auto [v, n] : seen) EXPECT_NEAR(n, 4000.0 / (c.hi - c.lo), 4000.0 / (c.hi - c.lo) * 0.25) << v;
    }
    Random r(1);
    EXPECT_EQ(r.Range(4, 4), 4) << "an empty range gives its lower bound";
}

TEST(Random, FloatRangeIncludesBothBounds) {
    Random r(9);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Twenty thousand draws make missing either outer thousandth very unlikely.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

}  // namespace
}  // namespace sb
