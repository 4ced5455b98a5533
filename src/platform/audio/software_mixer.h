#pragma once
// A sound device in software: mixes the voices the game plays into 16-bit samples at the
// game's own clock, as a sound card would hear them (gain, pitch, loops, pauses), but as fast
// as the frames come and the same on every run. Its master bus ends in a limiter that looks
// kLookAhead samples ahead (the latency of a sound card's buffer), so no sample passes
// −1 dBFS. The desktop's OpenAL output keeps the same ceiling by its gains (headroom.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/headroom.h"
#include "platform/audio_output.h"

namespace sb {

class SoftwareMixer final : public AudioOutput {
public:
    // Each block of mixed samples goes to `sink` as it is made.
    using Sink = std::function<void(const int16_t* samples, size_t count)>;
    static constexpr int kDefaultRate = 44100;
    static constexpr size_t kLookAhead = 256;  // samples: the mix comes out this much later

    explicit SoftwareMixer(Sink sink, int sampleRate = kDefaultRate);

    // Only clips of these names are heard (the others still count for the limiter, so the
    // parts sum to the whole mix); empty: all of them.
    void Solo(std::vector<std::string> clipNames) { solo_ = std::move(clipNames); }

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
        float pitch = 1, gain = 1, heard = 0;
        bool alive = false, playing = false, paused = false, loop = false, audible = true;
    };
    bool Sounding(const Voice& v) const { return v.alive && v.playing && !v.paused; }
    void MixBlock(size_t count);

    Sink sink_;
    int rate_;
    std::vector<Voice> voices_;
    std::vector<std::string> solo_;

    float limit_ = 1;                        // the limiter's gain
    std::vector<float> all_, heard_;         // the look-ahead and the block behind it
    double due_ = 0;  // samples the clock has asked for, with its fraction
    uint64_t written_ = 0;
    std::vector<int16_t> out_;
};

}  // namespace sb
