#include "scene/ghost_objects.h"

#include <string>

#include "daily/Ghostrunner.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render_components.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "scene/runner_parts.h"
#include "scene/runner_rig.h"

namespace sb {

namespace {

constexpr Vec3 kFigureOffset{0, -1, 0};  // the figure's feet under the runner's centre, as the runner's own
constexpr Vec3 kFigureFacing{0, 0, 0};  // the holder is not turned as the runner is: it faces down the track
constexpr Color kGhostTint{0.7f, 0.9f, 1.0f, 0.42f};

// The ghost wears the look the player runs with.
CharacterLook LookOfPlayer(const Store* store) { return LookOfCharacter(store ? store->GetString("nowcharacter") : ""); }

}  // namespace

void BuildGhostObjects(Scene& scene) {
    GameObject& holder = scene.CreateObject("ghost");
    Ghostrunner& ghost = holder.AddComponent<Ghostrunner>();
    RigObjects rig = BuildRigObjects(scene, "ghostfigure", LookOfPlayer(scene.engine().store()), &holder.transform(),
                                     kFigureOffset, kFigureFacing);
    rig.model->GetComponent<Animator>()->SetBool("play", true);  // it only ever runs
    for (SkinnedMeshRenderer* skin : rig.model->GetComponentsInChildren<SkinnedMeshRenderer>(true)) skin->tint = kGhostTint;
    ghost.figure = rig.model;
    rig.model->SetActive(false);
}

}  // namespace sb
