/*
 * Clips either carry their samples or share a Pending block that renders them on first use, and a
 * silent output tracks voices without touching samples. Copies of a rendered clip point at the
 * same block, so one render serves them all. On the silent output, Play loads a voice with the
 * clip's length in seconds and Advance counts it down until the voice ends.
 */
#include "platform/audio_output.h"

#include <atomic>
#include <mutex>

namespace sb {

struct AudioClip::Pending {
    size_t frames = 0;
    Render render;
    std::once_flag once;
    std::vector<int16_t> samples;
    std::atomic<bool> done{false};
};

AudioClip AudioClip::Rendered(std::string name, int sampleRate, size_t frames, Render render) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = sampleRate;
    clip.pending_ = std::make_shared<Pending>();
    clip.pending_->frames = frames;
    clip.pending_->render = std::move(render);
    return clip;
}

size_t AudioClip::Frames() const { return pending_ ? pending_->frames : samples.size(); }

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!pending_) return samples;
    Pending& p = *pending_;
    // Concurrent callers wait here until the first finishes. If render throws, the flag stays
    // unset and the next call tries again.
    std::call_once(p.once, [&p] {
        p.samples = p.render ? p.render() : std::vector<int16_t>{};
        // The length was promised before the samples existed; keep the promise.
        p.samples.resize(p.frames);
        // Frees whatever the callable captured, since it won't run again.
        p.render = nullptr;
        // Pairs with the acquire load in HasSamples: a thread that reads true also sees the
        // finished samples.
        p.done.store(true, std::memory_order_release);
    });
    return p.samples;
}

bool AudioClip::HasSamples() const {
    if (!pending_) return true;
    return pending_->done.load(std::memory_order_acquire);
}

VoiceId NullAudioOutput::CreateVoice() {
    // Ids are indexes into voices_, so dead slots are reset and reused rather than erased, which
    // would shift the other ids.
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
        // Pitch scales the countdown: at pitch 2, advancing 0.25 s takes 0.5 s off. Zero or
        // negative pitch counts as 1.
        v.left -= seconds * (v.pitch > 0 ? v.pitch : 1.0f);
        if (v.left <= 0) v.playing = false;
    }
}

}  // namespace sb
