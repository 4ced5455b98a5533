#pragma once
// Sound through OpenAL: OpenAL Soft on the desktop, Emscripten's Web Audio OpenAL in a browser.
#include <memory>
#include <string>

#include "platform/audio_output.h"

namespace sb {

// One AL source per voice, one AL buffer per clip (uploaded the
// first time the clip plays; clips on demand are rendered ahead on a thread of their own). Use one per process: the AL context is made current globally.
class OpenALAudioOutput final : public AudioOutput {
public:
    // Opens the default device, or the named one. Null with a reason when there is none.
    static std::unique_ptr<OpenALAudioOutput> Create(std::string& error, const char* deviceName = nullptr);
    ~OpenALAudioOutput() override;

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetParams(VoiceId voice, float pitch, float volume, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    void Prepare(const std::vector<AudioClip>& clips) override;
    void Advance(float seconds) override;

    struct Impl;

private:
    explicit OpenALAudioOutput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace sb
