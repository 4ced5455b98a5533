#include "scene/chaser_objects.h"

#include "art/poses.h"
#include "chase/veldIkEmty.h"
#include "chase/veldemty.h"
#include "chase/veldfolow.h"
#include "platform/animation.h"
#include "platform/render_components.h"
#include "platform/scene.h"
#include "scene/rig_reach.h"
#include "scene/runner_rig.h"

namespace sb {

namespace {

constexpr const char* kBodyName = "pCylinder17";
// Feet on the track like the runner's model, one unit below the runner's origin.
constexpr float kBelowRunner = -1;
constexpr float kFirstGap = 20;
constexpr Vec3 kRunForward{0, 0, 0};  // a rig faces +z at no turn
// Where he takes hold: the back of the collar, on each character's chest bone.
constexpr Vec3 kCollar{0, 0.22f, -0.07f};
constexpr float kShoutSeconds = 1.44f;  // two strides

GameObject* GrabPoint(Scene& scene, GameObject& runner, const char* character, const char* name) {
    GameObject* model = runner.FindDeep(character);
    GameObject* chest = model ? model->FindDeep("chest") : nullptr;
    if (!chest) return nullptr;
    GameObject& grab = scene.CreateObject(name, &chest->transform());
    grab.transform().SetLocalPosition(kCollar);
    return &grab;
}

}  // namespace

void RegisterChaserAssets(Engine& engine) { RegisterRigMeshes(engine, CharacterLook::Chaser); }

void BuildChaserObjects(Scene& scene) {
    GameObject* runner = scene.FindWithTag("Player");
    const Vec3 at = runner ? runner->transform().position() : Vec3{};

    GameObject& emty = scene.CreateObject("veldemty");
    emty.transform().SetPosition({at.x, at.y + kBelowRunner, at.z - kFirstGap});
    veldemty& chaser = emty.AddComponent<veldemty>();
    chaser.playertaget = runner;
    veldfolow& follow = emty.AddComponent<veldfolow>();
    follow.target = runner;
    follow.height = kBelowRunner;

    // His shout after the runner ends in the clip's event that sets him running again.
    RigPosing posing;
    posing.select = SelectChaserPose;
    posing.posed = [who = Ref<veldemty>(&chaser)](PoseKind shown, float seconds) {
        if (shown == PoseKind::ChaserShout && seconds >= kShoutSeconds)
            if (veldemty* c = who.get()) c->actacisfolowplayer();
    };
    RigObjects body = BuildRigObjects(scene, kBodyName, CharacterLook::Chaser, &emty.transform(), {}, kRunForward,
                                      std::move(posing));
    // Under his hips, which the chase poses carry a little to the side.
    ShadowCaster& shadow = RigBone(body, BoneId::Hips).AddComponent<ShadowCaster>();
    shadow.radius = 0.7f;
    Animator& anim = *body.model->GetComponent<Animator>();
    anim.solveIK = MakeArmReach(body);

    veldIkEmty& grab = body.model->AddComponent<veldIkEmty>();
    grab.animationPlayer = &anim;
    if (runner) {
        grab.positionmangnetl = GrabPoint(scene, *runner, "nvchinh", "positionmangnetl");
        grab.positionmangnetlgirl = GrabPoint(scene, *runner, "nvgirl", "positionmangnetlgirl");
        grab.positionmangnetlgau = GrabPoint(scene, *runner, "nvgau", "positionmangnetlgau");
    }
}

}  // namespace sb
