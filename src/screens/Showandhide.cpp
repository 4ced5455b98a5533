#include "screens/Showandhide.h"

#include "platform/animation.h"
#include "platform/game_object.h"
#include "platform/render_components.h"
#include "runner/Playermuving.h"
#include "screens/child_at.h"

namespace sb {

namespace {

constexpr float kShopFarClip = 1.81f;
constexpr float kMenuFarClip = 100;

Camera* CameraOf(const Ref<GameObject>& object) { return object ? object->GetComponent<Camera>() : nullptr; }

}  // namespace

void Showandhide::backcameratobehigh() {
    MEnubuy->SetActive(true);
    thismenu->SetActive(false);
    Playermuving::player->OpenMenu3D();
    map->SetActive(false);
    cam = ChildAt(gameObject(), 2, "Showandhide");
    if (Animator* a = gameObject().GetComponent<Animator>()) a->SetEnabled(false);
    if (Camera* c = CameraOf(cam)) {
        c->orthographic = true;
        // Anything farther than 1.81 units from the camera is cut off while the shop shows.
        c->farClipPlane = kShopFarClip;
    }
}

void Showandhide::gotothemain() {
    thismenu->SetActive(true);
    Playermuving::player->loadinganimation();
    MEnubuy->SetActive(false);
    map->SetActive(true);
    if (Camera* c = CameraOf(cam)) {
        c->orthographic = false;
        c->farClipPlane = kMenuFarClip;
    }
    // Climbs to the topmost ancestor; without a parent that is this object itself.
    Transform* root = &transform();
    while (root->parent()) root = root->parent();
    if (Animator* a = root->gameObject().GetComponent<Animator>()) a->SetEnabled(true);
}

}  // namespace sb
