#pragma once
// What lies ahead of the runner: the obstacle patterns laid on the track, nearest first.
#include <vector>

namespace sb {

class Makesupway;

// Numbers of the patterns with an obstacle out on the track beyond `runnerZ`, by their start.
std::vector<int> PatternsAhead(const Makesupway& track, float runnerZ);

}  // namespace sb
