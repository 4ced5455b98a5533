// The background loop: eight bars of sunny C major, bass, off-beat chords, a whistled-up
// lead, and light drums as a layer of their own that a run adds. Every note and filter wraps
// around, so the loop has no seam.
#include <cmath>
#include <vector>

#include "art/music.h"

namespace sb::art {
namespace {

using synth::Bus;
using synth::Note;
using synth::Tone;
using synth::Track;
using synth::Wave;

constexpr int kStepSamples = 2480;  // a sixteenth at about 133 bpm
constexpr int kStepsPerBar = 16;
constexpr int kBars = 8;

// Root (bass, MIDI) and the chord voiced around middle C, per half bar.
struct Harmony {
    float root;
    float chord[3];
};
constexpr Harmony kC{36, {60, 64, 67}}, kG{43, {59, 62, 67}}, kAm{45, {60, 64, 69}}, kF{41, {60, 65, 69}};
constexpr Harmony kProgression[kBars * 2] = {kC, kC, kG, kG, kAm, kAm, kF, kF, kC, kC, kG, kG, kF, kG, kG, kG};

Track Bass() {
    Track t;
    t.instrument.wave = Wave::Triangle;
    t.instrument.envelope = {0.004f, 0.12f, 0.6f, 0.05f};
    t.instrument.volume = 0.55f;
    for (int half = 0; half < kBars * 2; ++half)
        for (int i = 0; i < 4; ++i) {
            float octave = (i % 2 == 1) ? 12.0f : 0.0f;  // bouncing octaves
            // Four two-step notes fill each half bar, the first a little louder. Half 2 is kG, so
            // it plays 43, 55, 43, 55 at steps 16, 18, 20 and 22.
            t.notes.push_back({half * 8 + i * 2, 2, kProgression[half].root + octave, i == 0 ? 1.0f : 0.8f});
        }
    return t;
}

Track Chords() {
    Track t;
    t.instrument.wave = Wave::Square;
    t.instrument.duty = 0.25f;
    t.instrument.envelope = {0.003f, 0.09f, 0.25f, 0.05f};
    t.instrument.volume = 0.1f;
    // Each chord is three one-step notes, placed at steps 2, 6, 10 and 14 of its bar.
    for (int half = 0; half < kBars * 2; ++half)
        for (int beat = 0; beat < 2; ++beat)  // on the off-beats
            for (float n : kProgression[half].chord) t.notes.push_back({half * 8 + beat * 4 + 2, 1, n, 1});
    return t;
}

Track Lead() {
    Track t;
    t.instrument.wave = Wave::Square;
    t.instrument.envelope = {0.01f, 0.08f, 0.6f, 0.07f};
    t.instrument.volume = 0.2f;
    t.instrument.vibratoHz = 5.5f;
    t.instrument.vibratoSemitones = 0.12f;
    // {step in bar, length, note}
    struct N {
        int s, l;
        float m;
    };
    // One row per bar, so there must be at least kBars rows. The lengths in each row add up to 16,
    // which leaves no rests.
    const std::vector<std::vector<N>> bars = {
        {{0, 2, 79}, {2, 2, 76}, {4, 2, 79}, {6, 4, 84}, {10, 2, 83}, {12, 4, 79}},
        {{0, 2, 81}, {2, 2, 79}, {4, 2, 77}, {6, 4, 74}, {10, 2, 76}, {12, 4, 74}},
        {{0, 2, 72}, {2, 2, 76}, {4, 2, 81}, {6, 2, 79}, {8, 4, 76}, {12, 2, 72}, {14, 2, 74}},
        {{0, 3, 77}, {3, 1, 76}, {4, 2, 77}, {6, 4, 81}, {10, 6, 79}},
        {{0, 2, 79}, {2, 2, 76}, {4, 2, 79}, {6, 4, 84}, {10, 2, 86}, {12, 4, 84}},
        {{0, 2, 83}, {2, 2, 81}, {4, 2, 79}, {6, 2, 74}, {8, 4, 79}, {12, 4, 83}},
        {{0, 2, 81}, {2, 2, 84}, {4, 2, 81}, {6, 2, 77}, {8, 2, 79}, {10, 2, 81}, {12, 2, 83}, {14, 2, 86}},
        {{0, 4, 83}, {4, 2, 79}, {6, 2, 81}, {8, 2, 83}, {10, 6, 86}},
    };
    // Steps count from the start of the bar here but from the start of the loop in the track: step
    // 10 of bar 3 becomes 58.
    for (int b = 0; b < kBars; ++b)
        for (const N& n : bars[size_t(b)]) t.notes.push_back({b * kStepsPerBar + n.s, n.l, n.m, 1});
    return t;
}

// Every distinct note is rendered (and filtered) once, then mixed in wherever it plays.
// The filters are linear and start from silence, so this sounds the same as filtering the
// whole track, at a fraction of the cost.
class NoteCache {
public:
    NoteCache(Tone instrument, float cutoffHz, bool highPass)
        : instrument_(instrument), cutoff_(cutoffHz), highPass_(highPass) {}

