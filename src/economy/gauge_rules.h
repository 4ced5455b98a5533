#pragma once
// The speed boost gauge's arithmetic: the fill per coin, its percentage texts and which way
// the view zooms (the burst's speeds are the runner's rules).
#include <string>

namespace sb {

inline constexpr float kGaugePerCoin = 0.005f;
inline constexpr float kGaugePerDrainStep = 0.01f;
inline constexpr int kBurstSteps = 100;
inline constexpr float kBurstStepSeconds = 0.1f;
inline constexpr int kBallClosesAtStep = 95;
inline constexpr float kNeedlePerCoin = -0.9f;  // degrees about the needle's z
inline constexpr float kNeedlePerDrainStep = 1.8f;
inline constexpr float kNarrowView = 75, kWideView = 100;

// The gauge after one coin, added in single precision and kept within [0, 1].
float GaugeAfterCoin(float gauge);
// While filling the text is rounded, halves to even; while draining it is truncated.
std::string FillingPercent(float gauge);
std::string DrainingPercent(float gauge);

enum class Zoom { Widen, Narrow, None };
// Only a view standing exactly at one end of the zoom moves.
Zoom ZoomFor(float fieldOfView);

}  // namespace sb
