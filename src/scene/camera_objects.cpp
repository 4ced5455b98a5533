// The camera rig. In the menu the rig holds a low view over the runner's shoulder; "play"
// starts its swing up behind the runner, whose last moment releases the run. During a run
// the rig keeps 3 above and 5 behind the runner and the camera looks at a point a little
// above it, so the runner stands in the lower third with the track ahead filling the rest.
#include "scene/camera_objects.h"

#include <cmath>
#include <memory>

#include "art/meshes.h"
#include "chase/Camerafolow.h"
#include "chase/Perencamera.h"
#include "chase/veldTagetLockAT.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "runner/Playermuving.h"
#include "scene/track_parts.h"
#include "sound_fx/veldEffectswendie.h"

namespace sb {

namespace {

constexpr const char* kSpeedLinesMesh = "camera_speed_lines";
constexpr const char* kLensBurstMesh = "camera_lens_burst";

constexpr float kRigHeight = 3;      // the run's height above the runner
constexpr float kFieldOfView = 75;
constexpr float kShopViewSize = 3.2f;  // half height of the orthographic shop view
constexpr float kLookAtHeight = 1.5f;  // the look-at point above the runner's origin
constexpr float kLookAtDamping = 2;

constexpr Vec3 kMenuPose{2.1f, 2.3f, -4.2f};
constexpr Vec3 kSwingPose{1.2f, 3.4f, -5.4f};
constexpr Vec3 kRunPose{0, 0.8f + kRigHeight, -5};
constexpr float kSwingSeconds = 1.6f;  // ends just after the runner starts moving

MeshData MakeSpeedLinesMesh() {
    // Thin streaks along the edges of the view, pointing into it.
    MeshBuilder b;
    const Color streak = Color::Hex(0xffffff);
    const float spots[][2] = {{-1.5f, 1.9f}, {1.6f, 1.7f}, {-1.9f, -0.4f}, {1.9f, 0.3f}, {-1.2f, -1.9f}, {1.3f, -1.8f},
                              {0.3f, 2.2f}, {-0.5f, -2.3f}};
    for (int i = 0; i < 8; ++i)
        b.AddBox({spots[i][0], spots[i][1], 4.5f + 0.6f * float(i % 3)}, {0.035f, 0.035f, 2.2f + 0.4f * float(i % 2)},
                 streak);
    return b.Take();
}

MeshData MakeLensBurstMesh() {
    // A golden ring with sparks around it, seen face on.
    MeshBuilder b;
    b.AddTorus({}, 1.1f, 0.06f, Color::Hex(0xffe36a), {}, 24, 5);
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 30.0f * kDegToRad;
        const float r = i % 2 ? 1.45f : 1.7f;
        b.AddSphere({std::cos(a) * r, std::sin(a) * r, 0}, i % 2 ? 0.07f : 0.11f,
                    i % 3 ? Color::Hex(0xffffff) : Color::Hex(0xffc81e), 0);
    }
    return b.Take();
}

// A run made live by anything but the play button (automation, tests) never plays the
// rig's start move; it still gets the rig following, locked behind the runner, without the
// run-start changes to speed and time scale.
class FollowWithoutStartMove : public Behaviour {
public:
    Ref<GameObject> look, camera;
    void Update() override {
        if (!Playermuving::isplay || Perencamera::isfolowwenstartnew) return;
        Perencamera* rig = gameObject().GetComponent<Perencamera>();
        Animator* intro = gameObject().GetComponent<Animator>();
        if (!rig || (intro && intro->GetBool("play"))) return;
        if (intro) intro->SetEnabled(false);
        rig->height = kRigHeight;
        rig->isfolowsoll = false;
        Perencamera::isfolowwenstartnew = true;
        // Straight into the run's view, not a glide from the menu's.
        if (!rig->target) return;
        const Vec3 t = rig->target->transform().position();
        transform().SetPosition({t.x + rig->height1, t.y + rig->height, t.z - rig->distance});
        if (look && camera) {
            look->transform().SetPosition(t + Vec3{0, kLookAtHeight, 0});
            camera->transform().SetPosition(transform().position());
            camera->transform().SetRotation(Quat::LookRotation(look->transform().position() - transform().position()));
        }
    }
};

std::shared_ptr<AnimatorController> RigController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip menu;
    menu.name = "menu";
    menu.Position("", {{0, kMenuPose}, {1, kMenuPose}});
    c->AddState("menu", menu).loop = true;
    AnimationClip swing;
    swing.name = "start";
    swing.Position("", {{0, kMenuPose}, {kSwingSeconds * 0.55f, kSwingPose}, {kSwingSeconds, kRunPose}});
    swing.Event(0, "StartMuvingBus");
    swing.Event(kSwingSeconds, "playallgame");
    c->AddState("start", swing);
    c->AddState("run");  // no keys: the follow places the rig
    c->AddTransition("menu", "start").WhenTrue("play");
    c->AddTransition("start", "run").AtExitTime(1);
    c->AddAnyStateTransition("menu").WhenTrue("again");
    return c;
}

