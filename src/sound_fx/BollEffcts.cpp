#include "sound_fx/BollEffcts.h"

#include "economy/managerdata.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {
constexpr float kGrowSpeed = 3;
// At 3 units a second for 3 seconds, opening adds about 9 to each axis and closing takes off as
// much.
constexpr float kGrowSeconds = 3;
constexpr Vec3 kSpinPerFrame{6, 5, 4};  // degrees, per frame whatever its length
}  // namespace

void BollEffcts::Start() {
    instance = this;
    Open();
}

void BollEffcts::Open() {
    issow = true;
    speed = kGrowSpeed;
    StartRoutine(delayhide(true));
}

void BollEffcts::Close() {
    issow = true;
    speed = -kGrowSpeed;
    StartRoutine(delayhide(false));
}

Routine BollEffcts::delayhide(bool value) {
    co_await Wait(kGrowSeconds);
    issow = false;
    if (!value) gameObject().SetActive(false);
}

void BollEffcts::OnEnable() {
    if (AudioSource* hum = gameObject().GetComponent<AudioSource>())
        hum->SetEnabled(managerdata::manager && managerdata::manager->getsetting() == 1);
    FollowEffectsVolume();
}

void BollEffcts::FollowEffectsVolume() {
    if (AudioSource* hum = gameObject().GetComponent<AudioSource>()) hum->SetVolume(Soundmanager::PlayersEffectsVolume());
}

void BollEffcts::Update() {
    Transform& t = transform();
    if (issow) {
        const float d = speed * engine().time().deltaTime();
        const Vec3 s = t.localScale() + Vec3{d, d, d};
        // A shrink that overshoots by a frame's rounding must not turn the ball inside out.
        t.SetLocalScale({s.x < 0 ? 0 : s.x, s.y < 0 ? 0 : s.y, s.z < 0 ? 0 : s.z});
    }
    t.Rotate(kSpinPerFrame);
}

}  // namespace sb
