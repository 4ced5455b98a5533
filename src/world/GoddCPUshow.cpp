#include "world/GoddCPUshow.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "world/cull_rules.h"

namespace sb {

void GoddCPUshow::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!IsShownPowerUpTag(o.tag)) return;
    Transform& t = o.transform();
    for (size_t i = 0; i < t.childCount(); ++i) t.GetChild(i).gameObject().SetActive(true);
}

void GoddCPUshow::OnTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    if (IsCulledPowerUpTag(o.tag)) engine().scene().Destroy(o);
}

}  // namespace sb
