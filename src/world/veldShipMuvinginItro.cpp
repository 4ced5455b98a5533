/*
 * Start lets IntroTrainSpeed settle the speed from the object's name; Update slides the train and
 * rewrites its position only when IntroTrainLoopX changes x.
 */
#include "world/veldShipMuvinginItro.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "world/train_rules.h"

namespace sb {

void veldShipMuvinginItro::Start() { speed = IntroTrainSpeed(gameObject().name, speed); }

void veldShipMuvinginItro::Update() {
    Transform& t = transform();
    t.Translate({0, 0, speed * engine().time().deltaTime()});
    const Vec3 p = t.position();
    if (const float x = IntroTrainLoopX(p.x); x != p.x) t.SetPosition({x, p.y, p.z});
}

}  // namespace sb
