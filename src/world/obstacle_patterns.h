#pragma once
// The sixteen hand-made obstacle patterns: nine rows 8 apart, each row a list of obstacles by
// kind name and lane, and the order in which their builders start one another.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace sb {

// Lane of an obstacle: left, middle, right.
enum class stylecreate { left = 0, betten = 1, righ = 2 };

constexpr int kPatternRows = 9;
constexpr float kPatternRowSpacing = 8;
constexpr int kPatternListCount = 20;  // lists "mapemty1" ... "mapemty20"

// Which template an obstacle kind name is copied from.
enum class ObstacleTemplate {
    StationaryTrain,  // alternates between the two stationary-train templates
    MovingTrain,
    RampCar,
    LowBarrier,
    MidBarrier,
    HighBarrier,
    Bridge,
    BridgeLeft,
    BridgeRight,
    PowerPoles,
};

struct ObstaclePlacement {
    ObstacleTemplate templ;
    float x, y;
};

// Where obstacle `name` goes in lane `style`; `previous` holds the x and y of the obstacle built
// before it (a moving train keeps the previous height). Empty for an unknown name.
std::optional<ObstaclePlacement> PlaceObstacle(std::string_view name, stylecreate style, Vec2 previous);

// Stationary trains alternate templates in runs of ten: trains 1-10 take the first, 11-20 the
// second, and the counter starts over after 20.
struct TrainTemplatePick {
    int counter;  // the counter after this train
    int templ;    // 1 or 2
};
TrainTemplatePick PickTrainTemplate(int counter);

struct PatternObstacle {
    const char* name;  // "makeemtyshipdie", "makeemtyship", "makeembars_smore" ...
    stylecreate style;
};
using PatternRow = std::vector<PatternObstacle>;

// Rows 1-9 of pattern `number` (1-15 and 17); any other number has nine empty rows.
const std::vector<PatternRow>& PatternRows(int number);

// The builders run one after another; each is built this far behind the chunk cursor at the
// moment it starts (zero: the generator's own `dx`).
struct PatternBuildStep {
    int pattern;
    float behindCursor;
};
const std::vector<PatternBuildStep>& PatternBuildChain();
// The builder that follows `pattern` in the chain, or 0 after the last one.
int NextInBuildChain(int pattern);

// Parses "mapemtyN" to N in 1..20; 0 for any other text.
int PatternListNumber(std::string_view namemap);

}  // namespace sb
