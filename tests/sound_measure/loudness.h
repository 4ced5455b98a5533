#pragma once
// How loud a mix is, measured as a sound designer would: integrated loudness (K-weighted and
// gated), levels in dBFS, the loudest short window, and the DC offset over half seconds.
// Samples are mono floats in [-1, 1].
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sb::measure {

constexpr double kSilence = -120;  // what silence measures, in dB

std::vector<float> ToFloat(const std::vector<int16_t>& samples);
// The part of `samples` from `from` to `to` seconds (clamped to what there is).
std::vector<float> Span(const std::vector<float>& samples, int rate, double from, double to);

// The ear's weighting of the loudness standard: a high shelf and a low cut.
std::vector<float> KWeighted(const std::vector<float>& samples, int rate);

// Integrated loudness in LUFS: 400 ms blocks every 100 ms, gated at −70 LUFS and then 10 LU
// under the mean of what passed.
double IntegratedLufs(const std::vector<float>& samples, int rate);
// Loudness of the whole span without gating (LUFS), for a stem that plays throughout.
double UngatedLufs(const std::vector<float>& samples, int rate);
// The loudest `window`-second stretch, K-weighted (LUFS), stepped every quarter window.
double LoudestWindowLufs(const std::vector<float>& samples, int rate, double window);

// The loudest `window`-second stretch unweighted (dBFS RMS), stepped every quarter window.
double LoudestWindowDbfs(const std::vector<float>& samples, int rate, double window);

double RmsDbfs(const std::vector<float>& samples);
double PeakDbfs(const std::vector<float>& samples);
// The largest |mean| of consecutive `window`-second stretches (the last, shorter one too if
// it is at least half a window).
double LargestWindowMean(const std::vector<float>& samples, int rate, double window = 0.5);

}  // namespace sb::measure
