#pragma once
// The sound device as the engine sees it: voices that play clips. The headless backend
// keeps the state without making a sound; the desktop backend drives OpenAL.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sb {

// Mono 16-bit PCM: given whole, or rendered on demand. A rendered clip knows its length at
// once and makes its samples the first time an output that makes sound asks for them, so a
// silent run never pays for them.
struct AudioClip {
    using Render = std::function<std::vector<int16_t>()>;

    std::string name;
    int sampleRate = 22050;
    std::vector<int16_t> samples;  // a clip given whole

    // A clip of `frames` samples that `render` makes when first asked (once, from any thread).
    static AudioClip Rendered(std::string name, int sampleRate, size_t frames, Render render);

    size_t Frames() const;
    float Seconds() const { return sampleRate > 0 ? float(Frames()) / float(sampleRate) : 0.0f; }
    // The samples, rendering them first if they are not made yet.
    const std::vector<int16_t>& Samples() const;
    // Whether the samples exist yet (always, for a clip given whole).
    bool HasSamples() const;

private:
    struct Pending;
    std::shared_ptr<Pending> pending_;  // shared by copies, so a clip renders once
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
    // The clips the game will play, once they are all known: an output that makes sound may
    // render them ahead, so the first play does not wait. Silent outputs leave them alone.
    virtual void Prepare(const std::vector<AudioClip>& /*clips*/) {}
    // The game's clock moved on by `seconds` (once a frame, after the frame's plays).
    virtual void Advance(float /*seconds*/) {}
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
    void Advance(float seconds) override;

private:
    struct Voice { bool alive = false, playing = false, paused = false, loop = false; float pitch = 1, left = 0; };
    std::vector<Voice> voices_;
};

}  // namespace sb
