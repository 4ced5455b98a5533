/*
 * Drives coroutines on behalf of behaviours. Starting a routine moves its frame into a record and
 * runs it at once up to its first suspension; each await leaves a wait description in the promise,
 * and later passes compare that with the clock to decide whom to resume. The clock must therefore
 * be set before each pass. A finished, failed or orphaned routine has its frame destroyed
 * immediately, while its empty record stays in the list until no routine is running.
 */
#include "platform/detail/routine_runner.h"

#include <algorithm>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"

namespace sb {

bool RoutineHandle::done() const { return runner_ ? runner_->IsDone(id_) : true; }

// Nothing is registered with the awaited routine. The waiter just notes its id, and Due polls that
// id on later passes.
void RoutineHandle::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = {};
    w.kind = detail::RoutineWait::Kind::Routine;
    w.target = id_;
    w.frame = h.promise().runner->clock().frame;
}

namespace detail {

void BeginWait(Routine::Handle h, RoutineWait::Kind kind, double seconds) {
    const RoutineClock& c = h.promise().runner->clock();
    RoutineWait& w = h.promise().wait;
    w = {};
    w.kind = kind;
    w.frame = c.frame;
    w.step = c.physicsSteps;
    if (kind == RoutineWait::Kind::Seconds) w.until = c.gameTime + seconds;
    if (kind == RoutineWait::Kind::Realtime) w.until = c.realTime + seconds;
}

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Start(Routine routine, Behaviour& owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto rec = std::make_unique<Record>();
    rec->handle = h;
    rec->owner = Ref<Behaviour>(owner);
    rec->object = Ref<GameObject>(owner.gameObject());
    // Comparing this count later reveals an object that was switched off and on again between two
    // passes, which a plain active check would miss.
    rec->deactivations = owner.gameObject().deactivations();
    rec->id = nextId_++;
    // The promise needs its runner before the first Step, because awaits read the clock through
    // it.
    h.promise().runner = this;
    h.promise().id = rec->id;
    Record& r = *rec;
    records_.push_back(std::move(rec));
    // Made before Step because a routine that finishes in its first step has its record erased by
    // Compact, after which `r` must not be used.
    RoutineHandle handle(this, r.id);
    Step(r);
    if (depth_ == 0) Compact();
    return handle;
}

// The routine lives as long as its owner and object exist and the object has stayed active since
// the start. The behaviour's own enabled state is not consulted.
bool RoutineRunner::OwnerStillHolds(const Record& r) const {
    GameObject* go = r.object.get();
    return r.owner.get() && go && go->activeInHierarchy() && go->deactivations() == r.deactivations;
}

bool RoutineRunner::Due(const Record& r, bool physicsPass) const {
    const RoutineWait& w = r.handle.promise().wait;
    using K = RoutineWait::Kind;
    if (physicsPass) return w.kind == K::PhysicsStep && clock_.physicsSteps > w.step;
    switch (w.kind) {
        case K::Seconds: return clock_.frame > w.frame && clock_.gameTime >= w.until;
        case K::Realtime: return clock_.frame > w.frame && clock_.realTime >= w.until;
        case K::Frame: return clock_.frame > w.frame;
        // No frame check here: a waiter that stands after its target in the list can resume in the
        // very pass that finishes the target, while one standing before it waits for the next
        // pass.
        case K::Routine: return IsDone(w.target);
        default: return false;
    }
}

void RoutineRunner::End(Record& r) {
    if (r.handle) r.handle.destroy();
    // The empty handle marks the record as ended for Pass, IsDone and Compact.
    r.handle = {};
}

void RoutineRunner::Step(Record& r) {
    Routine::Handle h = r.handle;
    h.promise().wait.kind = RoutineWait::Kind::None;
    // While the depth is above zero, a nested Start does not compact, so the records that an outer
    // Pass is indexing keep their positions.
    ++depth_;
    h.resume();
    --depth_;
    if (auto error = h.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const MissingReference& e) {
            LogLine(std::string("routine ended by a missing reference: ") + e.what());
        } catch (const std::exception& e) {
            LogLine(std::string("routine ended by an error: ") + e.what());
        } catch (...) {
            LogLine("routine ended by an unknown error");
        }
        End(r);
    } else if (h.done()) {
        End(r);
    }
}

void RoutineRunner::Pass(bool physicsPass) {
    // The count is fixed up front because resumed routines may start others. Those have already
    // run their first step in Start and are first checked in the next pass.
    size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        Record& r = *records_[i];
        if (!r.handle) continue;
        if (!OwnerStillHolds(r)) { End(r); continue; }
        if (Due(r, physicsPass)) Step(r);
    }
    if (depth_ == 0) Compact();
}

void RoutineRunner::ResumeDue() { Pass(false); }
void RoutineRunner::ResumeAfterPhysicsStep() { Pass(true); }

void RoutineRunner::Compact() {
    records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return !r->handle; }),
                   records_.end());
}

// Ids count upwards and are not reused, so an id with no record belongs to a routine that has
// ended and been compacted away.
bool RoutineRunner::IsDone(uint64_t id) const {
    for (const auto& r : records_)
        if (r->id == id) return !r->handle;
    return true;
}

// Must not be called from inside a running routine, since destroying a coroutine that is not
// suspended is undefined behaviour.
void RoutineRunner::Clear() {
    for (auto& r : records_) End(*r);
    records_.clear();
}

size_t RoutineRunner::LiveCount() const {
    return size_t(std::count_if(records_.begin(), records_.end(), [](const auto& r) { return bool(r->handle); }));
}

}  // namespace detail
}  // namespace sb
