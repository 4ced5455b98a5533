#include "economy/gauge_rules.h"

#include <algorithm>
#include <cmath>

namespace sb {

float GaugeAfterCoin(float gauge) { return std::clamp(gauge + kGaugePerCoin, 0.0f, 1.0f); }

std::string FillingPercent(float gauge) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return std::to_string(int(std::nearbyint(gauge * 100))) + "%";
}

std::string DrainingPercent(float gauge) { return std::to_string(int(std::trunc(gauge * 100))) + "%"; }

Zoom ZoomFor(float fieldOfView) {
    // Exact comparison: a view at 80, between the two ends, gives None.
    if (fieldOfView == kNarrowView) return Zoom::Widen;
    if (fieldOfView == kWideView) return Zoom::Narrow;
    return Zoom::None;
}

}  // namespace sb
