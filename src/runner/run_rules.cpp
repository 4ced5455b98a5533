#include "runner/run_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sb {

namespace {

// Points a unit of distance is worth at a time scale: 3 * (timeScale + 0.3)^3.
float PointsPerUnit(float timeScale) {
    const float k = timeScale + 0.3f;
    return 3.0f * (k * k * k);
}

}  // namespace

int RunScore(float z, float startZ, float timeScale) {
    const float score = (z - startZ) * PointsPerUnit(timeScale);
    // 2^31 is exact in a float; every float below it fits an int.
    constexpr float kBeyondInt = 2147483648.0f;
    if (std::isnan(score)) return 0;
    if (score >= kBeyondInt) return std::numeric_limits<int>::max();
    if (score <= -kBeyondInt) return std::numeric_limits<int>::min();
    return int(score);
}

float ScoreStartFor(float z, int score, float timeScale) {
    return z - (float(score) + 0.5f) / PointsPerUnit(timeScale);
}

float NearestLane(float x) {
    float best = kLaneLeft;
    // The strict comparison keeps the earlier lane on a tie, so the order of the lanes matters
    // here.
    for (float lane : {kLaneMiddle, kLaneRight})
        if (std::fabs(x - lane) < std::fabs(x - best)) best = lane;
    return best;
}

namespace speed {

float StartRampStep(float s) { return s <= 15 ? s + 1 : s; }
float OnSwipeTowardMinusX(float s) { return s < 10 ? 15 : s; }
float OnPaceStep(float s) { return s + 1.5f; }
float OnLongJetpackStart(float s) { return s + 13; }
float OnLongJetpackCruise(float) { return 30; }
// 22 becomes 10, while 21 stays 21.
float OnLongJetpackEnd(float s) { return s >= 22 ? s - 12 : s; }
// A speed of 12 is first raised to 15 and gives 30; 20 gives 40, which OnBurstEnd halves back to
// 20.
float OnBurstStart(float s) { return std::max(std::max(s, 15.0f) * 2, 30.0f); }
float OnBurstEnd(float s) { return std::max(s / 2, 15.0f); }
float OnPause(float) { return 0; }
float OnResume(bool longFlight) { return longFlight ? 28 : 15; }
float OnNewRun(float) { return 15; }

float Bounded(float s) { return std::isnan(s) ? 0 : std::clamp(s, -kSpeedLimit, kSpeedLimit); }

}  // namespace speed

}  // namespace sb
