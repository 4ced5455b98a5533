#pragma once
// Sound that waits for its device: a browser lets a page start audio only from a player's
// touch, click or key, and warns for every context made before one. Until Open the game's
// voices are kept here, silent; at Open the clips are prepared on the real device and the
// looping voices that are playing (the music) start there. A one-shot sound played before
// Open is not heard.
#include <memory>
#include <vector>

#include "platform/audio_output.h"

namespace sb {

class DeferredAudioOutput final : public AudioOutput {
public:
    // From now on every call goes to `device`, which this keeps.
    void Open(std::unique_ptr<AudioOutput> device);
    bool open() const { return device_ != nullptr; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void SetParams(VoiceId voice, float pitch, float volume, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    void Prepare(const std::vector<AudioClip>& clips) override;
    // The device's clock: its sounds end and its headroom recovers in game time.
    void Advance(float seconds) override;

private:
    struct Voice {
        bool alive = false, playing = false, paused = false, loop = false;
        float pitch = 1, volume = 1;
        // What it played before the device opened; kept, as a device may hold on to a clip.
        std::unique_ptr<AudioClip> clip;
        VoiceId device = 0;               // the device's voice, once open
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::unique_ptr<AudioOutput> device_;
    std::vector<AudioClip> clips_;  // prepared before the device opened
    std::vector<Voice> voices_;     // voice id - 1
};

}  // namespace sb
