#include "platform/deferred_audio.h"

#include <utility>

namespace sb {

DeferredAudioOutput::Voice* DeferredAudioOutput::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const DeferredAudioOutput::Voice* DeferredAudioOutput::Find(VoiceId voice) const {
    return voice >= 1 && voice <= voices_.size() && voices_[voice - 1].alive ? &voices_[voice - 1] : nullptr;
}

void DeferredAudioOutput::Open(std::unique_ptr<AudioOutput> device) {
    if (device_ || !device) return;
    device_ = std::move(device);
    if (!clips_.empty()) device_->Prepare(clips_);
    clips_.clear();
    for (Voice& v : voices_) {
        if (!v.alive) continue;
        v.device = device_->CreateVoice();
        device_->SetParams(v.device, v.pitch, v.volume, v.loop);
        if (v.playing && v.loop && v.clip) {
            device_->Play(v.device, *v.clip);
            if (v.paused) device_->Pause(v.device);
        }
    }
}

VoiceId DeferredAudioOutput::CreateVoice() {
    voices_.emplace_back();
    Voice& v = voices_.back();
    v.alive = true;
    if (device_) v.device = device_->CreateVoice();
    return VoiceId(voices_.size());
}

void DeferredAudioOutput::DestroyVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (device_) device_->DestroyVoice(v->device);
    *v = Voice{};
}

void DeferredAudioOutput::Play(VoiceId voice, const AudioClip& clip) {
    Voice* v = Find(voice);
    if (!v) return;
    if (device_) return device_->Play(v->device, clip);
    v->clip = std::make_unique<AudioClip>(clip);
    v->playing = true;
    v->paused = false;
}

void DeferredAudioOutput::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (device_) return device_->Pause(v->device);
    if (v->playing) v->paused = true;
}

void DeferredAudioOutput::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (device_) return device_->Resume(v->device);
    v->paused = false;
}

void DeferredAudioOutput::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (device_) return device_->Stop(v->device);
    v->playing = v->paused = false;
    v->clip.reset();
}

void DeferredAudioOutput::SetParams(VoiceId voice, float pitch, float volume, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    if (device_) return device_->SetParams(v->device, pitch, volume, loop);
    v->pitch = pitch;
    v->volume = volume;
    v->loop = loop;
}

bool DeferredAudioOutput::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    if (device_) return device_->IsPlaying(v->device);
    // A one-shot sound is over at once, unheard; a loop goes on until it is stopped.
    return v->playing && v->loop && !v->paused;
}

void DeferredAudioOutput::Advance(float seconds) {
    if (device_) device_->Advance(seconds);
}

void DeferredAudioOutput::Prepare(const std::vector<AudioClip>& clips) {
    if (device_) return device_->Prepare(clips);
    clips_ = clips;
}

}  // namespace sb
