// The runner object: body, collider, the three character rigs and the gear it carries.
#include <string>

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "platform/scene.h"
#include "platform/animation.h"
#include "runner/IKanimation.h"
#include "runner/Onhaveitemgiay.h"
#include "runner/Playermuving.h"
#include "scene/runner_gear.h"
#include "scene/rig_reach.h"
#include "scene/runner_parts.h"
#include "scene/runner_rig.h"

namespace sb {

namespace {

constexpr Vec3 kRunnerStart{0, 0.8f, 0};
constexpr Vec3 kCapsuleCentre{0, -0.08f, 0};
constexpr float kCapsuleRadius = 0.46f;
constexpr float kCapsuleHeight = 1.77f;
// The model stands one unit below the runner's origin (the step keeps it there).
constexpr Vec3 kModelOffset{0, -1, 0};
// Built turned toward the menu's camera; the run start turns it along the track (no turn).
constexpr Vec3 kModelFacing{0, 180, 0};
// "head" sits inside both the standing and the rolled capsule, so its collider never
// touches anything the capsule does not.
constexpr Vec3 kHeadPosition{0, -0.45f, 0};
constexpr float kHeadRadius = 0.3f;
constexpr Vec3 kBackGear{0, 0.17f, 0};  // chest height, where the jetpacks strap on
constexpr float kSideCheckX = 1.25f;
// Hand goals in the model's frame (the character faces the model's -z, its right hand at +x):
// the magnet held up in front, and the jetpack's two grips at the chest.
constexpr Vec3 kMagnetHold{0.32f, 1.45f, -0.5f};
constexpr Vec3 kJetpackGripRight{0.24f, 1.1f, -0.22f};
constexpr Vec3 kJetpackGripLeft{-0.24f, 1.1f, -0.22f};
constexpr float kSneakerBounceRadius = 0.15f;

GameObject& MeshObject(Scene& scene, const std::string& name, Transform* parent, const char* mesh,
                       Vec3 localPosition = {}) {
    GameObject& o = scene.CreateObject(name, parent);
    o.transform().SetLocalPosition(localPosition);
    o.AddComponent<MeshRenderer>().mesh = scene.engine().meshes().Find(mesh);
    return o;
}

GameObject& Hidden(GameObject& o) {
    o.SetActive(false);
    return o;
}

// A parent holding one model per board, named like the boards.
GameObject& BoardSet(Scene& scene, const std::string& name, Transform* parent) {
    GameObject& set = scene.CreateObject(name, parent);
    for (int style = 0; style < int(kBoardNames.size()); ++style)
        MeshObject(scene, kBoardNames[style], &set.transform(), BoardMeshName(style).c_str());
    return set;
}

struct CharacterSetup {
    const char* name;
    CharacterLook look;
    const char* boardHolder;
    const char* boardSet;
    const char* magnet;
    Vec3 leftSneakerOffset, rightSneakerOffset;  // the runner fits sneakers this far off the foot
};

// The sneaker carriers sit that far the other way, so a fitted sneaker lands on the foot.
constexpr CharacterSetup kCharacters[] = {
    {"nvchinh", CharacterLook::Boy, "van", "vantranform", "magnet", {0.2f, 0, 0}, {0.2f, 0, 0}},
    {"nvgirl", CharacterLook::Girl, "vangirl", "vantranformgirl", "magnet1", {0.1f, 0, 0}, {0.1f, -0.03f, 0}},
    {"nvgau", CharacterLook::Bear, "vangau", "vantranformgau", "magnet2", {0.1f, 0, 0}, {0.2f, 0, 0}},
};

struct BuiltCharacter {
    GameObject* model;
    GameObject* holder;
    GameObject* boards;
    GameObject* magnet;
    GameObject* leftFoot;
    GameObject* rightFoot;
};

GameObject& HandGoal(Scene& scene, const char* name, GameObject& model, Vec3 at) {
    GameObject& goal = scene.CreateObject(name, &model.transform());
    goal.transform().SetLocalPosition(at);
    return goal;
}

// Each model reaches with its own hands; the one shown registers when first active.
void AddHands(Scene& scene, const RigObjects& rig) {
    Animator& anim = *rig.model->GetComponent<Animator>();
    anim.solveIK = MakeArmReach(rig);
    IKanimation& hands = rig.model->AddComponent<IKanimation>();
    hands.animationPlayer = &anim;
    hands.positionmangnetl = &HandGoal(scene, "positionmangnetl", *rig.model, kMagnetHold);
    hands.positionRighHand = &HandGoal(scene, "positionRighHand", *rig.model, kJetpackGripRight);
    hands.positionLeftHand = &HandGoal(scene, "positionLeftHand", *rig.model, kJetpackGripLeft);
}

BuiltCharacter BuildCharacterModel(Scene& scene, Transform* runner, const CharacterSetup& c) {
    RigObjects rig = BuildRigObjects(scene, c.name, c.look, runner, kModelOffset, kModelFacing);
    GameObject& holder = Hidden(scene.CreateObject(c.boardHolder, &rig.root->transform()));
    GameObject& boards = BoardSet(scene, c.boardSet, &holder.transform());
    GameObject& magnet =
        Hidden(MeshObject(scene, c.magnet, &RigBone(rig, BoneId::HandR).transform(), kMagnetMesh));
    // The fit offsets are world-space at the facing the model is built with.
    const Quat unturn = Quat::Euler(kModelFacing).Conjugate();
    GameObject& left = scene.CreateObject("sneaker carrier", &RigBone(rig, BoneId::FootL).transform());
    left.transform().SetLocalPosition(unturn * -c.leftSneakerOffset);
    GameObject& right = scene.CreateObject("sneaker carrier", &RigBone(rig, BoneId::FootR).transform());
    right.transform().SetLocalPosition(unturn * -c.rightSneakerOffset);
    AddHands(scene, rig);
    return {rig.model, &holder, &boards, &magnet, &left, &right};
}

}  // namespace

GameObject& BuildRunner(Scene& scene) {
    GameObject& checkdie = scene.CreateObject("checkdie");
    checkdie.transform().SetPosition(kRunnerStart);

    GameObject& runner = scene.CreateObject("Player");
    runner.tag = "Player";
    runner.transform().SetPosition(kRunnerStart);
    Transform* self = &runner.transform();
    runner.AddComponent<Rigidbody>();
    CapsuleCollider& capsule = runner.AddComponent<CapsuleCollider>();
    capsule.SetCenter(kCapsuleCentre);
    capsule.SetRadius(kCapsuleRadius);
    capsule.SetHeight(kCapsuleHeight);

    GameObject& head = scene.CreateObject("head", self);
    head.transform().SetLocalPosition(kHeadPosition);
    head.AddComponent<SphereCollider>().SetRadius(kHeadRadius);

    Playermuving& pm = runner.AddComponent<Playermuving>();
    pm.checkdie = &checkdie;

    BuiltCharacter built[3];
    for (int i = 0; i < 3; ++i) {
        built[i] = BuildCharacterModel(scene, self, kCharacters[i]);
        pm.Allplayer.push_back(built[i].model);
    }
    const BuiltCharacter &boy = built[0], &girl = built[1], &bear = built[2];
    pm.playermodol = girl.model;
    // The menu's camera looks at the model where it is built; the idle reset keeps it there.
    pm.menuspot = kRunnerStart + kModelOffset;
    pm.van = boy.holder;
    pm.vangirl = girl.holder;
    pm.vangau = bear.holder;
    pm.vantranform = boy.boards;
    pm.vantranformgirl = girl.boards;
    pm.vantranformgau = bear.boards;
    pm.magnet = boy.magnet;
    pm.magnet1 = girl.magnet;
    pm.magnet2 = bear.magnet;
    pm.tagettranformgiayleft = boy.leftFoot;
    pm.tagettranformgiayright = boy.rightFoot;
    pm.tagettranformgiayleftgirl = girl.leftFoot;
    pm.tagettranformgiayrightgirl = girl.rightFoot;
    pm.tagettranformgiayleftgau = bear.leftFoot;
    pm.tagettranformgiayrightgau = bear.rightFoot;

    GameObject& downvan = Hidden(scene.CreateObject("downvan", self));
    downvan.transform().SetLocalPosition(kModelOffset);
    pm.downvan = &downvan;
    pm.vantranformdown = &BoardSet(scene, "vantranformdown", &downvan.transform());

    pm.baycao = &Hidden(MeshObject(scene, "baycao", self, kJetpackMesh, kBackGear));
    pm.baycaodai = &Hidden(MeshObject(scene, "baycaodai", self, kLongJetpackMesh, kBackGear));
    pm.baycaodai1 = &Hidden(MeshObject(scene, "baycaodai1", self, kFlameMesh, kBackGear + Vec3{-0.13f, 0, -0.3f}));
    pm.baycaodai2 = &Hidden(MeshObject(scene, "baycaodai2", self, kFlameMesh, kBackGear + Vec3{0.13f, 0, -0.3f}));
    pm.giayleft = &Hidden(MeshObject(scene, "giayleft", self, kSneakerMesh));
    pm.giayrigh = &Hidden(MeshObject(scene, "giayrigh", self, kSneakerMesh));
    pm.giayrigh->tag = "giay";
    SphereCollider& bounce = pm.giayrigh->AddComponent<SphereCollider>();
    bounce.SetRadius(kSneakerBounceRadius);
    bounce.SetTrigger(true);
    pm.giayrigh->AddComponent<Onhaveitemgiay>();

    GameObject& rightCheck = scene.CreateObject("Rightcheck", self);
    rightCheck.transform().SetLocalPosition({kSideCheckX, 0, 0});
    GameObject& leftCheck = scene.CreateObject("LeftCheck", self);
    leftCheck.transform().SetLocalPosition({-kSideCheckX, 0, 0});
    pm.Rightcheck = &rightCheck;
    pm.LeftCheck = &leftCheck;
    pm.itemeffct = &Hidden(MeshObject(scene, "itemeffct", self, kItemFlashMesh));
    return runner;
}

CharacterLook LookOfCharacter(std::string_view name) {
    for (const CharacterSetup& c : kCharacters)
        if (name == c.name) return c.look;
    return CharacterLook::Girl;
}

}  // namespace sb
