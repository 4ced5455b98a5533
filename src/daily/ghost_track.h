#pragma once
// A run as its ghost replays it: where the runner was every tenth of a second, with the
// distance run so far, written as short text for the store.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace sb {

inline constexpr float kGhostSampleSeconds = 0.1f;

struct GhostSample {
    float x = 0, y = 0;
    float distance = 0;  // run since the start, revives included
    bool operator==(const GhostSample&) const = default;
};

// Tenths of a unit, the distance as the step from the sample before: "x,y,step;" a sample.
std::string EncodeGhost(const std::vector<GhostSample>& samples);
// Empty for text that is not a ghost (a damaged or foreign value).
std::vector<GhostSample> DecodeGhost(std::string_view text);
// Where the ghost is `seconds` into its run, between the two samples around it; the last
// sample once the run is over.
GhostSample GhostAt(const std::vector<GhostSample>& samples, float seconds);
// A run's ghost lasts this long.
float GhostSeconds(const std::vector<GhostSample>& samples);

}  // namespace sb
