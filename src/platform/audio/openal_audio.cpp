#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>
#include <unordered_map>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "platform/audio/headroom.h"
#include "platform/audio/openal_audio.h"
#include "platform/log.h"

namespace sb {

namespace {

#ifdef __EMSCRIPTEN__
constexpr float kSpeakerShare = 1;  // the browser's panner is not known: as if one speaker took it all
#else
// OpenAL Soft plays a mono sound at the listener into each of two speakers at 0.596 of its
// level (−4.5 dB, measured through its wave writer): the headroom is for what a speaker gets.
constexpr float kSpeakerShare = 0.596f;
#endif

}  // namespace

struct OpenALAudioOutput::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    struct Voice {
        ALuint source = 0;
        bool alive = false;
        float gain = 1;  // for the master bus's headroom, with the clip's peaks
        const PeakEnvelope* peaks = nullptr;
    };
    // A clip's buffer, with what it was made from so a new clip at a reused address is noticed.
    struct ClipBuffer {
        ALuint buffer = 0;
        std::shared_ptr<PeakEnvelope> peaks;
        const int16_t* samples = nullptr;
        size_t count = 0;
        int rate = 0;
    };
    std::vector<Voice> voices;
    std::unordered_map<const AudioClip*, ClipBuffer> buffers;
    std::thread renderer;  // makes the clips' samples ahead of their first play
    Headroom headroom;

    // The listener's gain is the master bus: turned down before a sound that could pass the
    // ceiling starts, let back up once a frame.
    float PlayingPeakSum() const {
        float sum = 0;
        for (const Voice& v : voices) {
            if (!v.alive || !v.source) continue;
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING || !v.peaks) continue;
            ALint at = 0, loop = 0;
            alGetSourcei(v.source, AL_SAMPLE_OFFSET, &at);
            alGetSourcei(v.source, AL_LOOPING, &loop);
            sum += v.peaks->Ahead(size_t(at < 0 ? 0 : at), loop == AL_TRUE) * v.gain;
        }
        return sum;
    }
    void FollowHeadroom(float seconds, float starting = 0) {
        alListenerf(AL_GAIN, headroom.Follow((PlayingPeakSum() + starting) * kSpeakerShare, seconds));
    }

    ~Impl() {
        if (renderer.joinable()) renderer.join();
        for (Voice& v : voices)
            if (v.source) {
                alSourceStop(v.source);
                alDeleteSources(1, &v.source);
            }
        for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALuint Source(VoiceId v) const { return v < voices.size() && voices[v].alive ? voices[v].source : 0; }

    void Detach(ALuint buffer) {
        for (Voice& v : voices) {
            if (!v.source) continue;
            ALint current = 0;
            alGetSourcei(v.source, AL_BUFFER, &current);
            if (ALuint(current) == buffer) {
                alSourceStop(v.source);
                alSourcei(v.source, AL_BUFFER, 0);
            }
        }
    }

    ALuint BufferFor(const AudioClip& clip) {
        const std::vector<int16_t>& samples = clip.Samples();  // waits for the renderer if it is on it
        auto it = buffers.find(&clip);
        if (it != buffers.end()) {
            const ClipBuffer& b = it->second;
            if (b.samples == samples.data() && b.count == samples.size() && b.rate == clip.sampleRate)
                return b.buffer;
            Detach(b.buffer);
            alDeleteBuffers(1, &b.buffer);
            buffers.erase(it);
        }
        if (samples.empty() || clip.sampleRate <= 0) return 0;
        ClipBuffer b{0, std::make_shared<PeakEnvelope>(samples), samples.data(), samples.size(), clip.sampleRate};
        alGetError();
        alGenBuffers(1, &b.buffer);
        alBufferData(b.buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size() * sizeof(int16_t)),
                     clip.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b.buffer);
            return 0;
        }
        buffers[&clip] = b;
        return b.buffer;
    }
};

