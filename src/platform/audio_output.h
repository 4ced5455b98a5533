#pragma once
// The sound device as the engine sees it: voices that play clips. The headless backend
// keeps the state without making a sound; the desktop backend drives OpenAL.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sb {

// Mono 16-bit PCM, synthesised at start-up.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<int16_t> samples;
    float Seconds() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

using VoiceId = uint32_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    // Starts `clip` from its beginning; the clip must outlive the voice's use of it.
    virtual void Play(VoiceId voice, const AudioClip& clip) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetParams(VoiceId voice, float pitch, float volume, bool loop) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// Silent output that tracks what would be playing; `Advance` lets clips end in game time.
class NullAudioOutput final : public AudioOutput {
public:
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetParams(VoiceId voice, float pitch, float volume, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(float seconds);

private:
    struct Voice { bool alive = false, playing = false, paused = false, loop = false; float pitch = 1, left = 0; };
    std::vector<Voice> voices_;
};

}  // namespace sb
