#pragma once
// A sound device that remembers what each voice was told, for tests of who plays what.
#include <string>
#include <vector>

#include "platform/audio_output.h"

namespace sb {

class RecordingAudioOutput final : public AudioOutput {
public:
    struct Voice {
        const AudioClip* clip = nullptr;  // last clip played
        int plays = 0;                    // Play calls (each starts from the beginning)
        bool playing = false, paused = false, loop = false;
        float pitch = 1, volume = 1;
    };

    VoiceId CreateVoice() override {
        voices_.push_back({});
        return VoiceId(voices_.size() - 1);
    }
    void DestroyVoice(VoiceId) override {}
    void Play(VoiceId v, const AudioClip& clip) override {
        Voice& x = voices_.at(v);
        x.clip = &clip;
        ++x.plays;
        x.playing = true;
        x.paused = false;
    }
    void Pause(VoiceId v) override { if (voices_.at(v).playing) voices_.at(v).paused = true; }
    void Resume(VoiceId v) override { voices_.at(v).paused = false; }
    void Stop(VoiceId v) override { voices_.at(v).playing = voices_.at(v).paused = false; }
    void SetParams(VoiceId v, float pitch, float volume, bool loop) override {
        Voice& x = voices_.at(v);
        x.pitch = pitch;
        x.volume = volume;
        x.loop = loop;
    }
    bool IsPlaying(VoiceId v) const override { return voices_.at(v).playing && !voices_.at(v).paused; }

    // Play calls summed over every voice that played `clipName`.
    int PlaysOf(const std::string& clipName) const {
        int n = 0;
        for (const Voice& v : voices_)
            if (v.clip && v.clip->name == clipName) n += v.plays;
        return n;
    }
    int TotalPlays() const {
        int n = 0;
        for (const Voice& v : voices_) n += v.plays;
        return n;
    }

private:
    std::vector<Voice> voices_;
};

}  // namespace sb
