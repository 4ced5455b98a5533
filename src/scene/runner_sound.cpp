#include "art/synth.h"
#include "platform/audio_source.h"
#include "platform/detail/ui_system.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "scene/runner_parts.h"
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
    {"backgroud", 0.72f}, {"backgroudrun", 0.54f},  // the menu's bed, the run's drums
    {"police", 0.48f},    {"slide", 0.36f},       {"coin", 0.54f},      {"rung", 0.48f},
    {"Getitem", 0.44f},   {"Uiclick", 0.32f},     {"PlayAgian", 0.44f}, {"newhighscore", 0.48f},
    {"maxspeed", 0.48f},  {"xe", 0.34f},          {"denied", 0.4f},     {"runover", 0.48f},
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
    scene.engine().ui().SetClickSound([] {
        if (Soundmanager* s = Soundmanager::soundmanager.get()) s->OpenSoundClic();
    });
    return manager;
}

}  // namespace sb
