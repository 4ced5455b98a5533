#pragma once
// The master bus's headroom where the mix cannot be seen (OpenAL mixes inside the sound
// card's driver): the voices that play are summed by the loudest sample each has coming up
// times its gain, and the whole mix (the listener's gain) is turned down at once when that
// sum could pass the ceiling, then let back up slowly. The sum never undershoots the mix's
// own peak, so whatever lines up, no sample passes the ceiling. It asks more headroom than
// the software mixer's limiter, which sees the real peaks: the two sound the same until
// sounds pile up, where the desktop turns down sooner.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sb {

// −1.5 dBFS: under the −1 dBFS the mix promises, leaving room for a resampler's overshoot.
inline constexpr float kHeadroomCeiling = 0.8414f;
// The gain comes back up by about 6 dB in this many seconds once the crowd thins (both the
// headroom here and the software mixer's limiter).
inline constexpr float kHeadroomReleaseSeconds = 0.25f;

// The master gain `peakSum` allows: 1 while it fits under the ceiling.
inline float HeadroomGainFor(float peakSum) {
    return peakSum > kHeadroomCeiling ? kHeadroomCeiling / peakSum : 1.0f;
}

// How far ahead a voice's loudest sample is looked for: longer than any frame the rule waits
// between two looks (a port's slowest frame is 0.1 s), in a clip's samples at 22050 Hz.
inline constexpr size_t kHeadroomLookAhead = 22050 / 4;

// The loudest sample in each coarse step of a clip, to find the loudest one coming up.
class PeakEnvelope {
public:
    static constexpr size_t kStep = 256;
    explicit PeakEnvelope(const std::vector<int16_t>& samples) {
        steps_.resize(samples.size() / kStep + 1, 0.0f);
        for (size_t i = 0; i < samples.size(); ++i) {
            const float a = float(samples[i] < 0 ? -int(samples[i]) : int(samples[i])) / 32767.0f;
            float& cell = steps_[i / kStep];
            cell = a > cell ? a : cell;
        }
    }
    // The loudest within the look-ahead from sample `at`; a loop comes round to its start.
    float Ahead(size_t at, bool loop) const {
        const size_t n = steps_.size(), first = at / kStep, count = kHeadroomLookAhead / kStep + 2;
        float top = 0;
        for (size_t k = 0; k < count; ++k) {
            size_t i = first + k;
            if (i >= n) {
                if (!loop) break;
                i %= n;
            }
            top = steps_[i] > top ? steps_[i] : top;
        }
        return top;
    }

private:
    std::vector<float> steps_;
};

// The master gain over time: down at once, up at the release rate.
struct Headroom {
    float gain = 1;

    // After `seconds`, with `peakSum` now playing; returns the gain to apply.
    float Follow(float peakSum, float seconds) {
        const float target = HeadroomGainFor(peakSum);
        if (target <= gain) return gain = target;
        gain = std::fmin(target, gain * std::exp2(seconds / kHeadroomReleaseSeconds));
        return gain;
    }
};

}  // namespace sb
