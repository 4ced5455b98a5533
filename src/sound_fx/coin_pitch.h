#pragma once
// The coin sound climbs a little with every coin and falls back to the bottom of its range.

namespace sb {

constexpr float kCoinPitchLow = 0.75f;
constexpr float kCoinPitchStep = 0.01f;
constexpr float kCoinPitchHigh = 1.3f;  // reaching it starts the climb again

// In single precision, as the sound device takes it: 0.76, 0.77 … up to about 1.2999995,
// then 0.75 on the 56th step.
inline float NextCoinPitch(float pitch) {
    float next = pitch + kCoinPitchStep;
    return next >= kCoinPitchHigh ? kCoinPitchLow : next;
}

}  // namespace sb
