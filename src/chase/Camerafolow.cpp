#include "chase/Camerafolow.h"

#include "chase/Perencamera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "platform/vibration.h"
#include "records/saved_records.h"
#include "runner/Manageritem.h"
#include "runner/Playermuving.h"
#include "sound_fx/Soundmanager.h"

namespace sb {

namespace {

// Where the runner stands in the menu is behind this line; there the camera keeps the
// rotation its animation gives it.
constexpr float kMenuZ = -2;
// A jetpack flag ends once the runner is this low and falling.
constexpr float kLandedY = 4.1f;
constexpr float kFallingSpeed = -1;
constexpr int kBuzzMilliseconds = 60;  // a stumble or a crash: felt, not a ring

}  // namespace

void Camerafolow::Start() {
    camfolowplayer = this;
    alowcall = true;
    if (Camera* cam = gameObject().GetComponent<Camera>()) cam->layerCullDistances[kNearLayer] = kNearLayerDistance;
}

void Camerafolow::LateUpdate() {
    const Playermuving* runner = Playermuving::player.get();
    if (Playermuving::isplay && Perencamera::isfolowwenstartnew && folowtofly)
        transform().SetPosition(folowtofly->transform().position());
    if (!runner) return;
    const Vec3 at = runner->transform().position();
    if (Playermuving::isplay && (Manageritem::baycoin || Manageritem::baylongcoin)) {
        Manageritem::giay = false;
        const Rigidbody* body = runner->rb.get();
        // Both tests are needed: a runner just taking off is also low, but is not falling, so the
        // flight goes on. Without a body the flags are left alone.
        const bool down = at.y <= kLandedY && body && body->velocity().y < kFallingSpeed;
        if (down) Manageritem::baycoin = Manageritem::baylongcoin = false;
    }
    if (at.z <= kMenuZ || !tagetlockat) return;
    const Vec3 look = tagetlockat->transform().position() - transform().position();
    // A zero vector has no direction to look along.
    if (look.Length() < 1e-4f) return;
    const Quat to = Quat::LookRotation(look);
    // At speed 1.5 and a 0.02 s frame this closes 3% of the turn; at 100 the product clamps to 1
    // and the camera faces its target at once.
    transform().SetRotation(Slerp(transform().rotation(), to, Clamp01(speed * engine().time().deltaTime())));
}

Routine Camerafolow::Effect() {
    if (Soundmanager::soundmanager) Soundmanager::soundmanager->Playruang();
    if (records::VibrationOn(engine().store())) Vibrate(kBuzzMilliseconds);
    if (records::ReducedMotion(engine().store())) co_return;  // the crash is heard, not shaken
    Vec2 offset{0.2f, 0.2f};
    for (int i = 0; i < 6; ++i) {
        co_await Wait(0.02f);
        transform().Translate({offset.x, offset.y, 0});
        offset = {-offset.x, -offset.y};
    }
}

void Camerafolow::Intanceectff() {
    if (records::ReducedMotion(engine().store())) return;
    const Vec3 p = transform().position();
    GameObject& copy = engine().scene().Instantiate(*Effects, Vec3{p.x, p.y - 2, p.z + 5}, transform().rotation());
    child = &copy;
    copy.transform().SetParent(&transform(), true);
}

// Lowers the camera by 18 * 0.1 = 1.8 units. alowcall turns away further calls until one second
// after the drop, so drops cannot stack.
Routine Camerafolow::dowcamwenFly() {
    if (!alowcall) co_return;
    alowcall = false;
    for (int i = 0; i < 18; ++i) {
        co_await Wait(0.001f);
        transform().Translate({0, -0.1f, 0});
    }
    co_await Wait(1);
    alowcall = true;
}

void Camerafolow::ShowShop3D() { gameObject().GetComponent<Camera>()->orthographic = true; }
void Camerafolow::HideShop3D() { gameObject().GetComponent<Camera>()->orthographic = false; }

Routine Camerafolow::delaytofolowleft() { co_await Wait(0.1f); }
Routine Camerafolow::delaytofolowright() { co_await Wait(0.2f); }
Routine Camerafolow::delaycameraup(float) { co_await Wait(0.01f); }
Routine Camerafolow::dowcamera(float) { co_await Wait(0.00001f); }

}  // namespace sb
