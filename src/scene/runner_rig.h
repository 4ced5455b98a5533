#pragma once
// Jointed characters in the scene: one object per bone, drawn as one skinned mesh on the
// rig's root, posed every frame by an animator whose procedural clip picks the pose from the animator's bool
// parameters (the art kit's SelectPose) and eases from one pose into the next.
#include <functional>
#include <optional>
#include <string>

#include "art/rig.h"

namespace sb {

class Engine;
class GameObject;
class Scene;
class Transform;
struct AnimParams;
enum class PoseKind;

// How a rig picks its pose: from the animator's bool parameters and the pose it shows now (the
// art kit's selectors); and what it tells, every frame, of the pose shown and its seconds so far
// (the scene's animation events).
struct RigPosing {
    PoseKind (*select)(const AnimParams&, PoseKind shown) = nullptr;  // none: the runners' SelectPose
    std::function<void(PoseKind shown, float seconds)> posed;
};

// Adds the look's skinned figure to the engine's library once ("girl_skinned" …).
void RegisterRigMeshes(Engine& engine, CharacterLook look);

struct RigObjects {
    GameObject* model = nullptr;  // carries the Animator
    GameObject* root = nullptr;   // the character's own frame, under the model
};

// `name` names the model object. The character faces the model's +z, so at no turn it runs
// along the track, and a turn of 180 shows its face to a camera behind it; `facing` is the
// model's rotation (Euler degrees) as built.
RigObjects BuildRigObjects(Scene& scene, const std::string& name, CharacterLook look, Transform* parent,
                           Vec3 localPosition, Vec3 facing, RigPosing posing = {});

// A bone object of a built rig, by bone.
GameObject& RigBone(const RigObjects& rig, BoneId bone);

// How the shown figure under `root` stands, as a player sees it: its head bone's height over
// its hips' (about 0.6 upright, near 0 lying down). None without a shown figure.
std::optional<float> HeadAboveHips(GameObject& root);

}  // namespace sb
