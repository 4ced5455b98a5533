#include "scene/game_scene.h"

#include "art/sprites.h"
#include "platform/engine.h"
#include "platform/render_system.h"
#include "platform/shared_fields.h"
#include "scene/demo_scene.h"
#include "scene/runner_objects.h"
#include "scene/shared_field_list.h"
#include "scene/track_objects.h"

namespace sb {

namespace {

// Until the camera rig arrives, a fixed camera behind and above the start.
void BuildCamera(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 4.5f, -7});
    cam.transform().SetEulerAngles({18, 0, 0});
    cam.AddComponent<Camera>().fieldOfView = 75;
}

void BuildMainScene(Scene& scene) {
    BuildCamera(scene);
    BuildTrackObjects(scene);
    BuildRunnerObjects(scene);
}

}  // namespace

void RegisterGameContent(Engine& engine, SharedFieldTable& fields) {
    ListSharedFields(fields);
    AddGameSprites(engine.sprites());
    RegisterTrackAssets(engine);
    RegisterRunnerAssets(engine);
    engine.RegisterScene(kGameSceneName, BuildMainScene);
    engine.RegisterScene(kDemoSceneName, BuildDemoScene);
}

}  // namespace sb
