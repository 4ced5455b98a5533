#include "art/synth.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "scene/runner_parts.h"
#include "settings/SoundVolumes.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {

constexpr float kMusicVolume = 0.45f;
constexpr float kEffectVolume = 0.8f;

}  // namespace

void RegisterRunnerClips(Engine& engine) {
    if (engine.FindClip(std::string(kGameClipNames[0]))) return;
    for (AudioClip& clip : GameClipsOnDemand()) engine.clips().push_back(std::move(clip));
}

GameObject& BuildSoundManager(Scene& scene) {
    GameObject& manager = scene.CreateObject("Soundmanager");
    for (std::string_view name : kGameClipNames) {
        GameObject& slot = scene.CreateObject(std::string(name), &manager.transform());
        AudioSource& source = slot.AddComponent<AudioSource>();
        source.clip = scene.engine().FindClip(std::string(name));
        const bool music = name == kGameClipNames[0];
        source.loop = music;
        source.SetVolume(music ? kMusicVolume : kEffectVolume);
    }
    manager.AddComponent<Soundmanager>();
    manager.AddComponent<SoundVolumes>();
    return manager;
}

}  // namespace sb
