/*
 * Prepares the engine's runner meshes and sounds, then fills a scene with the objects that use
 * them. RegisterRunnerAssets comes first, because the builders look up meshes and clips by name as
 * they create the objects.
 */
#include "scene/runner_objects.h"

#include "economy/managerdata.h"
#include "runner/Manageritem.h"
#include "platform/scene.h"
#include "runner/SwipeControls.h"
#include "runner/input.h"
#include "scene/runner_parts.h"
#include "scene/runner_rig.h"

namespace sb {

void RegisterRunnerAssets(Engine& engine) {
    // These are the three looks BuildRunner gives its characters; a look added there needs its
    // mesh registered here too.
    for (CharacterLook look : {CharacterLook::Boy, CharacterLook::Girl, CharacterLook::Bear})
        RegisterRigMeshes(engine, look);
    RegisterRunnerGearMeshes(engine);
    RegisterRunnerClips(engine);
}

void BuildRunnerObjects(Scene& scene) {
    // Saved progress first: everything after it may read the store in its set-up.
    scene.CreateObject("managerdata").AddComponent<managerdata>();
    scene.CreateObject("Manageritem").AddComponent<Manageritem>();
    BuildRunner(scene);
    BuildSoundManager(scene);
    GameObject& touch = scene.CreateObject("input");
    touch.AddComponent<SwipeControls>();
    touch.AddComponent<input>();
}

}  // namespace sb
