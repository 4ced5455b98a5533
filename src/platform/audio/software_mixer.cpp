#include "platform/audio/software_mixer.h"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {

// Blocks as short as a sound card's updates: a gain change glides over one.
constexpr size_t kBlock = 256;
// Just under −1 dBFS, for the rounding to 16 bits.
constexpr float kLimitCeiling = 0.89f;

}  // namespace

SoftwareMixer::SoftwareMixer(Sink sink, int sampleRate)
    : sink_(std::move(sink)), rate_(sampleRate), all_(kLookAhead, 0.0f), heard_(kLookAhead, 0.0f) {}

VoiceId SoftwareMixer::CreateVoice() {
    size_t slot = 0;
    while (slot < voices_.size() && voices_[slot].alive) ++slot;
    if (slot == voices_.size()) voices_.emplace_back();
    voices_[slot] = Voice{};
    voices_[slot].alive = true;
    return VoiceId(slot);
}

void SoftwareMixer::DestroyVoice(VoiceId v) {
    if (v < voices_.size()) voices_[v] = Voice{};
}

void SoftwareMixer::Play(VoiceId v, const AudioClip& clip) {
    if (v >= voices_.size() || !voices_[v].alive) return;
    Voice& voice = voices_[v];
    const std::vector<int16_t>& samples = clip.Samples();
    voice.clip = &clip;
    voice.data = samples.data();
    voice.frames = samples.size();
    voice.position = 0;
    voice.step = double(voice.pitch) * double(clip.sampleRate) / double(rate_);
    voice.heard = voice.gain;  // a new sound starts at its own level, as a source does
    voice.audible = solo_.empty() || std::find(solo_.begin(), solo_.end(), clip.name) != solo_.end();
    voice.playing = voice.frames > 0 && clip.sampleRate > 0;
    voice.paused = false;
}

void SoftwareMixer::Pause(VoiceId v) {
    if (v < voices_.size() && voices_[v].playing) voices_[v].paused = true;
}

void SoftwareMixer::Resume(VoiceId v) {
    if (v < voices_.size()) voices_[v].paused = false;
}

void SoftwareMixer::Stop(VoiceId v) {
    if (v < voices_.size()) voices_[v].playing = voices_[v].paused = false;
}

void SoftwareMixer::SetParams(VoiceId v, float pitch, float volume, bool loop) {
    if (v >= voices_.size()) return;
    Voice& voice = voices_[v];
    // The limits a sound card's source takes.
    voice.pitch = std::clamp(pitch, 0.01f, 8.0f);
    voice.gain = std::clamp(volume, 0.0f, 1.0f);
    voice.loop = loop;
    if (voice.clip) voice.step = double(voice.pitch) * double(voice.clip->sampleRate) / double(rate_);
}

bool SoftwareMixer::IsPlaying(VoiceId v) const { return v < voices_.size() && Sounding(voices_[v]); }

void SoftwareMixer::Advance(float seconds) {
    if (seconds <= 0) return;
    due_ += double(seconds) * double(rate_);
    while (double(written_) + 1 <= due_) {
        const size_t count = size_t(std::min<double>(kBlock, std::floor(due_ - double(written_))));
        MixBlock(count);
    }
}

void SoftwareMixer::MixBlock(size_t count) {
    // The block goes in behind the look-ahead's samples; as many come out as went in.
    const size_t ahead = kLookAhead;
    all_.resize(ahead + count);
    heard_.resize(ahead + count);
    std::fill(all_.begin() + long(ahead), all_.end(), 0.0f);
    std::fill(heard_.begin() + long(ahead), heard_.end(), 0.0f);
    const float inv = 1.0f / float(count);
    for (Voice& v : voices_) {
        if (!Sounding(v)) continue;
        const float from = v.heard, slope = (v.gain - v.heard) * inv;
        for (size_t i = 0; i < count; ++i) {
            if (v.position >= double(v.frames)) {
                if (!v.loop) {
                    v.playing = false;
                    break;
                }
                v.position = std::fmod(v.position, double(v.frames));
            }
            const size_t at = size_t(v.position);
            const float frac = float(v.position - double(at));
            const size_t next = at + 1 < v.frames ? at + 1 : (v.loop ? 0 : at);
            const float s = (float(v.data[at]) + (float(v.data[next]) - float(v.data[at])) * frac) / 32768.0f *
                            (from + slope * float(i));
            all_[ahead + i] += s;
            if (v.audible) heard_[ahead + i] += s;
            v.position += v.step;
        }
        v.heard = v.gain;
    }

    // The limiter sees everything that sounds (a solo's hidden parts too) up to a block ahead
    // of what goes out, and glides its gain there over the block, so it is down before a
    // peak arrives: no sample passes the ceiling, and nothing is cut at a corner.
    float peak = 0;
    for (float x : all_) peak = std::max(peak, std::fabs(x));
    const float wanted = peak > kLimitCeiling ? kLimitCeiling / peak : 1.0f;
    const float released = limit_ * std::exp2(float(count) / float(rate_) / kHeadroomReleaseSeconds);
    const float to = std::min(wanted, released), from = limit_;
    out_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float g = from + (to - from) * float(i + 1) * inv;
        out_[i] = int16_t(std::lrint(std::clamp(heard_[i] * g * 32767.0f, -32767.0f, 32767.0f)));
    }
    limit_ = to;
    all_.erase(all_.begin(), all_.begin() + long(count));
    heard_.erase(heard_.begin(), heard_.begin() + long(count));
    written_ += count;
    if (sink_) sink_(out_.data(), count);
}

}  // namespace sb
