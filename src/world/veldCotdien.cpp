/*
 * Adds up frame time and flips the lamp each time half a second has gathered, starting the count
 * again from zero.
 */
#include "world/veldCotdien.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sb {

namespace {
constexpr float kBlinkSeconds = 0.5f;
}  // namespace

void veldCotdien::Start() {
    if (Transform* c = transform().Find("cd")) Child = &c->gameObject();
}

void veldCotdien::Update() {
    time += engine().time().deltaTime();
    if (time < kBlinkSeconds) return;
    time = 0;
    const bool wasOn = onoff;
    onoff = !onoff;
    // The lamp takes the flag's old value, so the first blink switches it off and `onoff` is true
    // while it is dark.
    Child->SetActive(wasOn);
}

}  // namespace sb
