/*
 * Start launches a coroutine that waits out kLifetime and then destroys the object this component
 * sits on.
 */
#include "sound_fx/veldEffectswendie.h"

#include "platform/engine.h"

namespace sb {

void veldEffectswendie::Start() { StartRoutine(RemoveLater()); }

Routine veldEffectswendie::RemoveLater() {
    co_await Wait(kLifetime);
    engine().scene().Destroy(gameObject());
}

}  // namespace sb
