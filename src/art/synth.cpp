#include "art/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/math.h"

namespace sb::synth {
namespace {

// Parabolic sine with one refinement step: within 0.1% and far cheaper than std::sin, which
// matters when a music loop is rendered at start-up.
float FastSine(float phase) {
    float u = 2 * (phase - 0.5f);  // [-1, 1): sin(2 pi phase) = -sin(pi u)
    float y = 4 * u - 4 * u * std::fabs(u);
    y = 0.225f * (y * std::fabs(y) - y) + y;
    return -y;
}

float Wrap01(float x) { return x - std::floor(x); }

uint32_t NextNoise(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Topology-preserving state-variable filter: stable at any cutoff, cheap to retune.
struct Svf {
    float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
    void Tune(float cutoff, float q, int rate) {
        float g = std::tan(kPi * std::min(cutoff, float(rate) * 0.45f) / float(rate));
        k = 1.0f / std::max(q, 0.05f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns {low, band}.
    void Step(float x, float& low, float& band) {
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        band = v1;
    }
};

void Sweep(std::vector<float>& s, float fromHz, float toHz, float q, int rate, bool band) {
    Svf f;
    const size_t n = s.size();
    const size_t block = 32;
    for (size_t i = 0; i < n; i += block) {
        float t = n > 1 ? float(i) / float(n - 1) : 0;
        f.Tune(fromHz * std::pow(toHz / fromHz, t), q, rate);
        for (size_t j = i; j < std::min(n, i + block); ++j) {
            float lo, bp;
            f.Step(s[j], lo, bp);
            s[j] = band ? bp : lo;
        }
    }
}

}  // namespace

float Oscillate(Wave wave, float phase, float duty, uint32_t& noiseState) {
    switch (wave) {
        case Wave::Sine: return FastSine(phase);
        case Wave::Square: return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Noise: return float(NextNoise(noiseState) >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
    return 0;
}

float Envelope::Level(float t, float held) const {
    auto before = [&](float u) {
        if (u < 0) return 0.0f;
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    float level;
    if (t <= held) level = before(t);
    else if (release <= 0 || t >= held + release) level = 0;
    else level = before(held) * (1 - (t - held) / release);
    return squared ? level * level : level;
}

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

Bus::Bus(size_t samples, int sampleRate) : samples_(samples, 0.0f), rate_(sampleRate) {}

Bus Bus::Seconds(float seconds, int sampleRate) {
    return Bus(size_t(std::max(0.0f, seconds) * float(sampleRate) + 0.5f), sampleRate);
}

void Bus::AddTone(const Tone& tone, float startSeconds, bool wrap) {
    const size_t n = samples_.size();
    if (n == 0) return;
    const float total = tone.duration + tone.envelope.release;
    const size_t count = size_t(std::max(0.0f, total) * float(rate_));
    const long long start = std::llround(double(startSeconds) * rate_);
    float freq = tone.frequency;
    const float ratio = tone.endFrequency > 0 && count > 0
                            ? std::pow(tone.endFrequency / tone.frequency, 1.0f / float(count))
                            : 1.0f;
    const float vibDepth = std::pow(2.0f, tone.vibratoSemitones / 12.0f) - 1.0f;
    const float inv = 1.0f / float(rate_);
    float phase = 0, vibPhase = 0;
    for (size_t i = 0; i < count; ++i) {
        long long at = start + static_cast<long long>(i);
        if (wrap) at = ((at % static_cast<long long>(n)) + static_cast<long long>(n)) % static_cast<long long>(n);
        else if (at < 0) continue;
        else if (at >= static_cast<long long>(n)) break;
        float t = float(i) * inv;
        float level = tone.envelope.Level(t, tone.duration);
        float f = freq;
        if (vibDepth != 0) {
            f *= 1 + vibDepth * FastSine(vibPhase);
            vibPhase = Wrap01(vibPhase + tone.vibratoHz * inv);
        }
        samples_[size_t(at)] += Oscillate(tone.wave, phase, tone.duty, noise_) * level * tone.volume;
        phase = Wrap01(phase + f * inv);
        freq *= ratio;
    }
}

void Bus::Mix(const Bus& other, float gain, float startSeconds, bool wrap) {
    const size_t n = samples_.size();
    if (n == 0) return;
    const long long start = std::llround(double(startSeconds) * rate_);
    for (size_t i = 0; i < other.samples_.size(); ++i) {
        long long at = start + static_cast<long long>(i);
        if (wrap) at = ((at % static_cast<long long>(n)) + static_cast<long long>(n)) % static_cast<long long>(n);
        else if (at < 0 || at >= static_cast<long long>(n)) continue;
        samples_[size_t(at)] += other.samples_[i] * gain;
    }
}

void Bus::Gain(float gain) {
    for (float& s : samples_) s *= gain;
}

float Bus::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

void LowPass(std::vector<float>& s, float cutoffHz, int rate, bool circular) {
    if (s.empty()) return;
    const float a = 1 - std::exp(-2 * kPi * cutoffHz / float(rate));
    float y = 0;
    if (circular)  // settle the state on the tail first, as if the loop had already played
        for (float x : s) y += a * (x - y);
    for (float& x : s) {
        y += a * (x - y);
        x = y;
    }
}

void HighPass(std::vector<float>& s, float cutoffHz, int rate, bool circular) {
    std::vector<float> low = s;
    LowPass(low, cutoffHz, rate, circular);
    for (size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

void SweepBandPass(std::vector<float>& s, float fromHz, float toHz, float q, int rate) {
    Sweep(s, fromHz, toHz, q, rate, true);
}

void SweepLowPass(std::vector<float>& s, float fromHz, float toHz, float q, int rate) {
    Sweep(s, fromHz, toHz, q, rate, false);
}

void Echo(std::vector<float>& s, float delaySeconds, float feedback, int rate, bool circular) {
    const size_t n = s.size(), d = size_t(std::max(1.0f, delaySeconds * float(rate)));
    if (n == 0 || d >= n) return;
    const std::vector<float> dry = s;
    // Every repeat is the dry signal delayed k times; a loop folds them back around.
    float g = feedback;
    for (size_t k = 1; g > 0.01f; ++k, g *= feedback) {
        size_t shift = k * d;
        if (!circular && shift >= n) break;
        for (size_t i = 0; i < n; ++i) {
            if (circular) s[(i + shift) % n] += dry[i] * g;
            else if (i + shift < n) s[i + shift] += dry[i] * g;
        }
    }
}

void Sequence(Bus& bus, const Track& track, float stepSeconds, bool wrap) {
    for (const Note& note : track.notes) {
        Tone t = track.instrument;
        t.frequency = MidiToHz(note.midi);
        if (track.instrument.endFrequency > 0)  // keep the instrument's sweep as a ratio
            t.endFrequency = t.frequency * track.instrument.endFrequency / track.instrument.frequency;
        t.duration = stepSeconds * float(note.length) * 0.9f;
        t.volume = track.instrument.volume * note.volume;
        bus.AddTone(t, stepSeconds * float(note.step), wrap);
    }
}

AudioClip ToClip(std::string name, const std::vector<float>& samples, int sampleRate, float peak) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    const float gain = top > 0 ? Clamp01(peak) * 32767.0f / top : 0.0f;
    clip.samples.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        clip.samples[i] = int16_t(std::clamp(std::lround(samples[i] * gain), -32767L, 32767L));
    return clip;
}

}  // namespace sb::synth
