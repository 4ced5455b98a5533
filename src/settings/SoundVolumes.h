#pragma once
// The music and effects volumes of the settings, laid over the volumes the sounds were made
// with; the sound switch still mutes both.
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class AudioSource;

class SoundVolumes : public Behaviour {
public:
    inline static Ref<SoundVolumes> volumes;

    void Start() override;
    // Reads the two volumes from the store and sets every sound of this object by them.
    void Apply();

private:
    struct Sound {
        Ref<AudioSource> source;
        float made;  // its volume as built
    };
    std::vector<Sound> sounds_;
};

}  // namespace sb
