#pragma once
// The skeleton's rest layout, shared by the character builder and the pose maths (internal).
#include <array>

#include "art/rig.h"

namespace sb::art {

// Joint offsets at scale 1; `bulk` widens the shoulders of stockier characters.
std::array<Vec3, kBoneCount> RestOffsets(float bulk = 1);

struct BoneFrame {
    Vec3 position;
    Quat rotation;
};
// Character-space frames of every bone for the given offsets and rotations.
std::array<BoneFrame, kBoneCount> SolveFrames(const std::array<Vec3, kBoneCount>& offsets,
                                              const std::array<Quat, kBoneCount>& rotations, Vec3 rootOffset);

}  // namespace sb::art
