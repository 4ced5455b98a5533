#pragma once
// Jointed characters: a fixed humanoid skeleton whose bones each carry their own mesh, so the
// engine can put every bone on a scene object of its own and turn it by a pose (poses.h).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/mesh.h"

namespace sb {

// Every character has these bones in this order; parents come before their children.
enum class BoneId : int {
    Hips, Spine, Chest, Neck, Head,
    UpperArmL, ForearmL, HandL, UpperArmR, ForearmR, HandR,
    ThighL, ShinL, FootL, ThighR, ShinR, FootR,
};
constexpr int kBoneCount = 17;
constexpr int BoneIndex(BoneId b) { return static_cast<int>(b); }

inline constexpr std::array<std::string_view, kBoneCount> kBoneNames = {
    "hips",       "spine",     "chest",  "neck",    "head",    "upperarm_l", "forearm_l", "hand_l", "upperarm_r",
    "forearm_r",  "hand_r",    "thigh_l", "shin_l", "foot_l",  "thigh_r",    "shin_r",    "foot_r"};
inline constexpr std::array<int, kBoneCount> kBoneParents = {-1, 0, 1, 2, 3, 2, 5, 6, 2, 8, 9, 0, 11, 12, 0, 14, 15};

// Skeleton proportions at scale 1, feet on y=0. The character faces +z; its right side ("_r"
// bones) is at +x, which is the screen's right behind it.
constexpr float kRigHipHeight = 0.92f;    // hips joint
constexpr float kRigHipDrop = 0.04f;      // thigh joints below the hips joint
constexpr float kRigHipSpread = 0.1f;     // thigh joints either side
constexpr float kRigThighLength = 0.40f;
constexpr float kRigShinLength = 0.40f;
constexpr float kRigAnkleHeight = 0.08f;  // ankle joint above the sole
constexpr float kRigToeReach = 0.17f;     // toe tip ahead of the ankle
constexpr float kRigHeelReach = 0.06f;    // heel behind the ankle

enum class CharacterLook { Boy, Girl, Bear, Chaser };

struct Bone {
    std::string name;
    int parent = -1;
    Vec3 restOffset;  // joint position in the parent's frame (the root's: in the character's)
    MeshData mesh;    // in the bone's own frame, joint at the origin; rest frames are unrotated
};

struct RigDesc {
    std::string name;
    CharacterLook look = CharacterLook::Boy;
    float scale = 1;          // skeleton size against the proportions above
    std::vector<Bone> bones;  // kBoneCount of them, in BoneId order
    int Find(std::string_view boneName) const;  // -1 when absent
};

// The boy (cap, hoodie, jeans, sneakers), the girl (pony-tail, bright top, skirt over
// leggings), the bear (round ears, snout, scarf) and the chaser (a railway guard, bigger).
// Runners are about 1.8 tall; the chaser is built 1.12 times larger.
RigDesc BuildCharacter(CharacterLook look);

// Every bone's part in one mesh for rigid skinning: vertices keep their bone's own frame
// and carry the bone's index, so a renderer poses them with one matrix per bone.
MeshData MergeRigMesh(const RigDesc& rig);

}  // namespace sb
