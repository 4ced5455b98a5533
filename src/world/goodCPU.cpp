#include "world/goodCPU.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "runner/Playermuving.h"
#include "world/Chekdestroi.h"
#include "world/cull_rules.h"
#include "world/cull_volume.h"
#include "world/veldIntheitem.h"

namespace sb {

namespace {

// An object without children is left as it is.
void ShowFirstChild(GameObject& o, bool shown) {
    if (o.transform().childCount() > 0) o.transform().GetChild(0).gameObject().SetActive(shown);
}

}  // namespace

void goodCPU::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("hidecoin")) ShowFirstChild(o, true);
    if (o.CompareTag("coin"))
        if (Chekdestroi* c = o.GetComponent<Chekdestroi>()) c->SetEnabled(true);
    if (IsCulledPowerUpTag(o.tag))
        if (veldIntheitem* item = o.GetComponent<veldIntheitem>()) item->SetEnabled(true);
}

void goodCPU::OnTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("coin")) {
        // Back to the pool: the cursor hands it out again, whole.
        HidePoolCoin(o);
    }
    if (IsCulledPowerUpTag(o.tag)) engine().scene().Destroy(o);
    if (IsObstacleTag(o.tag)) {
        // The tag sits on a part but the switch acts on the root, so the first part to leave hides
        // the whole obstacle.
        GameObject& root = RootOf(o);
        if (CullsObstacleRoot(Playermuving::player->transform().position().z, root.name)) root.SetActive(false);
    }
}

void goodCPU::GetStartrotay(bool on) { SetCullVolumeEnabled(*this, on); }

}  // namespace sb