    // The reference points into entries_, which may move its contents when it grows, so it holds
    // only until the next call to Get. Play and Drums mix it at once.
    const Bus& Get(float midi, float seconds, float volume) {
        // Exact float comparison works because equal notes get their values from the same
        // arithmetic; a near miss would only render another copy.
        for (Entry& e : entries_)
            if (e.midi == midi && e.seconds == seconds && e.volume == volume) return e.bus;
        Tone t = instrument_;
        // A midi or seconds of 0 keeps the instrument's own pitch or duration, which is how Drums
        // uses it.
        if (midi > 0) {
            // Keeps the ratio of the glide, so it must run before frequency is overwritten. A tone
            // from 200 to 100 played at 400 ends at 200.
            if (t.endFrequency > 0) t.endFrequency *= synth::MidiToHz(midi) / t.frequency;
            t.frequency = synth::MidiToHz(midi);
        }
        if (seconds > 0) t.duration = seconds;
        t.volume *= volume;
        // The buffer needs room for the release on top of the duration.
        Bus bus = Bus::Seconds(t.duration + t.envelope.release);
        bus.AddTone(t, 0);
        if (cutoff_ > 0) {
            if (highPass_) synth::HighPass(bus.Samples(), cutoff_, synth::kSampleRate);
            else synth::LowPass(bus.Samples(), cutoff_, synth::kSampleRate);
        }
        entries_.push_back({midi, seconds, volume, std::move(bus)});
        return entries_.back().bus;
    }

private:
    struct Entry {
        float midi, seconds, volume;
        Bus bus;
    };
    Tone instrument_;
    float cutoff_;
    bool highPass_;
    std::vector<Entry> entries_;
};

void Play(Bus& mix, NoteCache& cache, const Track& track, float step, float gain) {
    // A note is held for 90% of its slot, so two steps last 1.8. The gain is applied while mixing
    // and needs no cache entry of its own.
    for (const Note& n : track.notes)
        mix.Mix(cache.Get(n.midi, step * float(n.length) * 0.9f, n.volume), gain, step * float(n.step), true);
}

void Drums(Bus& mix, float step) {
    NoteCache kick({Wave::Sine, 150, 42, 0.12f, {0.001f, 0.12f, 0.0f, 0.03f, true}, 0.72f}, 0, false);
    NoteCache click({Wave::Noise, 1, 0, 0.004f, {0.0005f, 0.003f, 0, 0.002f}, 0.2f}, 0, false);
    NoteCache body({Wave::Triangle, 190, 150, 0.06f, {0.001f, 0.06f, 0, 0.02f, true}, 0.35f}, 700, true);
    NoteCache hiss({Wave::Noise, 1, 0, 0.12f, {0.001f, 0.12f, 0, 0.04f, true}, 0.45f}, 700, true);
    NoteCache hat({Wave::Noise, 1, 0, 0.025f, {0.001f, 0.025f, 0, 0.015f, true}, 0.22f}, 5500, true);
    NoteCache open({Wave::Noise, 1, 0, 0.09f, {0.001f, 0.09f, 0.1f, 0.04f, true}, 0.16f}, 5500, true);
    // The arguments to Get never change, so each drum sound is rendered once however often it is
    // hit.
    auto hit = [&](NoteCache& c, int s, float gain) { mix.Mix(c.Get(0, 0, 1), gain, step * float(s), true); };
    for (int bar = 0; bar < kBars; ++bar) {
        const int base = bar * kStepsPerBar;
        for (int s : {0, 8}) {
            hit(kick, base + s, 1);
            hit(click, base + s, 1);
        }
        // Bars 1, 3, 5 and 7, counted from 0, get one more kick.
        if (bar % 2 == 1) hit(kick, base + 10, 1);
        for (int s : {4, 12}) {
            hit(body, base + s, 0.55f);
            hit(hiss, base + s, 0.55f);
        }
        // A hat on every second step, with the open one replacing the closed one at step 14.
        for (int s = 0; s < kStepsPerBar; s += 2) hit(s == 14 ? open : hat, base + s, 0.6f);
    }
}

}  // namespace

// 2480 * 16 * 8 = 317440 frames, a whole number of samples for each step, so the loop ends exactly
// on a step.
size_t MusicLoopFrames() { return size_t(kStepSamples) * kStepsPerBar * kBars; }

std::vector<float> RenderMusicBed() {
    const int rate = synth::kSampleRate;
    const size_t length = MusicLoopFrames();
    const float step = float(kStepSamples) / float(rate);
    Bus mix(length), lead(length);
    const Track bass = Bass(), chords = Chords(), melody = Lead();
    NoteCache bassNotes(bass.instrument, 700, false), chordNotes(chords.instrument, 2600, false),
        leadNotes(melody.instrument, 3500, false);
    Play(mix, bassNotes, bass, step, 1.0f);
    Play(mix, chordNotes, chords, step, 0.9f);
    Play(lead, leadNotes, melody, step, 1.0f);
    synth::Echo(lead.Samples(), step * 3, 0.28f, rate, true);
    mix.Mix(lead);
    return std::move(mix.Samples());
}

std::vector<float> RenderMusicDrive() {
    Bus mix(MusicLoopFrames());
    Drums(mix, float(kStepSamples) / float(synth::kSampleRate));
    // A touch of tape: the kick's spikes rounded off, so the drums sit level in the mix.
    for (float& s : mix.Samples()) s = std::tanh(2.2f * s) / 2.2f;
    return std::move(mix.Samples());
}

}  // namespace sb::art
