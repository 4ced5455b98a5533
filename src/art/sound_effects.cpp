// One-shot effects, each a few layered tones through filters.
#include <cmath>
#include <utility>

#include "art/music.h"
#include "platform/math.h"

namespace sb::art {
namespace {

using synth::Bus;
using synth::Envelope;
using synth::Tone;
using synth::Wave;
constexpr int kRate = synth::kSampleRate;

// Guard's whistle: short blast then a long one, a pea's flutter on it. Pitched under the
// ear's touchiest band, with rounded edges and a gentle flutter, so it warns without a sting.
void Police(Bus& out) {
    for (auto [start, len] : {std::pair{0.0f, 0.2f}, std::pair{0.32f, 0.55f}}) {
        Bus blast = Bus::Seconds(len + 0.08f);
        Tone tone{Wave::Sine, 1950, 0, len, {0.035f, 0.06f, 0.8f, 0.06f}, 0.6f};
        tone.vibratoHz = 24;  // the pea's flutter
        tone.vibratoSemitones = 0.3f;
        blast.AddTone(tone, 0);
        Tone body{Wave::Triangle, 975, 0, len, {0.035f, 0.06f, 0.8f, 0.06f}, 0.12f};  // the wooden body
        blast.AddTone(body, 0);
        Tone breath{Wave::Noise, 1, 0, len, {0.02f, 0.05f, 0.5f, 0.06f}, 0.05f};
        Bus air = Bus::Seconds(len + 0.08f);
        air.AddTone(breath, 0);
        synth::HighPass(air.Samples(), 1500, kRate);
        synth::LowPass(air.Samples(), 4000, kRate);
        blast.Mix(air);
        // The flutter also pulses the loudness, a little.
        auto& s = blast.Samples();
        for (size_t i = 0; i < s.size(); ++i)
            s[i] *= 0.88f + 0.12f * std::sin(2 * kPi * 24 * float(i) / float(kRate));
        synth::LowPass(s, 3200, kRate);
        out.Mix(blast, 1, start);
    }
}

// Swoosh: noise through a band-pass that opens up and falls back.
void Slide(Bus& out) {
    out.AddTone({Wave::Noise, 1, 0, 0.3f, {0.06f, 0.15f, 0.5f, 0.08f}, 0.9f}, 0);
    auto& s = out.Samples();
    // The sweep works on a whole vector, so the two halves are copied out, filtered separately and
    // written back. With an odd sample count the second half is one longer. The second sweep
    // starts at 2600, where the first one ends.
    std::vector<float> up(s.begin(), s.begin() + long(s.size() / 2)), down(s.begin() + long(s.size() / 2), s.end());
    synth::SweepBandPass(up, 500, 2600, 1.2f, kRate);
    synth::SweepBandPass(down, 2600, 700, 1.2f, kRate);
    std::copy(up.begin(), up.end(), s.begin());
    std::copy(down.begin(), down.end(), s.begin() + long(up.size()));
}

// Bright two-step ding, its ring short: in a shower of coins each one is heard, not a wash.
void Coin(Bus& out) {
    Envelope ping{0.002f, 0.07f, 0.0f, 0.01f, true};
    out.AddTone({Wave::Sine, 1975.5f, 0, 0.07f, ping, 0.5f}, 0);                          // B6
    out.AddTone({Wave::Sine, 2637.0f, 0, 0.05f, {0.002f, 0.14f, 0.0f, 0.02f, true}, 0.6f}, 0.06f);  // E7
    out.AddTone({Wave::Triangle, 1318.5f, 0, 0.05f, {0.002f, 0.12f, 0.0f, 0.02f, true}, 0.25f}, 0.06f);
}

// Heavy thud with a rumble for the camera shake.
void Rung(Bus& out) {
    out.AddTone({Wave::Sine, 95, 32, 0.1f, {0.002f, 0.5f, 0.0f, 0.05f, true}, 0.9f}, 0);
    // The rumble is filtered in a separate bus, which keeps the low-pass off the thud. Running the
    // filter twice cuts the noise above 160 Hz more steeply.
    Bus rumble = Bus::Seconds(0.75f);
    rumble.AddTone({Wave::Noise, 1, 0, 0.3f, {0.005f, 0.4f, 0.3f, 0.3f}, 0.9f}, 0);
    synth::LowPass(rumble.Samples(), 160, kRate);
    synth::LowPass(rumble.Samples(), 160, kRate);
    out.Mix(rumble, 1.4f);
}

// Rising sparkle arpeggio for a power-up.
void GetItem(Bus& out) {
    // MIDI notes of a C major chord climbing over two octaves, C5 to G6. Each also gets a sine one
    // octave up (+12), 0.02 seconds later.
    const float notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) {
        Tone t{Wave::Square, synth::MidiToHz(notes[i]), 0, 0.05f, {0.002f, 0.08f, 0.3f, 0.12f}, 0.22f};
        t.duty = 0.25f;
        out.AddTone(t, 0.055f * float(i));
        out.AddTone({Wave::Sine, synth::MidiToHz(notes[i] + 12), 0, 0.03f, {0.001f, 0.1f, 0, 0.05f, true}, 0.15f},
                    0.055f * float(i) + 0.02f);
    }
    // Filter and echo run once over the finished mix. They must follow the loop, since notes added
    // later would miss both.
    synth::LowPass(out.Samples(), 6000, kRate);
    synth::Echo(out.Samples(), 0.09f, 0.3f, kRate);
}

// A very short tone dropping from 1800 to 900 Hz, with a burst of noise as the attack.
void UiClick(Bus& out) {
    out.AddTone({Wave::Sine, 1800, 900, 0.005f, {0.0005f, 0.03f, 0, 0.01f, true}, 0.7f}, 0);
    out.AddTone({Wave::Noise, 1, 0, 0.002f, {0.0003f, 0.002f, 0, 0.002f}, 0.3f}, 0);
}

// Revive: an upward whoosh that lands on a bright chord.
void PlayAgain(Bus& out) {
    Bus whoosh = Bus::Seconds(0.75f);
    whoosh.AddTone({Wave::Noise, 1, 0, 0.6f, {0.2f, 0.3f, 0.7f, 0.12f}, 0.9f}, 0);
    synth::SweepBandPass(whoosh.Samples(), 300, 4200, 1.6f, kRate);
    out.Mix(whoosh);
    out.AddTone({Wave::Triangle, 220, 880, 0.6f, {0.05f, 0.2f, 0.8f, 0.1f}, 0.35f}, 0);
    // The chord (C6, E6, G6) enters at 0.62, just after the whoosh and the rising triangle tone
    // have run their 0.6 seconds.
    for (float n : {84.0f, 88.0f, 91.0f})
        out.AddTone({Wave::Sine, synth::MidiToHz(n), 0, 0.1f, {0.003f, 0.4f, 0.0f, 0.05f, true}, 0.28f}, 0.62f);
}

// Fanfare: a triplet pick-up into a held chord, brassy saws under a low-pass.
void NewHighScore(Bus& out) {
    Envelope brass{0.02f, 0.1f, 0.75f, 0.12f};
    auto horn = [&](float midi, float start, float len, float vol) {
        Tone t{Wave::Saw, synth::MidiToHz(midi), 0, len, brass, vol};
        t.vibratoHz = 5;
        t.vibratoSemitones = 0.08f;
        out.AddTone(t, start);
        // The copy is about 7 cents sharp, so the pair beats slowly: 440 Hz against 441.76 Hz
        // gives roughly 1.8 beats a second. Both are added at full volume, so each horn call
        // sounds louder than vol alone suggests.
        t.frequency *= 1.004f;  // a second, slightly sharp horn thickens it
        out.AddTone(t, start);
    };
    horn(67, 0.0f, 0.1f, 0.25f);
    horn(72, 0.12f, 0.1f, 0.25f);
    horn(76, 0.24f, 0.1f, 0.25f);
    horn(79, 0.36f, 0.25f, 0.28f);
    horn(76, 0.64f, 0.1f, 0.25f);
    horn(79, 0.76f, 0.75f, 0.3f);
    // The chord starts and ends with the last melody note, which is why start and length repeat
    // the values above.
    for (float n : {60.0f, 64.0f, 67.0f}) horn(n, 0.76f, 0.75f, 0.12f);
    synth::SweepLowPass(out.Samples(), 1500, 3500, 0.8f, kRate);
}

// Boost: a saw climbing with its filter opening, over a rushing noise.
void MaxSpeed(Bus& out) {
    Bus tone = Bus::Seconds(1.05f);
    tone.AddTone({Wave::Saw, 110, 880, 0.9f, {0.02f, 0.2f, 0.9f, 0.12f}, 0.4f}, 0);
    // The square stays an octave below the saw for the whole climb, as both of its frequencies are
    // half the saw's.
    tone.AddTone({Wave::Square, 55, 440, 0.9f, {0.02f, 0.2f, 0.9f, 0.12f}, 0.2f}, 0);
    synth::SweepLowPass(tone.Samples(), 300, 5000, 1.4f, kRate);
    Bus rush = Bus::Seconds(1.05f);
    rush.AddTone({Wave::Noise, 1, 0, 0.9f, {0.3f, 0.3f, 0.8f, 0.12f}, 0.4f}, 0);
    synth::SweepBandPass(rush.Samples(), 800, 5000, 0.9f, kRate);
    out.Mix(tone);
    out.Mix(rush);
}

// Engine start: the starter cranks, then the motor catches and revs to idle.
void EngineStart(Bus& out) {
    for (int i = 0; i < 6; ++i) {  // cranks, speeding up
        // The squared term shortens the gaps: the cranks start at 0.02, 0.101, 0.174, 0.239, 0.296
        // and 0.345, so the spacing falls from 0.081 to 0.049 seconds.
        float at = 0.02f + 0.085f * float(i) - 0.004f * float(i * i);
        out.AddTone({Wave::Saw, 70, 55, 0.03f, {0.003f, 0.05f, 0, 0.02f, true}, 0.5f}, at);
        out.AddTone({Wave::Noise, 1, 0, 0.03f, {0.002f, 0.04f, 0, 0.02f, true}, 0.3f}, at);
    }
    Bus motor = Bus::Seconds(1.0f);
    motor.AddTone({Wave::Saw, 38, 62, 0.75f, {0.03f, 0.25f, 0.7f, 0.2f}, 0.7f}, 0);
    motor.AddTone({Wave::Square, 76, 124, 0.75f, {0.03f, 0.25f, 0.7f, 0.2f}, 0.25f}, 0);
    auto& m = motor.Samples();
    for (size_t i = 0; i < m.size(); ++i) {  // firing pulses
        float t = float(i) / float(kRate);
        // The phase grows with t squared, so the rate rises as 9 + 16t. Taking the absolute value
        // doubles it, giving about 18 pulses a second at the start and 50 after one second. The
        // gain stays between 0.6 and 1.
        m[i] *= 0.6f + 0.4f * std::fabs(std::sin(2 * kPi * (9 + 8 * t) * t));
    }
    synth::LowPass(m, 700, kRate);
    out.Mix(motor, 1.0f, 0.48f);
    // This runs over the whole mix, so the motor passes through both low-passes and the cranks
    // only through this one.
    synth::LowPass(out.Samples(), 2500, kRate);
}

// A purchase refused: two short, low buzzes, the second lower, like a shaken head.
void Denied(Bus& out) {
    for (auto [start, hz] : {std::pair{0.0f, 311.1f}, std::pair{0.13f, 233.1f}}) {  // D#4, A#3
        Tone buzz{Wave::Square, hz, hz * 0.94f, 0.09f, {0.004f, 0.03f, 0.8f, 0.04f}, 0.45f};
        buzz.duty = 0.35f;
        out.AddTone(buzz, start);
        out.AddTone({Wave::Saw, hz * 0.5f, hz * 0.47f, 0.09f, {0.004f, 0.03f, 0.8f, 0.04f}, 0.3f}, start);
    }
    synth::LowPass(out.Samples(), 1400, kRate);
}

// The run is over: three falling notes and a low one to land on, soft as a music box.
void RunOver(Bus& out) {
    const float notes[] = {79, 76, 72, 67};  // G5 E5 C5 G4
    for (int i = 0; i < 4; ++i) {
        const float at = 0.13f * float(i);
        const float len = i == 3 ? 0.35f : 0.1f;
        out.AddTone({Wave::Triangle, synth::MidiToHz(notes[i]), 0, len, {0.004f, 0.15f, 0.5f, 0.2f}, 0.5f}, at);
        out.AddTone({Wave::Sine, synth::MidiToHz(notes[i] + 12), 0, 0.04f, {0.002f, 0.25f, 0, 0.1f, true}, 0.2f}, at);
    }
    out.AddTone({Wave::Sine, synth::MidiToHz(48), 0, 0.35f, {0.01f, 0.3f, 0.4f, 0.25f}, 0.35f}, 0.39f);  // C3 under it
    synth::LowPass(out.Samples(), 5000, kRate);
}

// Each effect with the length of its bus, so a clip's length is known before it is rendered.
struct Effect {
    std::string_view name;
    float seconds;
    void (*render)(Bus&);
};

constexpr Effect kEffects[] = {
    {"police", 0.95f, Police},
    {"slide", 0.4f, Slide},
    {"coin", 0.42f, Coin},
    {"rung", 0.75f, Rung},
    {"Getitem", 0.75f, GetItem},
    {"Uiclick", 0.06f, UiClick},
    {"PlayAgian", 1.15f, PlayAgain},
    {"newhighscore", 1.7f, NewHighScore},
    {"maxspeed", 1.05f, MaxSpeed},
    {"xe", 1.5f, EngineStart},
    {"denied", 0.32f, Denied},
    {"runover", 1.05f, RunOver},
};

// The result points into the constant table, so it stays valid for the whole run. It is null for
// an unknown name.
const Effect* FindEffect(std::string_view name) {
    for (const Effect& e : kEffects)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

std::vector<float> RenderEffect(std::string_view name) {
    const Effect* e = FindEffect(name);
    if (!e) return {};
    Bus out = Bus::Seconds(e->seconds);
    e->render(out);
    // Samples() is used as a reference into the local bus, so the explicit move hands over the
    // buffer instead of copying it.
    return std::move(out.Samples());
}

// Uses the same seconds as the bus in RenderEffect, so the count is known without rendering.
// Unknown names give 0.
size_t EffectFrames(std::string_view name) {
    const Effect* e = FindEffect(name);
    return e ? synth::FramesFor(e->seconds) : 0;
}

}  // namespace sb::art

namespace sb {

namespace {

// Each clip at one loudness (its loudest 0.4 s): effects a little hotter than the music's
// layers, so the scene's volumes alone set the balance.
constexpr float kEffectLevelDb = -12;
constexpr float kMusicLevelDb = -15;

bool IsMusic(std::string_view name) { return name == kMusicClip || name == kRunMusicClip; }

}  // namespace

AudioClip SynthesizeGameClip(std::string_view name) {
    std::vector<float> samples = name == kMusicClip      ? art::RenderMusicBed()
                                 : name == kRunMusicClip ? art::RenderMusicDrive()
                                                         : art::RenderEffect(name);
    if (samples.empty()) return {};
    return synth::ToClipAtLevel(std::string(name), std::move(samples), synth::kSampleRate,
                                IsMusic(name) ? kMusicLevelDb : kEffectLevelDb, IsMusic(name));
}

// Renders everything at once, in kGameClipNames order. A name that yields no samples still takes
// its place as an empty clip, so positions keep matching the name list.
std::vector<AudioClip> SynthesizeGameClips() {
    std::vector<AudioClip> clips;
    clips.reserve(kGameClipNames.size());
    for (std::string_view name : kGameClipNames) clips.push_back(SynthesizeGameClip(name));
    return clips;
}

AudioClip GameClipOnDemand(std::string_view name) {
    const size_t frames = IsMusic(name) ? art::MusicLoopFrames() : art::EffectFrames(name);
    if (frames == 0) return {};
    return AudioClip::Rendered(std::string(name), synth::kSampleRate, frames,
                               [n = std::string(name)] { return SynthesizeGameClip(n).samples; });
}

std::vector<AudioClip> GameClipsOnDemand() {
    std::vector<AudioClip> clips;
    clips.reserve(kGameClipNames.size());
    for (std::string_view name : kGameClipNames) clips.push_back(GameClipOnDemand(name));
    return clips;
}

}  // namespace sb
