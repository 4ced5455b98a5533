/*
 * Checks the pure rules behind coin rows, drops, trail prizes, the magnet and icon arrival by
 * calling them with literal inputs and comparing the answers with numbers worked out by hand. No
 * scene or engine is started, so the tests share no state and can run in any order. Most of them
 * walk a small local table of cases, which makes the tables the place to extend when a rule
 * changes. Boundary values sit next to their neighbours there, so a comparison that turns from
 * inclusive to exclusive shows up at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "platform/random.h"
#include "world/MuvingcointinItemax.h"
#include "world/coin_rows.h"

namespace sb {
namespace {

using P = stylecreatecoinposisition;
using S = stylecreatecoin;

// Six placements ignore the previous position and take x from the lane and y from ground or roof
// height. The seventh, foritemfle, keeps the previous x and y, hence 7 and 8, values no lane uses.
// z comes from the argument in every case: 40, never the 9 of the previous position.
TEST(CoinRows, RowsStartOnTheLanesOnTheGroundOrOnTheRoofs) {
    const Vec3 previous{7, 8, 9};
    struct Case {
        P place;
        float x, y;
    } cases[] = {{P::left, -2.5f, 0.5f},   {P::bettwen, 0, 0.5f},   {P::right, 2.5f, 0.5f},
                 {P::leftup, -2.5f, 3.6f}, {P::betwenup, 0, 3.6f},  {P::rightup, 2.5f, 3.6f},
                 {P::foritemfle, 7, 8}};
    for (const Case& c : cases) {
        const Vec3 p = RowStart(c.place, 40, previous);
        EXPECT_EQ(p, (Vec3{c.x, c.y, 40})) << int(c.place);
    }
}

TEST(CoinRows, ALineSpacesItsCoinsTwoApart) {
    const CoinRow row = CoinRowShape(5, S::line, {0, 0.5f, 10});
    ASSERT_EQ(row.coins.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(row.coins[i], (Vec3{0, 0.5f, 10 + 2.0f * float(i)}));
    // The end lies one full spacing past the last coin: five coins from z 10 stop at 18 and the
    // row ends at 20, so a row started there continues the rhythm without doubling a coin.
    EXPECT_EQ(row.end, (Vec3{0, 0.5f, 20}));
}

// The requested count is ignored for both diagonals: 1, 3, 8 and 15 all give three coins. Two
// steps of 1.25 make 2.5, so the third coin is exactly one lane across and 4 further on.
TEST(CoinRows, DiagonalsAlwaysHaveThreeCoins) {
    struct Case {
        S style;
        int value;
        float dx;
    } cases[] = {{S::backtolef, 3, -1.25f}, {S::backtolef, 8, -1.25f}, {S::backtoright, 1, 1.25f},
                 {S::backtoright, 15, 1.25f}};
    for (const Case& c : cases) {
        const CoinRow row = CoinRowShape(c.value, c.style, {0, 0.5f, 0});
        ASSERT_EQ(row.coins.size(), 3u) << "asked for " << c.value;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(row.coins[i], (Vec3{c.dx * float(i), 0.5f, 2.0f * float(i)}));
    }
}

TEST(CoinRows, AnArcOfEightRisesThreeAndComesBack) {
    // The top height appears twice because coin 4 repeats the height of coin 3 before the descent
    // starts. Coins are 1.6 apart here, not 2 as in a line, so the eighth lies 11.2 past the
    // first.
    const float heights[] = {0, 1, 2, 3, 3, 2, 1, 0};
    for (float start : {0.5f, 3.6f}) {
        const CoinRow row = CoinRowShape(8, S::up, {2.5f, start, 0});
        ASSERT_EQ(row.coins.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_FLOAT_EQ(row.coins[i].y, start + heights[i]) << "coin " << i;
            EXPECT_FLOAT_EQ(row.coins[i].z, 1.6f * float(i));
        }
    }
    // Started on a roof, the arc peaks 3 above it.
    EXPECT_FLOAT_EQ(CoinRowShape(8, S::up, {0, 3.6f, 0}).coins[3].y, 6.6f);
}

TEST(CoinRows, AnOddArcRisesOneCoinLessThanItFalls) {
    // The rise stops at the middle coin; every coin after it steps down first.
    const CoinRow five = CoinRowShape(5, S::up, {0, 0, 0});
    // Coins 0 and 1 rise, coin 2 repeats their top height of 1, and the last two step down to -1.
    // An odd arc therefore ends one below its start, unlike the arc of eight, which returns to it.
    const float heights[] = {0, 1, 1, 0, -1};
    ASSERT_EQ(five.coins.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(five.coins[i].y, heights[i]);
    EXPECT_TRUE(CoinRowShape(0, S::up, {}).coins.empty());
}

// S(7) casts a number that is no known style. The result has to be empty rather than a row in some
// default style.
TEST(CoinRows, AnUnknownStyleLaysNothing) { EXPECT_TRUE(CoinRowShape(8, S(7), {}).coins.empty()); }

TEST(CoinRows, ThePoolCursorSkipsTheTwoMarkers) {
    struct Case {
        // The stored next cursor may be 298, one past the last coin slot. It is brought back to 0
        // when the next slot is taken, so callers can pass on nextCursor unchecked.
        int cursor, index, next;
    } cases[] = {{0, 0, 1}, {296, 296, 297}, {297, 297, 298}, {298, 0, 1}, {299, 0, 1}, {300, 0, 1}};
    for (const Case& c : cases) {
        const PoolPick pick = TakePoolSlot(c.cursor);
        EXPECT_EQ(pick.index, c.index) << "cursor " << c.cursor;
        EXPECT_EQ(pick.nextCursor, c.next) << "cursor " << c.cursor;
    }
    // A thousand picks go round the 298 usable slots more than three times, feeding each result
    // back in as the track would.
    int cursor = 0;
    for (int i = 0; i < 1000; ++i) {
        const PoolPick pick = TakePoolSlot(cursor);
        ASSERT_LT(pick.index, kShortTrailMarker);
        cursor = pick.nextCursor;
    }
}

TEST(CoinRows, DropsGiveEachPowerUpOneTimeInSixteen) {
    // The fixed seed makes the counts repeat from run to run, so the tolerance can't fail by
    // chance on one machine and pass on another.
    Random random(2024);
    constexpr int kDraws = 64000;
    std::map<int, int> kinds;
    int nothing = 0;
    for (int i = 0; i < kDraws; ++i) {
        if (auto kind = DropForDraw(random.Range(0, kDropDraws))) ++kinds[int(*kind)];
        else ++nothing;
    }
    // A kind enters the map when it is first drawn, so a size of eight also proves that no kind is
    // unreachable. Each should come up about 4,000 times in 64,000 draws.
    ASSERT_EQ(kinds.size(), 8u);
    // Binomial spread at these sizes is about 0.3%; 1.5% leaves no room for a wrong table.
    for (auto [kind, n] : kinds) EXPECT_NEAR(double(n) / kDraws, 1.0 / 16, 0.015) << "kind " << kind;
    EXPECT_NEAR(double(nothing) / kDraws, 0.5, 0.015);
}

// The frequency test would still pass with two kinds swapped; this one fixes which draw gives
// which kind. Draws 8 to 15 give nothing, which is the other half of the sixteen.
TEST(CoinRows, DropTableOrder) {
    using K = PowerUpKind;
    const K order[] = {K::DoubleCoins, K::Sneakers, K::Magnet, K::Jetpack, K::LongJetpack, K::Key, K::MysteryBox, K::Hoverboard};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(DropForDraw(r), order[r]);
    for (int r = 8; r < 16; ++r) EXPECT_FALSE(DropForDraw(r));
}

TEST(CoinRows, DropPlaces) {
    using D = createitemposition;
    // The 9 shows where y is inherited: the three plain jump places keep the previous height,
    // while the jumpup places use a fixed 6.7 and ignore it.
    const Vec3 previous{9, 9, 9};
    struct Case {
        D place;
        float x, y;
    } cases[] = {{D::lef, -2.5f, 0.7f},       {D::righ, 2.5f, 0.7f},          {D::betten, 0, 0.7f},
                 {D::lefup, -2.5f, 4.0f},     {D::righup, 2.5f, 4.0f},        {D::bettenup, 0, 4.0f},
                 {D::jumpleft, -2.5f, 9},     {D::jupmrifht, 2.5f, 9},        {D::jumpbetten, 0, 9},
                 {D::jumpupleft, -2.5f, 6.7f}, {D::jumpupright, 2.5f, 6.7f}, {D::jumpupbetten, 0, 6.7f}};
    for (const Case& c : cases) EXPECT_EQ(DropPlace(c.place, 30, previous), (Vec3{c.x, c.y, 30})) << int(c.place);
}

TEST(CoinRows, TrailPrizes) {
    using K = PowerUpKind;
    EXPECT_EQ(ShortTrailPrizes(0).middle, K::Magnet);
    EXPECT_EQ(ShortTrailPrizes(0).left, K::LongJetpack);
    EXPECT_EQ(ShortTrailPrizes(1).right, K::Hoverboard);
    EXPECT_EQ(ShortTrailPrizes(3).right, K::Key);
    EXPECT_EQ(LongTrailPrizes(0).left, K::DoubleCoins);
    EXPECT_EQ(LongTrailPrizes(1).middle, K::MysteryBox);
    EXPECT_EQ(LongTrailPrizes(2).middle, K::DoubleCoins);
    EXPECT_EQ(LongTrailPrizes(3).left, K::MysteryBox);
}

TEST(CoinRows, TheLongTrailGrowsWithTheUpgradeLevel) {
    // Each upgrade level adds 45 to a base of 150, so level 6 gives 150 + 6 * 45 = 420.
    const std::array<int, 7> lengths = {150, 195, 240, 285, 330, 375, 420};
    for (int level = 0; level < int(lengths.size()); ++level) EXPECT_EQ(LongTrailLength(level), lengths[level]);
}

TEST(CoinRows, LaneChangesOfTheLongTrailBendItsLastCoins) {
    // back counts coins from the end of the trail, and zBehind is twice that. For -2.5 to 2.5 the
    // coins at back 1, 2 and 3 sit at 1.25, 0 and -1.25: read backwards, they lead from the new
    // lane to the old one in steps of 1.25. Equal lanes need no bend.
    struct Case {
        float from, to;
        std::vector<TrailBend> bends;
    } cases[] = {
        {-2.5f, 0, {{1, -1.25f, 2}}},
        {-2.5f, 2.5f, {{1, 1.25f, 2}, {2, 0, 4}, {3, -1.25f, 6}}},
        {0, -2.5f, {{1, -1.25f, 2}}},
        {0, 2.5f, {{1, 1.25f, 2}}},
        {2.5f, 0, {{1, 1.25f, 2}}},
        {2.5f, -2.5f, {{1, -1.25f, 2}, {2, 0, 4}, {3, 1.25f, 6}}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        const auto bends = BendsForLaneChange(c.from, c.to);
        ASSERT_EQ(bends.size(), c.bends.size()) << c.from << " -> " << c.to;
        for (size_t i = 0; i < bends.size(); ++i) {
            EXPECT_EQ(bends[i].back, c.bends[i].back);
            EXPECT_FLOAT_EQ(bends[i].x, c.bends[i].x) << c.from << " -> " << c.to << " #" << i;
            EXPECT_FLOAT_EQ(bends[i].zBehind, c.bends[i].zBehind);
        }
    }
    EXPECT_FLOAT_EQ(LongTrailLaneX(0), -2.5f);
    EXPECT_FLOAT_EQ(LongTrailLaneX(1), 0);
    EXPECT_FLOAT_EQ(LongTrailLaneX(2), 2.5f);
}

TEST(CoinRows, TheMagnetReachesSevenAheadAndLessThanNineAway) {
    // Two limits apply together: at most 7 ahead along z, and less than 9 in a straight line. The
    // last case has offsets 2.5, 7.2 and 6, whose length is 9.7, so it fails the second limit
    // though it meets the first.
    const Vec3 runner{0, 0.8f, 100};
    struct Case {
        Vec3 coin;
        bool pulled;
    } cases[] = {
        {{0, 0.8f, 107}, true},      // exactly 7 ahead
        {{0, 0.8f, 107.01f}, false},  // just over
        {{0, 0.8f, 91}, false},       // exactly 9 behind
        {{0, 0.8f, 91.01f}, true},
        {{2.5f, 0.8f, 106}, true},
        {{0, 9.8f, 100}, false},  // 9 above
        {{2.5f, 8.0f, 106}, false},  // within 7 ahead but 9.7 away
    };
    for (const Case& c : cases)
        EXPECT_EQ(MagnetPulls(c.coin, runner), c.pulled) << c.coin.x << "," << c.coin.y << "," << c.coin.z;
}

// During a long flight each call multiplies the speed by 1.3: 10, 13, 16.9. Outside one, the speed
// drops straight back to 10, whatever it had reached.
TEST(CoinRows, PullSpeedGrowsOnlyDuringALongFlight) {
    EXPECT_FLOAT_EQ(NextPullSpeed(10, true), 13);
    EXPECT_FLOAT_EQ(NextPullSpeed(13, true), 16.9f);
    EXPECT_FLOAT_EQ(NextPullSpeed(16.9f, false), 10);
    EXPECT_FLOAT_EQ(NextPullSpeed(10, false), 10);
}

TEST(CoinRows, AnIconArrivesWhenBothRoundedCoordinatesMatch) {
    struct Case {
        Vec3 icon, target;
        bool arrived;
    } cases[] = {
        {{100.4f, 50.2f, 0}, {100, 50, 0}, true},
        {{100.4f, 50.6f, 0}, {100, 50, 0}, false},  // x matches, y does not
        {{2.5f, 7, 0}, {2, 7, 0}, true},            // 2.5 rounds to the even 2
        {{3.5f, 7, 0}, {3, 7, 0}, false},           // 3.5 rounds to the even 4
        {{-0.5f, 0, 0}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IconArrived(c.icon, c.target), c.arrived) << c.icon.x << "," << c.icon.y;
}

}  // namespace
}  // namespace sb
