#include "scene/runner_rig.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/poses.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/render_components.h"
#include "platform/scene.h"

namespace sb {

namespace {

constexpr float kPoseBlendSeconds = 0.12f;
constexpr const char* kRootName = "rig";

// The controller names of the flags, made once as the animator's key type, not every frame.
const std::array<std::string, kAnimParamCount>& ParameterNames() {
    static const std::array<std::string, kAnimParamCount> names = [] {
        std::array<std::string, kAnimParamCount> n;
        for (int i = 0; i < kAnimParamCount; ++i) n[size_t(i)] = std::string(AnimParamFields()[size_t(i)].name);
        return n;
    }();
    return names;
}

// Bone lengths and rest offsets of a look, without the meshes. A look's figure never changes,
// so it is built once a process: a scene reload would otherwise build every figure's meshes
// again only to drop them.
const RigDesc& SkeletonOf(CharacterLook look) {
    static std::map<CharacterLook, RigDesc> skeletons;
    auto it = skeletons.find(look);
    if (it == skeletons.end()) {
        RigDesc rig = BuildCharacter(look);
        for (Bone& b : rig.bones) b.mesh = {};
        it = skeletons.emplace(look, std::move(rig)).first;
    }
    return it->second;
}

// What one animated character remembers between frames.
struct PoseDriver {
    RigDesc rig;
    std::array<Ref<GameObject>, kBoneCount> bones;
    PoseKind kind = PoseKind::Idle;
    float kindTime = 0;   // seconds in the current pose
    Pose shown;           // last pose put on the bones
    Pose fadeFrom;        // what was shown when the pose changed
    float fade = 1;       // 0 right after a change, 1 once eased in
    bool first = true;
    AnimParams params;        // the animator's flags as last read
    uint64_t paramsRead = 0;  // its bool writes when they were read
    const Animator* paramsFrom = nullptr;
    RigPosing posing;

    void Step(Animator& animator, float dt) {
        if (first || &animator != paramsFrom || animator.boolWrites() != paramsRead) {
            for (int i = 0; i < kAnimParamCount; ++i)
                params.*AnimParamFields()[size_t(i)].member = animator.GetBool(ParameterNames()[size_t(i)]);
            paramsRead = animator.boolWrites();
            paramsFrom = &animator;
        }
        const PoseKind wanted = posing.select ? posing.select(params, kind) : SelectPose(params);
        if (first || wanted != kind) {
            fadeFrom = shown;
            fade = first ? 1.0f : 0.0f;
            kind = wanted;
            kindTime = 0;
            first = false;
        } else {
            kindTime += dt;
        }
        if (fade < 1) fade = std::min(1.0f, fade + dt / kPoseBlendSeconds);
        const Pose target = EvaluatePose(kind, kindTime);
        shown = fade < 1 ? BlendPoses(fadeFrom, target, fade) : target;
        const auto locals = PoseLocalTransforms(rig, shown);
        for (int i = 0; i < kBoneCount; ++i) {
            if (GameObject* bone = bones[i].get()) {
                bone->transform().SetLocalPosition(locals[i].position);
                bone->transform().SetLocalRotation(locals[i].rotation);
            }
        }
        if (posing.posed) posing.posed(kind, kindTime);
    }
};

}  // namespace

void RegisterRigMeshes(Engine& engine, CharacterLook look) {
    // The figure is built when a renderer first asks for it; its name comes from the bones.
    std::string name = SkeletonOf(look).name + "_skinned";
    if (engine.meshes().Find(name) != kNoMesh) return;
    engine.meshes().AddDeferred(
        std::move(name), [](int figure) { return MergeRigMesh(BuildCharacter(CharacterLook(figure))); }, int(look));
}

RigObjects BuildRigObjects(Scene& scene, const std::string& name, CharacterLook look, Transform* parent,
                           Vec3 localPosition, Vec3 facing, RigPosing posing) {
    auto driver = std::make_shared<PoseDriver>();
    driver->posing = std::move(posing);
    driver->rig = SkeletonOf(look);
    const RigDesc& rig = driver->rig;

    GameObject& model = scene.CreateObject(name, parent);
    model.transform().SetLocalPosition(localPosition);
    model.transform().SetLocalEulerAngles(facing);
    GameObject& root = scene.CreateObject(kRootName, &model.transform());

    std::array<GameObject*, kBoneCount> made{};
    for (int i = 0; i < kBoneCount; ++i) {
        const Bone& b = rig.bones[i];
        // Bones must be listed parents first: a child whose parent has not been made yet would
        // find a null entry here.
        Transform* up = b.parent < 0 ? &root.transform() : &made[b.parent]->transform();
        GameObject& bone = scene.CreateObject(b.name, up);
        bone.transform().SetLocalPosition(b.restOffset);
        made[i] = &bone;
        driver->bones[i] = &bone;
    }
    // The whole figure is one skinned mesh on its root, moved by the bone objects.
    auto& skin = root.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = scene.engine().meshes().Find(rig.name + "_skinned");
    for (GameObject* bone : made) skin.bones.emplace_back(bone);

    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip;
    clip.name = name + " poses";
    clip.length = 1;
    // The clip shares ownership of the driver, which keeps it alive after this function returns.
    // The clip's own time is ignored: the driver counts the seconds of each pose itself, so the
    // length of 1 does not restart a pose.
    clip.procedural = [driver](Animator& a, float, float dt) { driver->Step(a, dt); };
    controller->AddState("poses", std::move(clip)).loop = true;
    model.AddComponent<Animator>().SetController(controller);
    return {&model, &root};
}

GameObject& RigBone(const RigObjects& rig, BoneId bone) {
    // Needs a rig from BuildRigObjects whose bone objects are still under the root, since the
    // search goes by bone name.
    return *rig.root->FindDeep(kBoneNames[BoneIndex(bone)]);
}

std::optional<float> HeadAboveHips(GameObject& root) {
    const std::string_view headName = kBoneNames[BoneIndex(BoneId::Head)];
    const std::string_view hipsName = kBoneNames[BoneIndex(BoneId::Hips)];
    for (SkinnedMeshRenderer* skin : root.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (!skin->isActiveAndEnabled()) continue;
        const GameObject *head = nullptr, *hips = nullptr;
        for (const Ref<GameObject>& bone : skin->bones) {
            if (!bone) continue;
            if (bone->name == headName) head = bone.get();
            if (bone->name == hipsName) hips = bone.get();
        }
        if (head && hips) return head->transform().position().y - hips->transform().position().y;
    }
    return std::nullopt;
}

}  // namespace sb
