#include "scene/game_scene.h"

#include "art/sprites.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "platform/shared_fields.h"
#include "scene/camera_objects.h"
#include "scene/chaser_objects.h"
#include "scene/culling_objects.h"
#include "scene/demo_scene.h"
#include "scene/effect_objects.h"
#include "scene/runner_objects.h"
#include "scene/services_objects.h"
#include "scene/shared_field_list.h"
#include "scene/ghost_objects.h"
#include "scene/track_objects.h"
#include "scene/ui_objects.h"

namespace sb {

namespace {

void BuildMainScene(Scene& scene) {
    BuildTrackObjects(scene);
    BuildRunnerObjects(scene);
    BuildCullingObjects(scene);
    BuildCameraObjects(scene);
    BuildEffectObjects(scene);
    BuildChaserObjects(scene);
    BuildGhostObjects(scene);
    BuildUiObjects(scene);
    BuildServicesObjects(scene);
}

}  // namespace

void RegisterGameContent(Engine& engine, SharedFieldTable& fields) {
    ListSharedFields(fields);
    AddGameSprites(engine.sprites());
    RegisterTrackAssets(engine);
    RegisterCullingAssets(engine);
    RegisterRunnerAssets(engine);
    RegisterCameraAssets(engine);
    RegisterEffectAssets(engine);
    RegisterChaserAssets(engine);
    // Scene builders refer to meshes and sprites by name, so the assets above are registered
    // first.
    engine.RegisterScene(kGameSceneName, BuildMainScene);
    engine.RegisterScene(kDemoSceneName, BuildDemoScene);
}

}  // namespace sb
