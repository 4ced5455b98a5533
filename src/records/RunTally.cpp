#include "records/RunTally.h"

#include "daily/DailyRun.h"
#include "daily/Ghostrunner.h"
#include "platform/engine.h"
#include "platform/store.h"
#include "records/saved_records.h"
#include "runner/Playermuving.h"

namespace sb {

namespace {
// A step longer than this in one frame is the track being pushed back under the runner.
constexpr float kLongestFrameStep = 5;
}  // namespace

void RunTally::Awake() { tally = this; }

void RunTally::Update() {
    Playermuving* runner = Playermuving::player.get();
    if (!runner) return;
    const float z = runner->transform().position().z;
    if (Playermuving::isplay && running_) {
        const float step = z - lastZ_;
        if (step > 0 && step < kLongestFrameStep) distance += step;
    }
    running_ = Playermuving::isplay;
    lastZ_ = z;
}

void RunTally::RunEnded(int score, int coins) {
    RunTally* self = tally.get();
    if (!self) return;
    Store* store = self->engine().store();
    Ghostrunner::RunEnded(score);
    if (store) {
        records::CountRun(*store, {score, coins, self->distance, DailyRun::active, DailyRun::date});
        store->SaveInBackground();
    }
    self->distance = 0;
}

}  // namespace sb
