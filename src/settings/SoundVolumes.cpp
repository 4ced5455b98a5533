#include "settings/SoundVolumes.h"

#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "records/saved_records.h"

namespace sb {

namespace {
constexpr const char* kMusicSlot = "backgroud";
}  // namespace

void SoundVolumes::Start() {
    volumes = this;
    sounds_.clear();
    for (Transform* slot : transform().children())
        if (AudioSource* s = slot->gameObject().GetComponent<AudioSource>())
            sounds_.push_back({s, s->volume(), slot->gameObject().name == kMusicSlot});
    Apply();
}

void SoundVolumes::Apply() {
    const Store* store = engine().store();
    const float music = float(records::MusicVolume(store)) / 100;
    const float effects = float(records::EffectsVolume(store)) / 100;
    for (Sound& s : sounds_)
        if (AudioSource* source = s.source.get()) source->SetVolume(s.made * (s.music ? music : effects));
}

}  // namespace sb
