#pragma once
// How the music moves with the game: each of its gains glides toward where the moment wants
// it at a fixed rate, so nothing steps.

namespace sb {

constexpr float kMusicFadeInSeconds = 2.0f;   // silence to full as the music first starts
constexpr float kRunLayerSeconds = 1.0f;      // the drums coming in or going out
constexpr float kDuckSeconds = 0.4f;          // down under a panel, and back
constexpr float kDuckedGain = 0.4f;           // about −8 dB under the revive offer and results

// `value` moved toward `target` by at most `seconds / span` of the whole 0-to-1 range.
inline float Glide(float value, float target, float seconds, float span) {
    const float step = span > 0 ? seconds / span : 1.0f;
    if (value < target) return value + step < target ? value + step : target;
    return value - step > target ? value - step : target;
}

}  // namespace sb
