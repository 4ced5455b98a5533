#pragma once
// One sound on a scene object: a clip played through a voice of engine().audio().
#include "platform/audio_output.h"
#include "platform/behaviour.h"

namespace sb {

class AudioSource final : public Behaviour {
public:
    const AudioClip* clip = nullptr;  // must outlive the source (the engine's clips do)
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The voice lives on the output it was made on; a different output gets a new one.
    void EnsureVoice();
    void PushParams();

    float volume_ = 1;
    float pitch_ = 1;
    AudioOutput* output_ = nullptr;
    VoiceId voice_ = 0;
};

}  // namespace sb
