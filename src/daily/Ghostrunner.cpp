#include "daily/Ghostrunner.h"

#include <string>

#include "daily/DailyRun.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/store.h"
#include "records/RunTally.h"
#include "records/saved_records.h"
#include "runner/Playermuving.h"

namespace sb {

namespace {

constexpr char kDateMark = '|';

// The recording kept for `date`, or none when the store holds another day's.
std::vector<GhostSample> KeptFor(const Store* store, const std::string& date) {
    if (!store) return {};
    const std::string kept = store->GetString(records::kDailyGhost);
    if (kept.size() <= date.size() || kept.compare(0, date.size(), date) != 0 || kept[date.size()] != kDateMark)
        return {};
    return DecodeGhost(std::string_view(kept).substr(date.size() + 1));
}

}  // namespace

void Ghostrunner::Awake() { ghost = this; }

bool Ghostrunner::Running() const { return figure && figure->activeSelf(); }

void Ghostrunner::StartRun() {
    inRun_ = true;
    runSeconds_ = 0;
    nextSample_ = 0;
    recording_.clear();
    best_ = records::GhostOn(engine().store()) ? KeptFor(engine().store(), DailyRun::date) : std::vector<GhostSample>{};
}

void Ghostrunner::Update() {
    Playermuving* runner = Playermuving::player.get();
    RunTally* tally = RunTally::tally.get();
    bool shown = false;
    if (DailyRun::active && runner && tally) {
        if (!inRun_ && Playermuving::isplay) StartRun();
        const Vec3 at = runner->transform().position();
        if (inRun_ && Playermuving::isplay) {
            runSeconds_ += engine().time().deltaTime();
            for (; nextSample_ <= runSeconds_; nextSample_ += kGhostSampleSeconds)
                recording_.push_back({at.x, at.y, tally->distance});
        }
        if (inRun_ && !best_.empty() && runSeconds_ <= GhostSeconds(best_)) {
            const GhostSample g = GhostAt(best_, runSeconds_);
            // Placed by distance run, so a track pushed back under both keeps them in step.
            transform().SetPosition({g.x, g.y, at.z + g.distance - tally->distance});
            shown = true;
        }
    }
    if (figure && figure->activeSelf() != shown) figure->SetActive(shown);
}

void Ghostrunner::RunEnded(int score) {
    Ghostrunner* self = ghost.get();
    if (!self || !DailyRun::active) return;
    self->inRun_ = false;
    Store* store = self->engine().store();
    if (!store || self->recording_.empty() || score <= records::DailyBest(*store, DailyRun::date)) return;
    store->SetString(records::kDailyGhost, DailyRun::date + kDateMark + EncodeGhost(self->recording_));
}

}  // namespace sb
