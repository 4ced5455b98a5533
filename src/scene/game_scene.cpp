#include "scene/game_scene.h"

#include <algorithm>

#include "art/sprites.h"
#include "platform/engine.h"
#include "platform/render_system.h"
#include "platform/shared_fields.h"
#include "scene/demo_scene.h"
#include "scene/runner_objects.h"
#include "scene/services_objects.h"
#include "scene/shared_field_list.h"
#include "scene/track_objects.h"

namespace sb {

namespace {

// Until the camera rig arrives: a camera that keeps behind and above the runner.
class TrailingCamera : public Behaviour {
public:
    Vec3 offset{0, 4.5f, -7};
    void LateUpdate() override {
        if (GameObject* runner = engine().scene().FindWithTag("Player")) {
            Vec3 p = runner->transform().position();
            transform().SetPosition({p.x * 0.6f, offset.y + std::max(0.0f, p.y - 0.8f), p.z + offset.z});
        }
    }
};

void BuildCamera(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 4.5f, -7});
    cam.transform().SetEulerAngles({18, 0, 0});
    cam.AddComponent<Camera>().fieldOfView = 75;
    cam.AddComponent<TrailingCamera>();
}

void BuildMainScene(Scene& scene) {
    BuildCamera(scene);
    BuildTrackObjects(scene);
    BuildRunnerObjects(scene);
    BuildServicesObjects(scene);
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
