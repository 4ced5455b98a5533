#include "platform/audio_output.h"

namespace sb {

VoiceId NullAudioOutput::CreateVoice() {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].alive) { voices_[i] = Voice{}; voices_[i].alive = true; return VoiceId(i); }
    voices_.push_back(Voice{});
    voices_.back().alive = true;
    return VoiceId(voices_.size() - 1);
}
void NullAudioOutput::DestroyVoice(VoiceId v) { if (v < voices_.size()) voices_[v].alive = false; }
void NullAudioOutput::Play(VoiceId v, const AudioClip& clip) {
    if (v >= voices_.size()) return;
    voices_[v].playing = true;
    voices_[v].paused = false;
    voices_[v].left = clip.Seconds();
}
void NullAudioOutput::Pause(VoiceId v) { if (v < voices_.size() && voices_[v].playing) voices_[v].paused = true; }
void NullAudioOutput::Resume(VoiceId v) { if (v < voices_.size()) voices_[v].paused = false; }
void NullAudioOutput::Stop(VoiceId v) { if (v < voices_.size()) voices_[v].playing = voices_[v].paused = false; }
void NullAudioOutput::SetParams(VoiceId v, float pitch, float, bool loop) {
    if (v >= voices_.size()) return;
    voices_[v].pitch = pitch;
    voices_[v].loop = loop;
}
bool NullAudioOutput::IsPlaying(VoiceId v) const { return v < voices_.size() && voices_[v].playing && !voices_[v].paused; }
void NullAudioOutput::Advance(float seconds) {
    for (Voice& v : voices_) {
        if (!v.playing || v.paused || v.loop) continue;
        v.left -= seconds * (v.pitch > 0 ? v.pitch : 1.0f);
        if (v.left <= 0) v.playing = false;
    }
}

}  // namespace sb