void BindRigOperations(Animator& animator, Perencamera& rig) {
    Ref<Perencamera> r = &rig;
    animator.BindOperation("playallgame", [r] { r->playallgame(); });
    animator.BindOperation("locktheagain", [r] { r->locktheagain(); });
    animator.BindOperation("HidemapItro", [r] { r->HidemapItro(); });
    animator.BindOperation("OpenUIAnimation", [r] { r->OpenUIAnimation(); });
    animator.BindOperation("DeleteIItemFly", [r] { r->DeleteIItemFly(); });
    animator.BindOperation("StartMuvingBus", [r] { r->StartMuvingBus(); });
    animator.BindOperation("ShowEffcts", [r] { r->ShowEffcts(true); });
    animator.BindOperation("HideEffcts", [r] { r->ShowEffcts(false); });
}

GameObject& LensBurst(Scene& scene) {
    GameObject& root = scene.CreateObject("Effects");
    AddMesh(root, kLensBurstMesh);
    root.AddComponent<veldEffectswendie>();
    return root;
}

}  // namespace

void RegisterCameraAssets(Engine& engine) {
    engine.meshes().AddOnce(kSpeedLinesMesh, MakeSpeedLinesMesh());
    engine.meshes().AddOnce(kLensBurstMesh, MakeLensBurstMesh());
}

CameraObjects BuildCameraObjects(Scene& scene) {
    GameObject* runner = scene.FindWithTag("Player");
    const Vec3 runnerAt = runner ? runner->transform().position() : Vec3{0, 0.8f, 0};

    GameObject& look = scene.CreateObject("tagetlockat");
    look.transform().SetPosition(runnerAt + Vec3{0, kLookAtHeight, 0});
    veldTagetLockAT& lock = look.AddComponent<veldTagetLockAT>();
    lock.TAGETPLAYER = runner;
    lock.height = kLookAtHeight;
    lock.heightDamping = lock.heightDamping1 = kLookAtDamping;

    GameObject& rigObject = scene.CreateObject("camerarig");
    rigObject.transform().SetPosition(kMenuPose);
    Animator& intro = rigObject.AddComponent<Animator>();
    intro.SetController(RigController());
    Perencamera& rig = rigObject.AddComponent<Perencamera>();
    rig.target = runner;
    rig.height = kRigHeight;
    rig.height1 = 0;
    BindRigOperations(intro, rig);
    auto& standIn = rigObject.AddComponent<FollowWithoutStartMove>();
    GameObject& anchor = AddChild(rigObject, "folowtofly");

    GameObject& cam = AddChild(rigObject, "Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetRotation(Quat::LookRotation(look.transform().position() - kMenuPose));
    Camera& lens = cam.AddComponent<Camera>();
    lens.fieldOfView = kFieldOfView;
    lens.orthographicSize = kShopViewSize;
    Camerafolow& follow = cam.AddComponent<Camerafolow>();
    follow.folowtofly = &anchor;
    follow.tagetlockat = &look;
    standIn.look = &look;
    standIn.camera = &cam;

    GameObject& speedLines = AddChild(cam, "EffctsFly");
    AddMesh(speedLines, kSpeedLinesMesh, {1, 1, 1, 0.8f});
    speedLines.SetActive(false);
    rig.EffctsFly = &speedLines;

    GameObject& templates = scene.CreateObject("camera templates");
    templates.SetActive(false);
    follow.Effects = &AddTemplate(templates, "Effects", LensBurst);
    return {&rigObject, &cam};
}

}  // namespace sb
