/*
 * Drives one voice on the engine's current audio output, created lazily by the first Play. The
 * remembered output pointer is compared with the current one before each use, so a voice id never
 * reaches an output that did not issue it.
 */
#include "platform/audio_source.h"

#include "platform/engine.h"

namespace sb {

void AudioSource::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    PushParams();
}

void AudioSource::SetPitch(float p) {
    pitch_ = p;
    PushParams();
}

void AudioSource::EnsureVoice() {
    AudioOutput& out = engine().audio();
    if (output_ == &out) return;
    output_ = &out;
    voice_ = out.CreateVoice();
}

void AudioSource::PushParams() {
    if (output_ && output_ == &engine().audio()) output_->SetParams(voice_, pitch_, volume_, loop);
}

void AudioSource::Play() {
    if (!clip) return;
    EnsureVoice();
    // A change to the public loop field reaches the voice only through a push like this one.
    output_->SetParams(voice_, pitch_, volume_, loop);
    output_->Play(voice_, *clip);
}

void AudioSource::Pause() {
    if (output_ == &engine().audio()) output_->Pause(voice_);
}

void AudioSource::UnPause() {
    if (output_ == &engine().audio()) output_->Resume(voice_);
}

void AudioSource::Stop() {
    if (output_ == &engine().audio()) output_->Stop(voice_);
}

bool AudioSource::isPlaying() const { return output_ == &engine().audio() && output_->IsPlaying(voice_); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// A sound on a hidden object falls silent, as it would on the phone.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (output_ == &engine().audio()) output_->DestroyVoice(voice_);
    // With null here, later Pause, Stop and isPlaying calls do nothing.
    output_ = nullptr;
}

}  // namespace sb
