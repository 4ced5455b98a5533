#include "settings/SoundVolumes.h"

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "records/saved_records.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {
// The music's layers: their gains follow the game (fade, ducking), so the sound manager
// puts the player's volume over them.
bool IsMusic(const std::string& slot) { return slot == "backgroud" || slot == "backgroudrun"; }
}  // namespace

void SoundVolumes::Start() {
    volumes = this;
    sounds_.clear();
    for (Transform* slot : transform().children())
        if (AudioSource* s = slot->gameObject().GetComponent<AudioSource>())
            if (!IsMusic(slot->gameObject().name)) sounds_.push_back({s, s->volume()});
    Apply();
}

void SoundVolumes::Apply() {
    const Store* store = engine().store();
    const float music = float(records::MusicVolume(store)) / 100;
    const float effects = float(records::EffectsVolume(store)) / 100;
    if (Soundmanager* sound = Soundmanager::soundmanager.get()) {
        sound->SetPlayersMusicVolume(music);
        sound->SetPlayersEffectsVolume(effects);
    }
    for (Sound& s : sounds_)
        if (AudioSource* source = s.source.get()) source->SetVolume(s.made * effects);
}

}  // namespace sb
