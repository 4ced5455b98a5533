#include "sound_fx/paintcans.h"

#include "platform/game_object.h"
#include "platform/physics_components.h"

namespace sb {

namespace {

bool IsPaint(const Collider& other) { return other.gameObject().name == "pain"; }

}  // namespace

void paintcans::OnTriggerEnter(Collider& other) {
    if (IsPaint(other)) PHUN->SetActive(true);
}

// The first "pain" to leave switches the spray off, even with another still inside.
void paintcans::OnTriggerExit(Collider& other) {
    if (IsPaint(other)) PHUN->SetActive(false);
}

}  // namespace sb
