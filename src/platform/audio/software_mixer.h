#pragma once
// A sound device in software: mixes the voices the game plays into 16-bit samples at the
// game's own clock, as a sound card would hear them (gain, pitch, loops, pauses, the master
// bus's headroom), but as fast as the frames come and the same on every run.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/headroom.h"
#include "platform/audio_output.h"

namespace sb {

class SoftwareMixer final : public AudioOutput {
public:
    // Each block of mixed samples goes to `sink` as it is made.
    using Sink = std::function<void(const int16_t* samples, size_t count)>;
    static constexpr int kDefaultRate = 44100;

    explicit SoftwareMixer(Sink sink, int sampleRate = kDefaultRate);

    // Only clips of these names are heard (the others still count for the headroom, so the
    // parts sum to the whole mix); empty: all of them.
    void Solo(std::vector<std::string> clipNames) { solo_ = std::move(clipNames); }
    int sampleRate() const { return rate_; }
    // Samples handed to the sink so far.
    uint64_t written() const { return written_; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetParams(VoiceId voice, float pitch, float volume, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    // Mixes the samples that `seconds` more of the clock stand for.
    void Advance(float seconds) override;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        const int16_t* data = nullptr;
        size_t frames = 0;
        double position = 0;  // in the clip's samples
        double step = 1;      // clip samples a mixed sample
        const PeakEnvelope* peaks = nullptr;
        float pitch = 1, gain = 1, heard = 0;
        bool alive = false, playing = false, paused = false, loop = false, audible = true;
    };
    bool Sounding(const Voice& v) const { return v.alive && v.playing && !v.paused; }
    void MixBlock(size_t count);
    const PeakEnvelope& PeaksOf(const std::vector<int16_t>& samples);

    Sink sink_;
    int rate_;
    std::vector<Voice> voices_;
    std::vector<std::string> solo_;
    // By the clip's samples (where and how many, so a new clip at an old address is noticed).
    std::map<std::pair<const int16_t*, size_t>, std::unique_ptr<PeakEnvelope>> peaks_;
    Headroom headroom_;
    double due_ = 0;  // samples the clock has asked for, with its fraction
    uint64_t written_ = 0;
    std::vector<float> bus_;
    std::vector<int16_t> out_;
};

}  // namespace sb
