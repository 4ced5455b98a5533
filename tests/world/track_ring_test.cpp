/*
 * Checks the rules that keep the track going: which pattern a draw stands for, how chunk slots
 * cycle, when a chunk lies behind the runner, and that a draw differs from the last. All are plain
 * functions; only the random draws need a generator, which is passed in.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "world/track_ring.h"

namespace sb {
namespace {

TEST(TrackRing, DrawsMapToPatternsAndTheirCoinLayouts) {
    // The index is the draw: draw 0 gives pattern 4 and draw 3 gives pattern 1, while from draw 4
    // on the pattern is the draw plus one.
    const int expected[] = {4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int r = 0; r < kInRunPatternDraws; ++r) EXPECT_EQ(PatternForDraw(r), expected[r]) << "draw " << r;
}

TEST(TrackRing, OpeningAndRunUsePatternsUpToThirteenAndFifteen) {
    std::set<int> opening, run;
    for (int r = 0; r < kStartPatternDraws; ++r) opening.insert(PatternForDraw(r));
    for (int r = 0; r < kInRunPatternDraws; ++r) run.insert(PatternForDraw(r));
    // The opening draws from a shorter range, so patterns 14 and 15, at draws 13 and 14, can come
    // only during the run.
    EXPECT_EQ(opening, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(run.size(), 15u);
    EXPECT_EQ(*run.rbegin(), 15);
    EXPECT_FALSE(run.count(17));
}

TEST(TrackRing, SlotsCycleThroughEightKinds) {
    const ChunkSlotKind kinds[] = {ChunkSlotKind::FixedAlwaysMoved,     ChunkSlotKind::FixedAlwaysMoved,
                                   ChunkSlotKind::ShortPieces,          ChunkSlotKind::ShortPieces,
                                   ChunkSlotKind::ShortPieces,          ChunkSlotKind::FixedMovedWhenBehind,
                                   ChunkSlotKind::FixedMovedWhenBehind, ChunkSlotKind::FixedMovedWhenBehind};
    for (int slot = 0; slot < kChunkSlots; ++slot) {
        EXPECT_EQ(KindOfSlot(slot), kinds[slot]) << "slot " << slot;
        // The last slot, 7, leads back to slot 0.
        EXPECT_EQ(NextChunkSlot(slot), (slot + 1) % kChunkSlots);
    }
}

TEST(TrackRing, AChunkIsBehindOnlyMoreThanEightyBack) {
    struct Case {
        // The limit itself does not count: 240 - 160 is exactly 80 and not behind, while 260 - 160
        // is 100 and is.
        float chunkZ, runnerZ;
        bool behind;
    } cases[] = {{0, 80, false}, {0, 80.01f, true}, {160, 260, true}, {160, 240, false}, {-2000, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ChunkLiesBehindRunner(c.chunkZ, c.runnerZ), c.behind) << c.chunkZ << " vs " << c.runnerZ;
}

TEST(TrackRing, ADrawNeverRepeatsTheLastAndReachesEveryOther) {
    // A fixed seed makes the 2000 draws the same on every run.
    Random random(99);
    int last = 0;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = DrawOtherThan(random, kInRunPatternDraws, last);
        ASSERT_NE(r, last);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, kInRunPatternDraws);
        seen.insert(r);
        last = r;
    }
    EXPECT_EQ(seen.size(), size_t(kInRunPatternDraws));
}

}  // namespace
}  // namespace sb
