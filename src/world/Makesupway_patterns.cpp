// Building the obstacle patterns once, far behind the start of the track.
#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "world/Makesupway.h"

namespace sb {

namespace {
// The pattern lists 1 to 17 go to Addallitem once the build chain has ended.
constexpr int kLastListAppended = 17;
}

// Places one obstacle at the shared cursor locationemty. PlaceObstacle works from the cursor's
// current x and y, and its result is written back, so the order of obstacles within a row can
// matter. Without a placement, the cursor and the lists stay as they were.
void Makesupway::createemty(std::string_view name, stylecreate style, std::string_view namemap) {
    const std::optional<ObstaclePlacement> placement = PlaceObstacle(name, style, {locationemty.x, locationemty.y});
    if (!placement) return;
    Ref<GameObject> templ;
    switch (placement->templ) {
        case ObstacleTemplate::StationaryTrain: {
            const TrainTemplatePick pick = PickTrainTemplate(cchangeship);
            // The counter lives on between calls, so the choice between the two stationary trains
            // carries on across rows and patterns.
            cchangeship = pick.counter;
            makeemtyshipdie = pick.templ == 1 ? makeemtyshipdie1 : makeemtyshipdie2;
            templ = makeemtyshipdie;
            break;
        }
        case ObstacleTemplate::MovingTrain: templ = makeemtyshipdiemuving; break;
        case ObstacleTemplate::RampCar: templ = makeemtyship; break;
        case ObstacleTemplate::LowBarrier: templ = makeembars_smore; break;
        case ObstacleTemplate::MidBarrier: templ = makeembars_big; break;
        case ObstacleTemplate::HighBarrier: templ = makeembars_biger; break;
        case ObstacleTemplate::Bridge: templ = makeembridge; break;
        case ObstacleTemplate::BridgeLeft: templ = makeembridgeleft; break;
        case ObstacleTemplate::BridgeRight: templ = makeembridgerigh; break;
        case ObstacleTemplate::PowerPoles: templ = powerpoles; break;
    }
    locationemty.x = placement->x;
    locationemty.y = placement->y;
    GameObject& obstacle = engine().scene().Instantiate(*templ, locationemty, transform().rotation());
    // A list name that names no list keeps the obstacle nowhere.
    if (const int list = PatternListNumber(namemap)) mapemty[size_t(list)].push_back(&obstacle);
}

// Builds one pattern, one row per frame, and then starts the next in the chain. Because a pattern
// starts its successor only when its own rows are done, the chain never has two builders writing
// locationemty.
Routine Makesupway::emty(int pattern, float tranformz) {
    if (pattern == 2) co_await NextFrame();
    const std::vector<PatternRow>& rows = PatternRows(pattern);
    const std::string list = "mapemty" + std::to_string(pattern);
    for (int row = 1; row <= kPatternRows; ++row) {
        // Row 1 lies one spacing ahead of tranformz, not on it, although it is read from index 0
        // of the rows.
        locationemty.z = tranformz + kPatternRowSpacing * float(row);
        co_await NextFrame();
        for (const PatternObstacle& o : rows[size_t(row - 1)]) createemty(o.name, o.style, list);
    }
    if (const int next = NextInBuildChain(pattern)) {
        const auto& chain = PatternBuildChain();
        const auto step = std::find_if(chain.begin(), chain.end(), [&](const PatternBuildStep& s) { return s.pattern == next; });
        // The step is used without a check for the end, so each pattern that NextInBuildChain
        // returns must be listed in PatternBuildChain. A behindCursor of zero or less selects dx
        // as the distance.
        const float behind = step->behindCursor > 0 ? step->behindCursor : dx;
        StartRoutine(emty(next, location.z - behind));
        co_return;
    }
    // Reached only by the last pattern, as the others return above, so the lists are handed over
    // once and complete.
    for (int n = 1; n <= kLastListAppended; ++n) Addallitem(mapemty[size_t(n)]);
}

}  // namespace sb
