#pragma once
// A small synthesiser for the game's music and sound effects: oscillators, envelopes, pitch
// sweeps, filters, a mixing bus and a step sequencer. Everything renders to mono float at
// 22050 Hz and ends as an AudioClip of 16-bit samples.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_output.h"

namespace sb {
namespace synth {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One cycle of `wave` at `phase` in [0, 1); noise ignores the phase and advances `noiseState`.
float Oscillate(Wave wave, float phase, float duty, uint32_t& noiseState);

struct Envelope {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.08f;  // seconds, level 0..1
    bool squared = false;  // square the level: percussive, roughly exponential decays
    // Level `t` seconds after the note starts, for a note held `held` seconds (then released).
    float Level(float t, float held) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440;    // Hz at the start
    float endFrequency = 0;   // swept to exponentially over the whole sound; 0 keeps the pitch
    float duration = 0.2f;    // held time; the envelope's release follows
    Envelope envelope;
    float volume = 0.5f;
    float duty = 0.5f;        // pulse width of a square
    float vibratoHz = 0;
    float vibratoSemitones = 0;
};

float MidiToHz(float midi);
// Samples in `seconds` of sound (what Bus::Seconds holds).
size_t FramesFor(float seconds, int sampleRate = kSampleRate);

// A mono mixing bus.
class Bus {
public:
    explicit Bus(size_t samples, int sampleRate = kSampleRate);
    static Bus Seconds(float seconds, int sampleRate = kSampleRate);

    // With `wrap`, sound running past the end comes back in at the start (for loops);
    // without it, it is cut at the end.
    void AddTone(const Tone& tone, float startSeconds, bool wrap = false);
    void Mix(const Bus& other, float gain = 1, float startSeconds = 0, bool wrap = false);
    void Gain(float gain);
    float Peak() const;

    int SampleRate() const { return rate_; }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::vector<float> samples_;
    int rate_;
    uint32_t noise_ = 0x12345678u;
};

// Filters work in place. With `circular`, the filter runs as if the buffer repeated forever,
// so a loop stays seamless.
void LowPass(std::vector<float>& samples, float cutoffHz, int sampleRate, bool circular = false);
void HighPass(std::vector<float>& samples, float cutoffHz, int sampleRate, bool circular = false);
// Resonant band-pass whose centre glides exponentially from `fromHz` to `toHz`.
void SweepBandPass(std::vector<float>& samples, float fromHz, float toHz, float q, int sampleRate);
void SweepLowPass(std::vector<float>& samples, float fromHz, float toHz, float q, int sampleRate);
// Feedback echo; circular for loops.
void Echo(std::vector<float>& samples, float delaySeconds, float feedback, int sampleRate, bool circular = false);

// Notes on a step grid.
struct Note {
    int step = 0;
    int length = 1;    // in steps
    float midi = 60;
    float volume = 1;  // against the instrument's
};
struct Track {
    Tone instrument;  // frequency and duration come from each note
    std::vector<Note> notes;
};
void Sequence(Bus& bus, const Track& track, float stepSeconds, bool wrap);

// Scales to `peak` of full scale (never above) and converts.
AudioClip ToClip(std::string name, const std::vector<float>& samples, int sampleRate = kSampleRate,
                 float peak = 0.85f);

// Clips are matched by how loud they sound, not by their peaks: the RMS of the loudest
// stretch of this length sets a clip's level.
constexpr float kLevelWindowSeconds = 0.4f;
constexpr float kDcCutHz = 20;     // below the ear: what is left there is offset, not sound
constexpr float kClipPeak = 0.97f;  // a clip never reaches its own full scale
// The RMS of the loudest `windowSeconds` (a shorter clip is measured over the whole window).
float LoudestRms(const std::vector<float>& samples, int sampleRate, float windowSeconds);
// Takes out DC (a loop's mean, so its seam stays; below kDcCutHz for a one-shot), then scales the loudest stretch to `levelDb` dBFS
// RMS, or to kClipPeak when that is reached first, and converts.
AudioClip ToClipAtLevel(std::string name, std::vector<float> samples, int sampleRate, float levelDb, bool loop);

}  // namespace synth

// "backgroud" is the music's loop for the menu and "backgroudrun" the layer a run adds on
// top, the same length so they play in step; the rest are one-shot effects.
inline constexpr std::array<std::string_view, 14> kGameClipNames = {
    "backgroud", "police", "slide", "coin", "rung", "Getitem", "Uiclick", "PlayAgian", "newhighscore", "maxspeed",
    "xe", "denied", "backgroudrun", "runover"};
inline constexpr std::string_view kMusicClip = "backgroud", kRunMusicClip = "backgroudrun";

// The named clip; an empty clip for a name not in kGameClipNames.
AudioClip SynthesizeGameClip(std::string_view name);
std::vector<AudioClip> SynthesizeGameClips();
// The same clips, rendered when an output first asks for their samples; their lengths are
// known at once.
AudioClip GameClipOnDemand(std::string_view name);
std::vector<AudioClip> GameClipsOnDemand();

}  // namespace sb
