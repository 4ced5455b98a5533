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

// Xorshift generator: a state of zero would stay zero, so the seed must be nonzero.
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
        // The cutoff stops at 0.45 of the rate because the tangent runs to infinity at half of it;
        // at 22050 Hz the cap is about 9922 Hz. The floor on q keeps the damping k at 20 or less.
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
        // Tuning costs far more than a Step, so it happens once per 32 samples, about 1.5 ms at
        // 22050 Hz. The glide is exponential: 200 to 800 Hz passes 400 Hz halfway. Both
        // frequencies must be above zero.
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
        // Balanced about zero whatever the pulse width, so a narrow pulse carries no DC.
        case Wave::Square: return (phase < duty ? 1.0f : -1.0f) + (1.0f - 2.0f * duty);
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Noise: return float(NextNoise(noiseState) >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }
    return 0;
}

// Follows attack, decay and sustain while held, then fades in a straight line from the level
// reached at release, so a note let go during its attack fades from that partial level. With the
// defaults and held = 0.2, t = 0.055 gives 1 - 0.3 * 0.05 / 0.1 = 0.85, and t = 0.24, halfway
// through the release, gives 0.35. A zero attack or decay fails its test, so it is never a
// divisor.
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

size_t FramesFor(float seconds, int sampleRate) {
    return size_t(std::max(0.0f, seconds) * float(sampleRate) + 0.5f);
}

Bus Bus::Seconds(float seconds, int sampleRate) { return Bus(FramesFor(seconds, sampleRate), sampleRate); }

namespace {

// Writes `count` samples of a tone whose level ramps linearly from `level` by `slope` per
// sample; `at` is where the first one goes and wraps at `n`.
struct ToneState {
    // Carried from one ramp to the next so that phase and pitch run on unbroken; a restart at each
    // envelope breakpoint would click.
    float phase = 0, freq = 0, ratio = 1, vibPhase = 0, vibStep = 0, vibDepth = 0, inv = 0, duty = 0.5f;
    float volume = 1;
    bool squared = false;
    uint32_t* noise = nullptr;
};

template <Wave W>
void RenderRamp(float* out, size_t n, size_t& at, size_t count, float level, float slope, ToneState& st) {
    for (size_t i = 0; i < count; ++i) {
        float lv = level + slope * float(i);
        // The ramp is linear in the unsquared level and squared per sample, because a squared
        // level does not follow a straight line.
        if (st.squared) lv *= lv;
        out[at] += Oscillate(W, st.phase, st.duty, *st.noise) * lv * st.volume;
        float f = st.freq;
        if (st.vibDepth != 0) {
            f *= 1 + st.vibDepth * FastSine(st.vibPhase);
            st.vibPhase += st.vibStep;
            if (st.vibPhase >= 1) st.vibPhase -= 1;
        }
        st.phase += f * st.inv;
        if (st.phase >= 1) st.phase -= std::floor(st.phase);
        st.freq *= st.ratio;
        if (++at == n) at = 0;
    }
}

void RenderRampAny(Wave w, float* out, size_t n, size_t& at, size_t count, float level, float slope, ToneState& st) {
    switch (w) {
        case Wave::Sine: RenderRamp<Wave::Sine>(out, n, at, count, level, slope, st); break;
        case Wave::Square: RenderRamp<Wave::Square>(out, n, at, count, level, slope, st); break;
        case Wave::Saw: RenderRamp<Wave::Saw>(out, n, at, count, level, slope, st); break;
        case Wave::Triangle: RenderRamp<Wave::Triangle>(out, n, at, count, level, slope, st); break;
        case Wave::Noise: RenderRamp<Wave::Noise>(out, n, at, count, level, slope, st); break;
    }
}

}  // namespace

