/*
 * Forwards a component's requests to its owner's transform, engine and scene, so it needs an owner
 * first.
 */
#include "platform/behaviour.h"

#include "platform/detail/routine_runner.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace sb {

Transform& Behaviour::transform() const { return owner_->transform(); }
Engine& Behaviour::engine() const { return owner_->engine(); }

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again skips the scene refresh.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->scene().RefreshBehaviour(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return engine().routines().Start(std::move(routine), *this);
}

}  // namespace sb
