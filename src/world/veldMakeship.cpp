/*
 * Waits a second, then steps along z from datalocation and lays a train at the steps
 * SpawnerLaysAtStep picks. Laying and LayOneTrain share locationship: the first sets z, the second
 * picks x and moves z on for further cars.
 */
#include "world/veldMakeship.h"

#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "track/track_measures.h"
#include "world/train_rules.h"

namespace sb {

namespace {
constexpr float kStartZ = 40;
constexpr float kFirstCarZ = 60;  // the first step moves it to `datalocation` at once
constexpr float kFirstWait = 1;
constexpr float kStepWait = 0.01f;
}  // namespace

void veldMakeship::Start() {
    locationship.z = kStartZ;
    makeshipinstan = this;
    StartRoutine(Laying(kSpawnerSteps));
}

Routine veldMakeship::Laying(int count) {
    co_await Wait(kFirstWait);
    locationship = {0, track::kTrainPlacedY, kFirstCarZ};
    for (int i = 0; i < count; ++i) {
        // Worked out afresh from i, so the z that LayOneTrain added for extra cars does not shift
        // the next step.
        locationship.z = datalocation + kSpawnerCarSpacing * float(i);
        if (SpawnerLaysAtStep(i)) LayOneTrain();
        co_await Wait(kStepWait);
    }
    datalocation = locationship.z;
}

void veldMakeship::LayOneTrain() {
    Random& random = engine().random();
    randumlocation = random.Range(0, 3);
    LogDetail("cho ra " + std::to_string(randumlocation));
    locationz = random.Range(0, 3);
    locationship.x = SpawnerLaneX(locationz);
    const int cars = SpawnerCars(randumlocation);
    for (int c = 0; c < cars; ++c) {
        // The first car keeps the step's own z; a third stands two spacings on.
        if (c > 0) locationship.z += kSpawnerCarSpacing;
        engine().scene().Instantiate(*ship, locationship, transform().rotation());
    }
}

}  // namespace sb