void Bus::AddTone(const Tone& tone, float startSeconds, bool wrap) {
    const size_t n = samples_.size();
    if (n == 0) return;
    const Envelope& env = tone.envelope;
    const float rate = float(rate_);
    const float total = tone.duration + std::max(env.release, 0.0f);
    size_t count = size_t(std::max(0.0f, total) * rate);
    long long start = std::llround(double(startSeconds) * rate_);
    ToneState st;
    st.freq = tone.frequency;
    // Pitch factor applied after each sample. It is worked out before count is cut to fit the bus,
    // so clipping a tone does not speed up its sweep.
    st.ratio = tone.endFrequency > 0 && tone.frequency > 0 && count > 0
                   ? std::pow(tone.endFrequency / tone.frequency, 1.0f / float(count))
                   : 1.0f;
    // Zero semitones gives exactly 0, which switches vibrato off in RenderRamp; one semitone gives
    // about 0.059.
    st.vibDepth = std::pow(2.0f, tone.vibratoSemitones / 12.0f) - 1.0f;
    st.vibStep = tone.vibratoHz / rate;
    st.inv = 1.0f / rate;
    st.duty = tone.duty;
    st.volume = tone.volume;
    st.noise = &noise_;
    // Envelope breakpoints in seconds; the level is linear between them.
    Envelope linear = env;
    linear.squared = false;
    std::vector<float> marks = {0.0f};
    // Only breakpoints inside the held time count. The default envelope with duration 0.2 gives
    // marks at 0, 0.005, 0.105, 0.2 and 0.28 s, so at 22050 Hz the ramps meet at samples 110, 2315
    // and 4410.
    for (float m : {env.attack, env.attack + env.decay})
        if (m > 0 && m < tone.duration) marks.push_back(m);
    marks.push_back(std::max(tone.duration, 0.0f));
    marks.push_back(total);
    size_t skip = 0;  // samples that fall before the bus when not wrapping
    size_t at = 0;
    if (wrap) {
        // The remainder of a negative start is negative, so n is added: with n = 1000, a start of
        // -100 lands on sample 900.
        long long m = start % static_cast<long long>(n);
        at = size_t(m < 0 ? m + static_cast<long long>(n) : m);
    } else {
        if (start >= static_cast<long long>(n)) return;
        if (start < 0) skip = size_t(-start);
        else at = size_t(start);
        // count runs from the tone's own start, so a negative start must include the skipped
        // samples: n = 1000 and start = -100 allow 1100.
        count = std::min(count, size_t(static_cast<long long>(n) - start));
    }
    size_t done = 0;
    for (size_t k = 0; k + 1 < marks.size() && done < count; ++k) {
        size_t end = std::min(count, size_t(marks[k + 1] * rate + 0.5f));
        // Marks that round to the same sample make an empty ramp, which would divide by zero in
        // the slope.
        if (end <= done) continue;
        float l0 = linear.Level(float(done) * st.inv, tone.duration);
        float l1 = linear.Level(float(end) * st.inv - 1e-7f, tone.duration);
        if (k + 2 == marks.size()) l1 = 0;  // release ends silent
        float slope = (l1 - l0) / float(end - done);
        st.squared = env.squared;
        if (skip > done) {  // advance the oscillator through the part before the bus starts
            size_t lead = std::min(skip, end) - done;
            std::vector<float> scratch(lead, 0.0f);
            size_t tmp = 0;
            // The scratch output is dropped, but st moves on, so phase, pitch, vibrato and noise
            // stand where they would had the whole tone been heard. tmp stands in for at, which
            // must stay on the bus's first sample.
            RenderRampAny(tone.wave, scratch.data(), lead, tmp, lead, l0, slope, st);
            l0 += slope * float(lead);
            done += lead;
            if (done >= end) continue;
        }
        RenderRampAny(tone.wave, samples_.data(), n, at, end - done, l0, slope, st);
        done = end;
    }
}

