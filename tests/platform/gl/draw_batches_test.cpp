// Which items share a draw, and which index runs that draw covers.
#include "platform/gl/draw_batches.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace sb::test {
namespace {

constexpr uint64_t kOpaque = 1, kOther = 2, kGlass = 3;
bool IsGlass(uint64_t key) { return key == kGlass; }

struct BatchSummary {
    uint64_t key;
    std::vector<uint32_t> items;
    std::vector<IndexRun> runs;
    int64_t vertices;
};

struct GatherCase {
    const char* what;
    std::vector<BatchPart> parts;
    std::vector<BatchSummary> expected;
};

class GatherTest : public ::testing::TestWithParam<GatherCase> {};

TEST_P(GatherTest, ItemsThatShowTheSamePiecesShareADraw) {
    const GatherCase& c = GetParam();
    std::vector<BatchPart> parts = c.parts;
    std::vector<Batch> batches = GatherBatches(parts, IsGlass);
    ASSERT_EQ(batches.size(), c.expected.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(batches[i].key, c.expected[i].key);
        EXPECT_EQ(batches[i].items, c.expected[i].items);
        EXPECT_EQ(batches[i].runs, c.expected[i].runs);
        EXPECT_EQ(batches[i].vertices, c.expected[i].vertices);
    }
}

// Parts: batch, item, source, vertices, depth, run.
INSTANTIATE_TEST_SUITE_P(
    Parts, GatherTest,
    ::testing::Values(
        GatherCase{"TwoPiecesOfOneItemAreOneDrawOfBothRuns",
                   {{kOpaque, 0, 0, 24, 10, {0, 36}}, {kOpaque, 0, 4, 8, 12, {72, 12}}},
                   {{kOpaque, {0}, {{0, 36}, {72, 12}}, 32}}},
        GatherCase{"NeighbouringPiecesJoinIntoOneRun",
                   {{kOpaque, 0, 2, 24, 10, {36, 36}}, {kOpaque, 0, 0, 24, 12, {0, 36}}},
                   {{kOpaque, {0}, {{0, 72}}, 48}}},
        GatherCase{"CopiesShowingTheSamePiecesAreOneDrawNearestFirst",
                   {{kOpaque, 7, 0, 24, 30, {0, 30}}, {kOpaque, 3, 0, 24, 5, {6, 30}}},
                   {{kOpaque, {3, 7}, {{0, 36}}, 24}}},
        GatherCase{"ACopyShowingOtherPiecesIsADrawOfItsOwn",
                   {{kOpaque, 0, 0, 24, 20, {0, 36}},
                    {kOpaque, 0, 2, 24, 20, {36, 36}},
                    {kOpaque, 1, 0, 24, 8, {0, 36}}},
                   {{kOpaque, {1}, {{0, 36}}, 24}, {kOpaque, {0}, {{0, 72}}, 48}}},
        GatherCase{"APieceAtItsCoarseLevelIsNotTheSameAsAtItsDetail",
                   {{kOpaque, 0, 0, 24, 9, {0, 36}}, {kOpaque, 1, 1, 6, 40, {300, 6}}},
                   {{kOpaque, {0}, {{0, 36}}, 24}, {kOpaque, {1}, {{300, 6}}, 6}}},
        GatherCase{"DifferentKeysNeverShare",
                   {{kOpaque, 0, 0, 24, 9, {0, 36}}, {kOther, 1, 0, 24, 4, {0, 36}}},
                   {{kOther, {1}, {{0, 36}}, 24}, {kOpaque, {0}, {{0, 36}}, 24}}},
        GatherCase{"TranslucentDrawsComeLastFarthestFirst",
                   {{kGlass, 0, 0, 24, 3, {0, 36}},
                    {kGlass, 1, 0, 24, 50, {0, 36}},
                    {kOpaque, 2, 0, 24, 60, {0, 36}}},
                   {{kOpaque, {2}, {{0, 36}}, 24}, {kGlass, {1, 0}, {{0, 36}}, 24}}},
        GatherCase{"NothingInViewIsNoDraw", {}, {}}),
    CaseName<GatherCase>);

}  // namespace
}  // namespace sb::test
