/*
 * Pins down obstacle placement and the pattern tables by calling plain functions, with no engine
 * or scene. A name, a lane and the previous obstacle's position give a template and a position,
 * while a pattern is a list of rows whose entries carry such a name and lane. The build chain adds
 * the order of the patterns and a distance for each. The one running value, the train counter, is
 * kept by the caller, which passes it in and takes the new one back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "world/obstacle_patterns.h"

namespace sb {
namespace {

// The order matters: index 0, 1 and 2 here pick the left, middle and right entries of x and y in
// the cases below.
constexpr stylecreate kLanes[] = {stylecreate::left, stylecreate::betten, stylecreate::righ};

TEST(ObstaclePatterns, EachKindHasItsHeightAndLaneX) {
    struct Case {
        const char* name;
        ObstacleTemplate templ;
        float x[3];
        float y[3];
    } cases[] = {
        {"makeemtyshipdie", ObstacleTemplate::StationaryTrain, {-2.5f, 0, 2.5f}, {1.6f, 1.6f, 1.6f}},
        {"makeemtyship", ObstacleTemplate::RampCar, {-2.5f, 0, 2.5f}, {0.6f, 0.6f, 0.6f}},
        {"makeembars_smore", ObstacleTemplate::LowBarrier, {-2.5f, 0, 2.5f}, {0.5f, 0.5f, 0.5f}},
        {"makeembars_big", ObstacleTemplate::MidBarrier, {-2.5f, 0, 2.5f}, {1.4f, 1.4f, 1.4f}},
        {"makeembars_biger", ObstacleTemplate::HighBarrier, {-2.5f, 0, 2.5f}, {2.0f, 2.0f, 2.0f}},
        {"makeembridge", ObstacleTemplate::Bridge, {0, 0, 0}, {6.0f, 2.4f, 6.0f}},
        {"makeembridgeleft", ObstacleTemplate::BridgeLeft, {0, 0, 0}, {6.0f, 2.4f, 6.0f}},
        {"makeembridgerigh", ObstacleTemplate::BridgeRight, {0, 0, 0}, {6.0f, 2.4f, 6.0f}},
        {"powerpoles", ObstacleTemplate::PowerPoles, {-1.25f, 1.25f, 1.25f}, {2.0f, 2.0f, 2.0f}},
    };
    for (const Case& c : cases)
        for (int lane = 0; lane < 3; ++lane) {
            // No case expects 9 for x or y, so an obstacle that wrongly took over the previous
            // position would fail.
            auto p = PlaceObstacle(c.name, kLanes[lane], {9, 9});
            ASSERT_TRUE(p) << c.name;
            EXPECT_EQ(p->templ, c.templ) << c.name;
            EXPECT_FLOAT_EQ(p->x, c.x[lane]) << c.name << " lane " << lane;
            EXPECT_FLOAT_EQ(p->y, c.y[lane]) << c.name << " lane " << lane;
        }
}

TEST(ObstaclePatterns, AMovingTrainKeepsTheHeightOfTheObstacleBeforeIt) {
    for (float previous : {1.6f, 2.0f, 0.5f}) {
        // Only y comes from the previous position; the right lane gives x 2.5 although the
        // previous x is -1.25.
        auto p = PlaceObstacle("makeemtyshipdiemuving", stylecreate::righ, {-1.25f, previous});
        ASSERT_TRUE(p);
        EXPECT_EQ(p->templ, ObstacleTemplate::MovingTrain);
        EXPECT_FLOAT_EQ(p->x, 2.5f);
        EXPECT_FLOAT_EQ(p->y, previous);
    }
}

TEST(ObstaclePatterns, AnUnknownNameBuildsNothing) {
    // One character after a known name is enough to get no result, so names must match whole, not
    // by prefix.
    EXPECT_FALSE(PlaceObstacle("makeemtyshipdie2", stylecreate::left, {}));
    EXPECT_FALSE(PlaceObstacle("", stylecreate::betten, {}));
}

TEST(ObstaclePatterns, StationaryTrainsAlternateTemplatesInRunsOfTen) {
    int counter = 0;
    // 45 trains cover two full cycles of 20 and part of a third, so both the switch and the wrap
    // are seen more than once.
    for (int train = 1; train <= 45; ++train) {
        const TrainTemplatePick pick = PickTrainTemplate(counter);
        counter = pick.counter;
        // Trains 1 to 10 give 0 and template 1, trains 11 to 20 give 1 and template 2, and train
        // 21 gives 2, which is even, so template 1 again.
        const int expected = ((train - 1) / 10) % 2 == 0 ? 1 : 2;
        EXPECT_EQ(pick.templ, expected) << "train " << train;
        EXPECT_EQ(counter, train % 20) << "train " << train;
    }
}

TEST(ObstaclePatterns, PatternsHoldTwoHundredAndFiveObstacles) {
    // Pattern 16 holds no obstacles but still has its full set of rows; it is also absent from the
    // build chain.
    const std::map<int, int> counts = {{1, 15},  {2, 14},  {3, 16},  {4, 17},  {5, 11},  {6, 21},
                                       {7, 6},   {8, 4},   {9, 7},   {10, 11}, {11, 16}, {12, 14},
                                       {13, 15}, {14, 14}, {15, 9},  {16, 0},  {17, 15}};
    int total = 0;
    for (auto [pattern, expected] : counts) {
        const auto& rows = PatternRows(pattern);
        ASSERT_EQ(rows.size(), size_t(kPatternRows)) << "pattern " << pattern;
        int n = 0;
        for (const PatternRow& row : rows) n += int(row.size());
        EXPECT_EQ(n, expected) << "pattern " << pattern;
        total += n;
    }
    // Guards the table above as well: changing one count to suit changed data still breaks this
    // sum.
    EXPECT_EQ(total, 205);
}

TEST(ObstaclePatterns, EveryPatternStartsInItsFirstRow) {
    // The generator places a pattern by its first object, which must be in row 1.
    for (const PatternBuildStep& step : PatternBuildChain())
        EXPECT_FALSE(PatternRows(step.pattern).front().empty()) << "pattern " << step.pattern;
}

TEST(ObstaclePatterns, TheFourthPatternIsLaidOutAsDesigned) {
    // Order inside a row counts, since whole vectors are compared: the second row runs right to
    // left, the third left to right.
    const std::vector<std::vector<std::string>> expected = {
        {"makeemtyshipdie L", "makeemtyship M"},
        {"makeemtyshipdie R", "makeemtyshipdie M", "makeemtyshipdie L"},
        {"makeemtyshipdie L", "makeemtyshipdie M", "makeemtyshipdie R"},
        {},
        {"makeemtyshipdie M", "makeemtyshipdie R"},
        {"makeemtyship M"},
        {"makeemtyshipdie L", "makeemtyshipdie M", "makeemtyshipdie R"},
        {"makeemtyshipdie L", "makeemtyshipdie M", "makeemtyshipdie R"},
        {},
    };
    const char lane[] = {'L', 'M', 'R'};
    const auto& rows = PatternRows(4);
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> got;
        // The style's numeric value indexes the letters, so the enumerators must stay 0, 1, 2 for
        // left, middle, right.
        for (const PatternObstacle& o : rows[r]) got.push_back(std::string(o.name) + " " + lane[int(o.style)]);
        EXPECT_EQ(got, expected[r]) << "row " << r + 1;
    }
}

TEST(ObstaclePatterns, BuildersRunInTheirChainWithTheirDistances) {
    const int order[] = {4, 2, 3, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
    const auto& chain = PatternBuildChain();
    // Stops here on a wrong length, because the loop indexes order by the chain's positions.
    ASSERT_EQ(chain.size(), std::size(order));
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i].pattern, order[i]);
        const float behind = order[i] == 4 ? 1000 : (order[i] == 5 || order[i] == 9) ? 500 : 0;
        EXPECT_FLOAT_EQ(chain[i].behindCursor, behind) << "pattern " << order[i];
        // The argument is a pattern number, not a position: 4 gives 2, 1 gives 5, and 17, the
        // last, gives 0.
        EXPECT_EQ(NextInBuildChain(order[i]), i + 1 < std::size(order) ? order[i + 1] : 0);
    }
}

TEST(ObstaclePatterns, ListNamesNameTwentyLists) {
    struct Case {
        const char* text;
        // Zero means the text names no list: 21 is past the range, and a leading zero, missing
        // digits or a trailing letter are refused too.
        int number;
    } cases[] = {{"mapemty1", 1}, {"mapemty17", 17}, {"mapemty20", 20}, {"mapemty21", 0},
                 {"mapemty0", 0}, {"mapemty", 0},    {"mapemty04", 0},  {"map4", 0}, {"mapemty3x", 0}};
    for (const Case& c : cases) EXPECT_EQ(PatternListNumber(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace sb
