#include "art/synth.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "scene/runner_parts.h"
#include "settings/SoundVolumes.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {

// The mix: every clip is made at one loudness, so these alone set the balance. The music is
// the bed; effects sit a few dB over it, the coin and the boost clearly over, the whistle
// and the engine under them.
struct SlotVolume {
    std::string_view name;
    float volume;
};
constexpr SlotVolume kVolumes[] = {
    {"backgroud", 0.55f}, {"backgroudrun", 0.42f},  // the menu's bed, the run's drums
    {"police", 0.37f},    {"slide", 0.28f},       {"coin", 0.62f},      {"rung", 0.37f},
    {"Getitem", 0.34f},   {"Uiclick", 0.25f},     {"PlayAgian", 0.34f}, {"newhighscore", 0.37f},
    {"maxspeed", 0.37f},  {"xe", 0.27f},          {"denied", 0.31f},    {"runover", 0.37f},
};

float VolumeOf(std::string_view name) {
    for (const SlotVolume& v : kVolumes)
        if (v.name == name) return v.volume;
    return 0.5f;
}

}  // namespace

float SlotVolumeOf(std::string_view clipName) { return VolumeOf(clipName); }

void RegisterRunnerClips(Engine& engine) {
    if (engine.FindClip(std::string(kMusicClip))) return;
    for (AudioClip& clip : GameClipsOnDemand()) engine.clips().push_back(std::move(clip));
}

GameObject& BuildSoundManager(Scene& scene) {
    GameObject& manager = scene.CreateObject("Soundmanager");
    for (std::string_view name : kGameClipNames) {
        GameObject& slot = scene.CreateObject(std::string(name), &manager.transform());
        AudioSource& source = slot.AddComponent<AudioSource>();
        source.clip = scene.engine().FindClip(std::string(name));
        source.loop = name == kMusicClip || name == kRunMusicClip;
        source.SetVolume(VolumeOf(name));
    }
    Soundmanager& sound = manager.AddComponent<Soundmanager>();
    sound.musicVolume = VolumeOf(kMusicClip);
    sound.runMusicVolume = VolumeOf(kRunMusicClip);
    // Every button of the interface clicks as it is pressed.
    scene.engine().SetButtonSound([] {
        if (Soundmanager* s = Soundmanager::soundmanager.get()) s->OpenSoundClic();
    });
    manager.AddComponent<SoundVolumes>();
    return manager;
}

}  // namespace sb
