/*
 * Lays out the resting joints of the skeleton and turns such a layout, with one rotation per bone,
 * into character-space frames. The offsets feed the solver, and both sides index their arrays in
 * BoneId order, which has to agree with kBoneParents.
 */
#include "art/skeleton.h"

namespace sb::art {

std::array<Vec3, kBoneCount> RestOffsets(float bulk) {
    std::array<Vec3, kBoneCount> l{};
    auto set = [&](BoneId b, Vec3 v) { l[BoneIndex(b)] = v; };
    const float shoulder = 0.21f * bulk;
    set(BoneId::Hips, {0, kRigHipHeight, 0});
    set(BoneId::Spine, {0, 0.10f, 0});
    set(BoneId::Chest, {0, 0.20f, 0});
    set(BoneId::Neck, {0, 0.24f, 0});
    set(BoneId::Head, {0, 0.07f, 0});
    set(BoneId::UpperArmL, {-shoulder, 0.19f, 0});
    set(BoneId::UpperArmR, {shoulder, 0.19f, 0});
    for (BoneId b : {BoneId::ForearmL, BoneId::ForearmR}) set(b, {0, -0.27f, 0});
    for (BoneId b : {BoneId::HandL, BoneId::HandR}) set(b, {0, -0.25f, 0});
    set(BoneId::ThighL, {-kRigHipSpread, -kRigHipDrop, 0});
    set(BoneId::ThighR, {kRigHipSpread, -kRigHipDrop, 0});
    for (BoneId b : {BoneId::ShinL, BoneId::ShinR}) set(b, {0, -kRigThighLength, 0});
    // The leg offsets add up to 0.92 - 0.04 - 0.40 - 0.40 = 0.08, which is kRigAnkleHeight, so the
    // soles rest on y = 0.
    for (BoneId b : {BoneId::FootL, BoneId::FootR}) set(b, {0, -kRigShinLength, 0});
    return l;
}

std::array<BoneFrame, kBoneCount> SolveFrames(const std::array<Vec3, kBoneCount>& offsets,
                                              const std::array<Quat, kBoneCount>& rotations, Vec3 rootOffset) {
    std::array<BoneFrame, kBoneCount> f{};
    // One pass is enough because every parent has a lower index than its children, so f[p] is
    // already final.
    for (int i = 0; i < kBoneCount; ++i) {
        int p = kBoneParents[i];
        if (p < 0) {
            f[i] = {offsets[i] + rootOffset, rotations[i]};
        } else {
            // Normalizing at each joint stops rounding errors from growing along the chain.
            f[i] = {f[p].position + f[p].rotation * offsets[i], (f[p].rotation * rotations[i]).Normalized()};
        }
    }
    return f;
}

}  // namespace sb::art
