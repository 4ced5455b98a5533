#pragma once
// Jointed characters in the scene: one object per bone, drawn as one skinned mesh on the
// rig's root, posed every frame by an animator whose procedural clip picks the pose from the animator's bool
// parameters (the art kit's SelectPose) and eases from one pose into the next.
#include <string>

#include "art/rig.h"

namespace sb {

class Engine;
class GameObject;
class Scene;
class Transform;
struct AnimParams;
enum class PoseKind;

// Turns the animator's bool parameters into the pose to show (the art kit's selectors).
using PoseSelector = PoseKind (*)(const AnimParams&);

// Adds the look's skinned figure to the engine's library once ("girl_skinned" …).
void RegisterRigMeshes(Engine& engine, CharacterLook look);

struct RigObjects {
    GameObject* model = nullptr;  // carries the Animator
    GameObject* root = nullptr;   // the character's own frame, under the model
};

// `name` names the model object. The character inside faces the model's -z, so the
// model's identity rotation shows the face to a camera in front at -z; `facing` is the
// model's rotation (Euler degrees) as built. `select` picks the pose (the runners' by default).
RigObjects BuildRigObjects(Scene& scene, const std::string& name, CharacterLook look, Transform* parent,
                           Vec3 localPosition, Vec3 facing, PoseSelector select = nullptr);

// A bone object of a built rig, by bone.
GameObject& RigBone(const RigObjects& rig, BoneId bone);

}  // namespace sb