void Bus::Mix(const Bus& other, float gain, float startSeconds, bool wrap) {
    const long long n = static_cast<long long>(samples_.size());
    if (n == 0) return;
    long long at = std::llround(double(startSeconds) * rate_);
    if (wrap) at = ((at % n) + n) % n;
    // Copy in contiguous runs: up to the end of the bus, then (wrapping) from its start.
    size_t from = 0;
    const size_t total = other.samples_.size();
    // A long source can wrap more than once: n = 100, at = 90 and 250 samples give runs of 10,
    // 100, 100 and 40. Samples are added one for one, so both buses need the same rate.
    while (from < total) {
        if (at >= n) {
            if (!wrap) return;
            at = 0;
        }
        if (at < 0) {  // starts before the bus: skip ahead
            size_t skip = size_t(std::min<long long>(-at, static_cast<long long>(total - from)));
            from += skip;
            at += static_cast<long long>(skip);
            continue;
        }
        size_t run = std::min(total - from, size_t(n - at));
        float* dst = samples_.data() + at;
        const float* src = other.samples_.data() + from;
        for (size_t i = 0; i < run; ++i) dst[i] += src[i] * gain;
        from += run;
        at += static_cast<long long>(run);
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

namespace {

// One-pole low-pass state after running over the end of `s`, as if the loop had already
// played once. The state forgets its past within a few hundred time constants, so only the
// tail is needed.
float SettledState(const std::vector<float>& s, float a) {
    // A time constant is about 1 / a samples, so a = 0.1 reads the last 2000. The floor on a caps
    // the tail at about two million samples.
    size_t tail = std::min(s.size(), size_t(200.0f / std::max(a, 1e-4f)));
    float y = 0;
    for (size_t i = s.size() - tail; i < s.size(); ++i) y += a * (s[i] - y);
    return y;
}

}  // namespace

void LowPass(std::vector<float>& s, float cutoffHz, int rate, bool circular) {
    if (s.empty()) return;
    const float a = 1 - std::exp(-2 * kPi * cutoffHz / float(rate));
    float y = circular ? SettledState(s, a) : 0.0f;
    for (float& x : s) {
        y += a * (x - y);
        x = y;
    }
}

void HighPass(std::vector<float>& s, float cutoffHz, int rate, bool circular) {
    if (s.empty()) return;
    const float a = 1 - std::exp(-2 * kPi * cutoffHz / float(rate));
    float y = circular ? SettledState(s, a) : 0.0f;
    for (float& x : s) {
        y += a * (x - y);
        // y is the low-passed signal, so taking it away leaves the highs; it has to be updated
        // before x is overwritten.
        x -= y;
    }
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
    // Repeats read from this copy, since reading s would echo the echoes already added.
    const std::vector<float> dry = s;
    // Every repeat is the dry signal delayed k times; a loop folds them back around.
    float g = feedback;
    // Repeats stop once they fall to 1%: a feedback of 0.5 gives six, the last at about 0.016. In
    // a loop only the shrinking g ends this, so feedback must be below 1.
    for (size_t k = 1; g > 0.01f; ++k, g *= feedback) {
        size_t shift = (k * d) % n;
        if (!circular && k * d >= n) break;
        for (size_t i = 0; i + shift < n; ++i) s[i + shift] += dry[i] * g;
        if (circular)
            for (size_t i = n - shift; i < n; ++i) s[i + shift - n] += dry[i] * g;
    }
}

void Sequence(Bus& bus, const Track& track, float stepSeconds, bool wrap) {
    for (const Note& note : track.notes) {
        Tone t = track.instrument;
        t.frequency = MidiToHz(note.midi);
        // An instrument falling from 440 to 220 Hz makes a note at 880 Hz fall to 440.
        if (track.instrument.endFrequency > 0)  // keep the instrument's sweep as a ratio
            t.endFrequency = t.frequency * track.instrument.endFrequency / track.instrument.frequency;
        t.duration = stepSeconds * float(note.length) * 0.9f;
        t.volume = track.instrument.volume * note.volume;
        bus.AddTone(t, stepSeconds * float(note.step), wrap);
    }
}

float LoudestRms(const std::vector<float>& samples, int sampleRate, float windowSeconds) {
    // Windows of four quarters, stepped a quarter at a time: each quarter's energy is summed
    // once, so a long loop costs no more than reading it.
    const size_t w = std::max<size_t>(4, size_t(windowSeconds * float(sampleRate)));
    const size_t quarter = w / 4;
    std::vector<double> quarters((samples.size() + quarter - 1) / quarter, 0.0);
    for (size_t q = 0; q < quarters.size(); ++q) {
        float sum = 0;
        for (size_t i = q * quarter; i < std::min(samples.size(), (q + 1) * quarter); ++i) sum += samples[i] * samples[i];
        quarters[q] = sum;
    }
    double best = 0;
    for (size_t q = 0; q < quarters.size(); ++q) {
        double sum = 0;
        for (size_t k = q; k < std::min(quarters.size(), q + 4); ++k) sum += quarters[k];
        best = std::max(best, sum / double(4 * quarter));  // a clip shorter than the window counts its silence
        if (q + 4 >= quarters.size()) break;
    }
    return float(std::sqrt(best));
}

AudioClip ToClipAtLevel(std::string name, std::vector<float> samples, int sampleRate, float levelDb, bool loop) {
    if (loop) {
        // A loop's offset is its mean, and taking that away leaves its seam as it was.
        double mean = 0;
        for (float s : samples) mean += s;
        mean /= double(std::max<size_t>(1, samples.size()));
        for (float& s : samples) s -= float(mean);
    } else {
        HighPass(samples, kDcCutHz, sampleRate);
    }
    const float rms = LoudestRms(samples, sampleRate, kLevelWindowSeconds);
    if (rms <= 0) return ToClip(std::move(name), samples, sampleRate, 0);
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    // The level asked for, unless that would pass the clip's own full scale.
    const float gain = std::min(std::pow(10.0f, levelDb / 20.0f) / rms, kClipPeak / top);
    return ToClip(std::move(name), samples, sampleRate, top * gain);
}

AudioClip ToClip(std::string name, const std::vector<float>& samples, int sampleRate, float peak) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    // Silence gets a gain of 0 instead of a division by zero. Quiet input is raised just as loud
    // input is lowered: a top of 0.5 with peak 0.85 comes out at 27852.
    const float gain = top > 0 ? Clamp01(peak) * 32767.0f / top : 0.0f;
    clip.samples.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float v = std::clamp(samples[i] * gain, -32767.0f, 32767.0f);
        // The cast drops the fraction, so half is added away from zero first to round to the
        // nearest value.
        clip.samples[i] = int16_t(v < 0 ? v - 0.5f : v + 0.5f);
    }
    return clip;
}

}  // namespace sb::synth
