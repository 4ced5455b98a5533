#include "runner/Onhaveitemgiay.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/Playermuving.h"

namespace sb {

namespace {

// Under this gravity alone, 5 up against 15 down peaks after 1/3 s, about 0.83 units up.
constexpr Vec3 kBounce{0, 5, 0};
constexpr Vec3 kBounceGravity{0, -15, 0};

}  // namespace

void Onhaveitemgiay::OnTriggerEnter(Collider& other) {
    const GameObject& o = other.gameObject();
    if (o.CompareTag("coin") || o.CompareTag(gameObject().tag) || o.CompareTag("Player")) return;
    if (!Playermuving::isplay) return;
    Playermuving::player->rb->SetVelocity(kBounce);
    engine().SetGravity(kBounceGravity);
}

}  // namespace sb
