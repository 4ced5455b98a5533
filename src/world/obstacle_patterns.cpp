/*
 * Holds the obstacle layouts as constant tables and turns their entries into a template and a
 * position. PatternRows supplies the names and lanes that PlaceObstacle resolves, and
 * NextInBuildChain walks the order in which patterns are built. The tables are made on first use
 * and do not change afterwards. Whatever varies during building, such as the train counter or the
 * previous position, is held by the caller and passed in.
 */
#include "world/obstacle_patterns.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "track/track_measures.h"

namespace sb {

namespace {

// These names tie the pattern table to PlaceObstacle, which compares them as text. A new kind
// needs a branch there too, or its entries come back empty.
constexpr const char* kTrain = "makeemtyshipdie";
constexpr const char* kMoving = "makeemtyshipdiemuving";
constexpr const char* kRamp = "makeemtyship";
constexpr const char* kLow = "makeembars_smore";
constexpr const char* kMid = "makeembars_big";
constexpr const char* kHigh = "makeembars_biger";
constexpr const char* kBridge = "makeembridge";
constexpr const char* kBridgeLeft = "makeembridgeleft";
constexpr const char* kBridgeRight = "makeembridgerigh";
constexpr const char* kPoles = "powerpoles";

// One-letter lanes keep each table row short enough to read as a picture of the track.
constexpr stylecreate L = stylecreate::left;
constexpr stylecreate M = stylecreate::betten;
constexpr stylecreate R = stylecreate::righ;

using track::kLaneX;
// Poles stand between two lanes; one asked for the middle stands right of it.
constexpr float kPoleX[3] = {-track::kLaneWidth / 2, track::kLaneWidth / 2, track::kLaneWidth / 2};

constexpr float kTrainY = track::kTrainPlacedY;
constexpr float kRampY = track::kRampPlacedY;
constexpr float kLowY = track::kLowBarrierY;
constexpr float kMidY = track::kMidBarrierY;
constexpr float kHighY = track::kHighBarrierY;
constexpr float kPolesY = track::kPolesPlacedY;
constexpr float kBridgeMiddleY = track::kBridgePlacedY;
constexpr float kBridgeSideY = track::kSideBridgePlacedY;

using Rows = std::vector<PatternRow>;

// The map is built on the first call and lives until the program ends, so references into it stay
// valid. Every pattern lists nine rows, and an empty pair of braces holds the place of a bare one:
// in pattern 1 row 5 is empty, so row 6 still lies five spacings, 40 units, from row 1. Dropping
// an empty row would shift all the rows after it. There is no pattern 16.
const std::map<int, Rows>& Patterns() {
    static const std::map<int, Rows> patterns = {
        {1, {{{kTrain, L}},
             {{kTrain, L}, {kTrain, M}, {kMid, R}},
             {{kTrain, L}},
             {{kMid, L}, {kLow, R}, {kMid, M}},
             {},
             {{kMid, L}, {kTrain, M}, {kRamp, R}},
             {{kTrain, M}, {kTrain, R}},
             {{kTrain, M}, {kTrain, R}},
             {}}},
        {2, {{{kTrain, L}},
             {{kTrain, L}},
             {{kTrain, L}, {kMid, M}},
             {},
             {{kTrain, R}, {kMid, M}},
             {{kTrain, R}},
             {{kMoving, M}, {kMoving, M}, {kTrain, R}},
             {{kTrain, R}},
             {{kMoving, M}, {kMoving, M}, {kTrain, R}}}},
        {3, {{{kMid, L}, {kMid, R}, {kTrain, M}},
             {{kTrain, M}},
             {{kTrain, M}, {kHigh, R}, {kRamp, L}},
             {{kTrain, M}, {kTrain, L}},
             {{kTrain, L}},
             {{kTrain, L}, {kRamp, M}},
             {{kTrain, R}, {kTrain, M}},
             {{kTrain, R}, {kTrain, M}},
             {}}},
        {4, {{{kTrain, L}, {kRamp, M}},
             {{kTrain, R}, {kTrain, M}, {kTrain, L}},
             {{kTrain, L}, {kTrain, M}, {kTrain, R}},
             {},
             {{kTrain, M}, {kTrain, R}},
             {{kRamp, M}},
             {{kTrain, L}, {kTrain, M}, {kTrain, R}},
             {{kTrain, L}, {kTrain, M}, {kTrain, R}},
             {}}},
        {5, {{{kMid, L}},
             {{kHigh, R}},
             {},
             {{kMid, L}, {kMid, M}, {kMid, R}},
             {{kTrain, M}, {kHigh, L}, {kLow, R}},
             {},
             {},
             {{kTrain, M}, {kHigh, L}, {kLow, R}},
             {}}},
        {6, {{{kTrain, M}, {kRamp, L}, {kRamp, R}},
             {{kTrain, M}, {kTrain, L}, {kTrain, R}},
             {{kTrain, M}, {kRamp, L}, {kRamp, R}},
             {{kTrain, M}, {kTrain, L}, {kTrain, R}},
             {},
             {{kTrain, M}, {kRamp, L}, {kRamp, R}},
             {{kTrain, M}, {kTrain, L}, {kTrain, R}},
             {{kTrain, M}, {kTrain, L}, {kTrain, R}},
             {}}},
        {7, {{{kLow, M}},
             {{kBridge, M}},
             {},
             {{kPoles, L}, {kPoles, R}},
             {},
             {},
             {},
             {{kMoving, L}},
             {{kMoving, M}}}},
        {8, {{{kLow, M}},
             {{kPoles, L}, {kPoles, R}},
             {},
             {},
             {},
             {},
             {{kBridgeRight, M}},
             {},
             {}}},
        {9, {{{kLow, M}, {kPoles, R}},
             {{kTrain, L}, {kTrain, R}},
             {{kHigh, M}},
             {},
             {{kTrain, R}},
             {},
             {{kBridgeLeft, M}},
             {},
             {}}},
        {10, {{{kLow, M}, {kTrain, M}, {kTrain, R}, {kLow, L}},
              {},
              {{kTrain, L}, {kTrain, R}, {kHigh, M}},
              {},
              {{kPoles, L}, {kPoles, R}},
              {},
              {{kLow, M}},
              {{kBridge, M}},
              {}}},
        {11, {{{kLow, M}, {kLow, R}, {kLow, L}},
              {{kMid, M}, {kMid, L}},
              {{kHigh, R}, {kHigh, L}},
              {{kHigh, R}, {kHigh, L}},
              {{kMid, M}, {kHigh, L}},
              {{kTrain, M}, {kTrain, L}},
              {{kLow, R}},
              {{kTrain, R}, {kHigh, M}},
              {}}},
        {12, {{{kTrain, R}, {kTrain, L}, {kLow, M}},
              {},
              {{kTrain, M}, {kPoles, L}},
              {{kPoles, R}},
              {{kTrain, R}, {kLow, M}, {kHigh, L}},
              {{kTrain, R}, {kHigh, L}},
              {{kTrain, R}, {kTrain, L}},
              {{kPoles, M}},
              {}}},
        {13, {{{kTrain, L}, {kLow, M}, {kHigh, R}},
              {{kTrain, R}},
              {{kTrain, M}, {kRamp, L}},
              {{kTrain, L}, {kTrain, R}},
              {{kTrain, M}},
              {{kTrain, M}},
              {{kTrain, M}, {kTrain, L}, {kTrain, R}},
              {{kTrain, L}, {kTrain, R}},
              {}}},
        {14, {{{kRamp, L}, {kRamp, R}},
              {{kTrain, L}, {kTrain, R}},
              {},
              {{kTrain, L}, {kTrain, R}},
              {{kMoving, M}},
              {{kMoving, M}, {kMid, L}, {kHigh, R}},
              {{kPoles, L}, {kHigh, M}, {kPoles, R}},
              {{kTrain, R}},
              {}}},
        {15, {{{kTrain, R}},
              {{kTrain, M}, {kHigh, L}},
              {{kTrain, R}},
              {{kTrain, L}},
              {{kTrain, M}},
              {{kTrain, L}},
              {{kTrain, R}},
              {{kTrain, M}},
              {}}},
        {17, {{{kRamp, R}},
              {{kTrain, R}, {kTrain, L}},
              {{kTrain, R}, {kTrain, L}},
              {{kTrain, R}, {kLow, M}, {kTrain, L}},
              {{kTrain, R}, {kTrain, L}},
              {{kTrain, R}, {kTrain, L}},
              {{kTrain, L}},
              {{kTrain, M}},
              {{kTrain, M}}}},
    };
    return patterns;
}

}  // namespace

// The style must be one of the three enumerators, because it indexes the lane table before the
// name is even looked at. The result is empty for an unknown name, so test it before use.
std::optional<ObstaclePlacement> PlaceObstacle(std::string_view name, stylecreate style, Vec2 previous) {
    const int lane = int(style);
    const float x = kLaneX[lane];
    if (name == kTrain) return ObstaclePlacement{ObstacleTemplate::StationaryTrain, x, kTrainY};
    // The height comes from the obstacle placed just before, so the order within a row matters. In
    // pattern 14, row 6 lists the moving train first; listed after the mid barrier it would take
    // the barrier's height.
    if (name == kMoving) return ObstaclePlacement{ObstacleTemplate::MovingTrain, x, previous.y};
    if (name == kRamp) return ObstaclePlacement{ObstacleTemplate::RampCar, x, kRampY};
    if (name == kLow) return ObstaclePlacement{ObstacleTemplate::LowBarrier, x, kLowY};
    if (name == kMid) return ObstaclePlacement{ObstacleTemplate::MidBarrier, x, kMidY};
    if (name == kHigh) return ObstaclePlacement{ObstacleTemplate::HighBarrier, x, kHighY};
    // Bridges are placed at x 0 whatever their lane, and the lane decides only the height. It
    // follows the style and not the name: the right-hand bridge in pattern 8 is listed in the
    // middle lane and so gets the middle height.
    const float bridgeY = style == stylecreate::betten ? kBridgeMiddleY : kBridgeSideY;
    if (name == kBridge) return ObstaclePlacement{ObstacleTemplate::Bridge, 0, bridgeY};
    if (name == kBridgeLeft) return ObstaclePlacement{ObstacleTemplate::BridgeLeft, 0, bridgeY};
    if (name == kBridgeRight) return ObstaclePlacement{ObstacleTemplate::BridgeRight, 0, bridgeY};
    // Poles use their own x table, so the middle and right lanes give the same place, half a lane
    // width right of centre.
    if (name == kPoles) return ObstaclePlacement{ObstacleTemplate::PowerPoles, kPoleX[lane], kPolesY};
    return std::nullopt;
}

// The caller must store the returned counter and pass it in for the next train. Starting from 0,
// the first train gives counter 1 and template 1; a counter of 10 gives 11 and template 2.
TrainTemplatePick PickTrainTemplate(int counter) {
    ++counter;
    const int templ = counter <= 10 ? 1 : 2;
    // The reset comes after the template is picked, so the twentieth train (19 passed in) still
    // takes template 2 and hands back 0.
    if (counter >= 20) counter = 0;
    return {counter, templ};
}

// Both outcomes refer to static storage, so the reference can be kept. Number 16 yields nine empty
// rows, which lets a caller go through rows 0 to 8 without checking the number first.
const std::vector<PatternRow>& PatternRows(int number) {
    static const Rows kEmpty(kPatternRows);
    auto it = Patterns().find(number);
    return it == Patterns().end() ? kEmpty : it->second;
}

// The order is not numeric: 4, 2, 3, 1 come first, as in PatternForDraw, and 17 directly follows
// 15.
const std::vector<PatternBuildStep>& PatternBuildChain() {
    static const std::vector<PatternBuildStep> chain = {
        {4, 1000}, {2, 0},  {3, 0},  {1, 0},  {5, 500}, {6, 0},  {7, 0},  {8, 0},
        {9, 500},  {10, 0}, {11, 0}, {12, 0}, {13, 0},  {14, 0}, {15, 0}, {17, 0},
    };
    return chain;
}

// Pattern 1 leads to 5 and 15 leads to 17. Both 17, the last, and 16, which is not in the chain,
// give 0; no pattern has that number, so it can stand for the end.
int NextInBuildChain(int pattern) {
    const auto& chain = PatternBuildChain();
    auto it = std::find_if(chain.begin(), chain.end(), [&](const PatternBuildStep& s) { return s.pattern == pattern; });
    // The end test must come first, since stepping past the end iterator is undefined.
    if (it == chain.end() || it + 1 == chain.end()) return 0;
    return (it + 1)->pattern;
}

// "mapemty7" gives 7, while "mapemty", "mapemty07", "mapemty7a" and "mapemty21" all give 0.
int PatternListNumber(std::string_view namemap) {
    constexpr std::string_view prefix = "mapemty";
    // A text shorter than the prefix is rejected here, which matters because the next substr would
    // throw if it began beyond the end.
    if (namemap.substr(0, prefix.size()) != prefix) return 0;
    std::string_view digits = namemap.substr(prefix.size());
    int n = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars reports success when it stops at a non-digit, so only the end comparison catches
    // trailing text. A number too large for an int sets the error code.
    if (err != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '0') return 0;
    // A minus sign gets through the parse, so "mapemty-3" is turned away by the lower bound.
    return n >= 1 && n <= kPatternListCount ? n : 0;
}

}  // namespace sb
