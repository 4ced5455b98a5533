#include "platform/audio/software_mixer.h"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {

// Blocks as short as a sound card's updates: a gain change glides over one.
constexpr size_t kBlock = 256;
// The guard after the headroom: transparent below the knee, and never past −1 dBFS above it.
constexpr float kKnee = 0.80f;
constexpr float kCeiling = 0.8913f;

float SoftLimit(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    const float over = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
    return std::copysign(over, x);
}

}  // namespace

SoftwareMixer::SoftwareMixer(Sink sink, int sampleRate) : sink_(std::move(sink)), rate_(sampleRate) {}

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
    voice.peaks = &PeaksOf(samples);
    voice.heard = voice.gain;  // a new sound starts at its own level, as a source does
    voice.audible = solo_.empty() || std::find(solo_.begin(), solo_.end(), clip.name) != solo_.end();
    voice.playing = voice.frames > 0 && clip.sampleRate > 0;
    voice.paused = false;
}

const PeakEnvelope& SoftwareMixer::PeaksOf(const std::vector<int16_t>& samples) {
    std::unique_ptr<PeakEnvelope>& e = peaks_[{samples.data(), samples.size()}];
    if (!e) e = std::make_unique<PeakEnvelope>(samples);
    return *e;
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
    float peakSum = 0;
    for (const Voice& v : voices_)
        if (Sounding(v)) peakSum += v.peaks->Ahead(size_t(v.position), v.loop) * std::max(v.gain, v.heard);
    const float before = headroom_.gain;
    const float after = headroom_.Follow(peakSum, float(count) / float(rate_));
    // Down at once, back up over the block.
    const float masterFrom = after < before ? after : before;

    bus_.assign(count, 0.0f);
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
            const float s = (float(v.data[at]) + (float(v.data[next]) - float(v.data[at])) * frac) / 32768.0f;
            if (v.audible) bus_[i] += s * (from + slope * float(i));
            v.position += v.step;
        }
        v.heard = v.gain;
    }

    out_.resize(count);
    const float masterSlope = (after - masterFrom) * inv;
    for (size_t i = 0; i < count; ++i) {
        const float y = SoftLimit(bus_[i] * (masterFrom + masterSlope * float(i))) * 32767.0f;
        out_[i] = int16_t(std::lrint(std::clamp(y, -32767.0f, 32767.0f)));
    }
    written_ += count;
    if (sink_) sink_(out_.data(), count);
}

}  // namespace sb
