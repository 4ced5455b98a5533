#include "world/Shipmuving.h"

#include "platform/engine.h"
#include "platform/transform.h"
#include "runner/Playermuving.h"
#include "track/track_measures.h"
#include "world/train_rules.h"

namespace sb {

void Shipmuving::Awake() { con = gameObject().FindChild("tauchetdi"); }

// A pattern taken up again brings its train back from wherever the last run left it.
void Shipmuving::OnEnable() {
    if (con) PutHome();
}

Vec3 Shipmuving::Home() const {
    // Patterns may place a moving train at the height of the obstacle built before it; the
    // body still stands on the rails like every other train.
    const Vec3 p = transform().position();
    return {p.x, track::kTrainPlacedY, p.z};
}

void Shipmuving::PutHome() { con->transform().SetPosition(Home()); }

void Shipmuving::Update() {
    const Playermuving* runner = Playermuving::player.get();
    if (!runner || !Playermuving::isplay || !con) return;
    const float homeZ = transform().position().z;
    const float runnerZ = runner->transform().position().z;
    if (MovingTrainDrives(homeZ, runnerZ, Playermuving::speedmuving))
        con->transform().Translate({0, 0, -kMovingTrainSpeed * engine().time().deltaTime()});
    if (MovingTrainGoesHome(homeZ, runnerZ, Distance(Home(), con->transform().position()))) PutHome();
}

}  // namespace sb
