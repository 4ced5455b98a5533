#include "world/cull_volume.h"

#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/Playermuving.h"

namespace sb {

void CullFace::OnTriggerEnter(Collider& other) {
    if (front && volume) volume->OnTriggerEnter(other);
}

void CullFace::OnTriggerExit(Collider& other) {
    if (front || !volume) return;
    // Only a departure behind the volume: an object that the push-back moved ahead is still inside.
    if (other.transform().position().z < transform().position().z) volume->OnTriggerExit(other);
}

void RideWithRunner::Follow() {
    Playermuving* runner = Playermuving::player.get();
    if (!runner) return;
    Transform& t = transform();
    const Vec3 p = t.position();
    const float z = runner->transform().position().z + ahead;
    // Writing only on a real difference matters because Follow runs from OnEnable, FixedUpdate and
    // Update, often with nothing changed in between.
    if (p.z != z || p.x != 0) t.SetPosition({0, p.y, z});
}

GameObject& RootOf(GameObject& object) {
    Transform* t = &object.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

// Looks at direct children only, and passes over those without a box.
void SetCullVolumeEnabled(Behaviour& volume, bool on) {
    Transform& t = volume.transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (BoxCollider* box = t.GetChild(i).gameObject().GetComponent<BoxCollider>()) box->SetEnabled(on);
}

}  // namespace sb