OpenALAudioOutput::OpenALAudioOutput(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenALAudioOutput::~OpenALAudioOutput() = default;

namespace {

#ifndef __EMSCRIPTEN__
// ALSA's error handler, as its library declares it; ours drops the message.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card OpenAL Soft and the ALSA library under it print their failed tries to
// the terminal before we say in one line that the game runs silent. Both are told to keep
// quiet through their documented settings, unless the user asked for OpenAL's log or for
// --verbose.
void QuietAudioLibraries() {
    if (VerboseLog() || std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifndef __EMSCRIPTEN__
    // OpenAL loads ALSA itself when it tries it; loading it first (kept loaded for the
    // process) lets the handler be set on the same library. No ALSA, nothing to quiet.
    static void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&DropAlsaMessage);
#endif
}

}  // namespace

std::unique_ptr<OpenALAudioOutput> OpenALAudioOutput::Create(std::string& error, const char* deviceName) {
    QuietAudioLibraries();
    auto impl = std::make_unique<Impl>();
    impl->device = alcOpenDevice(deviceName);
    if (!impl->device) {
        error = std::string("audio: no output device") + (deviceName ? std::string(" named ") + deviceName : "");
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    if (!impl->context || !alcMakeContextCurrent(impl->context)) {
        error = "audio: cannot create an OpenAL context";
        return nullptr;
    }
    return std::unique_ptr<OpenALAudioOutput>(new OpenALAudioOutput(std::move(impl)));
}

VoiceId OpenALAudioOutput::CreateVoice() {
    auto& voices = impl_->voices;
    size_t slot = 0;
    while (slot < voices.size() && voices[slot].alive) ++slot;
    if (slot == voices.size()) voices.emplace_back();
    Impl::Voice& v = voices[slot];
    v.alive = true;
    if (!v.source) {
        alGetError();
        alGenSources(1, &v.source);
        if (alGetError() != AL_NO_ERROR) v.source = 0;  // out of sources: this voice stays silent
    }
    if (v.source) {
        // Game sounds are not placed in space: play them as heard at the listener.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.source, AL_POSITION, 0, 0, 0);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 0);
        alSourcef(v.source, AL_PITCH, 1);
        alSourcef(v.source, AL_GAIN, 1);
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
    }
    return VoiceId(slot);
}

void OpenALAudioOutput::DestroyVoice(VoiceId voice) {
    ALuint s = impl_->Source(voice);
    if (s) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
    }
    if (voice < impl_->voices.size()) impl_->voices[voice].alive = false;  // the source is kept for reuse
}

void OpenALAudioOutput::Play(VoiceId voice, const AudioClip& clip) {
    ALuint s = impl_->Source(voice);
    if (!s) return;
    alSourceStop(s);
    ALuint buffer = impl_->BufferFor(clip);
    alSourcei(s, AL_BUFFER, ALint(buffer));
    if (!buffer) return;
    Impl::Voice& v = impl_->voices[voice];
    v.peaks = impl_->buffers[&clip].peaks.get();
    impl_->FollowHeadroom(0, v.peaks->Ahead(0, false) * v.gain);  // stopped above: counted once, as it starts
    alSourcePlay(s);
}

void OpenALAudioOutput::Advance(float seconds) { impl_->FollowHeadroom(seconds); }

void OpenALAudioOutput::Prepare(const std::vector<AudioClip>& clips) {
#ifdef __EMSCRIPTEN__
    (void)clips;  // no threads in the page: each clip renders on its first play
#else
    if (impl_->renderer.joinable()) impl_->renderer.join();
    // Copies share each clip's samples, so the game's own clips are the ones made.
    impl_->renderer = std::thread([todo = clips] {
        for (const AudioClip& clip : todo) clip.Samples();
    });
#endif
}

void OpenALAudioOutput::Pause(VoiceId voice) {
    ALuint s = impl_->Source(voice);
    if (!s) return;
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) alSourcePause(s);
}

void OpenALAudioOutput::Resume(VoiceId voice) {
    ALuint s = impl_->Source(voice);
    if (!s) return;
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(s);
}

void OpenALAudioOutput::Stop(VoiceId voice) {
    if (ALuint s = impl_->Source(voice)) alSourceStop(s);
}

void OpenALAudioOutput::SetParams(VoiceId voice, float pitch, float volume, bool loop) {
    ALuint s = impl_->Source(voice);
    if (!s) return;
    // OpenAL rejects a pitch of zero or less; keep it audible but slow instead.
    alSourcef(s, AL_PITCH, std::clamp(pitch, 0.01f, 8.0f));
    alSourcef(s, AL_GAIN, std::max(volume, 0.0f));
    impl_->voices[voice].gain = std::clamp(volume, 0.0f, 1.0f);
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenALAudioOutput::IsPlaying(VoiceId voice) const {
    ALuint s = impl_->Source(voice);
    if (!s) return false;
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

std::unique_ptr<AudioOutput> CreateDesktopAudioOrSilent() {
    std::string error;
    if (auto out = OpenALAudioOutput::Create(error)) return out;
    LogLine(error + "; running silent");
    return std::make_unique<NullAudioOutput>();
}

}  // namespace sb
