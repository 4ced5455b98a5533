/*
 * Builds the character rigs and checks their bone tree, proportions and meshes. Parameterised
 * tests repeat the structural checks for each look, and plain tests then compare the looks with
 * one another. Heights are measured by putting the rig in its default pose and moving each bone's
 * vertices into character space, since the meshes are stored relative to their bones. The last
 * test joins a rig into a single mesh and checks that each vertex still knows its bone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "art/poses.h"
#include "art/rig.h"
#include "art/mesh_checks.h"

namespace sb {
namespace {

// A new look has to be added here, and also to the list in the merged rig test, which spells out
// its own.
constexpr CharacterLook kLooks[] = {CharacterLook::Boy, CharacterLook::Girl, CharacterLook::Bear, CharacterLook::Chaser};

struct Extent {
    // The limits start the wrong way round, so the first vertex replaces both of them.
    float lowest = 1e9f, highest = -1e9f;
    // Stays -1 until a vertex has been measured; callers use it as an index into the bones.
    int lowestBone = -1;
};

// Measures the figure as it stands, with the rig's scale included; the height test divides that
// scale out again.
Extent RestExtent(const RigDesc& rig) {
    auto frames = PoseCharacterTransforms(rig, Pose{});
    Extent e;
    for (int i = 0; i < kBoneCount; ++i)
        for (const Vertex& v : rig.bones[i].mesh.vertices) {
            float y = frames[i].TransformPoint(v.position).y;
            // The strict comparison keeps the earlier bone on a tie, so two feet at the same
            // height report the one with the lower index.
            if (y < e.lowest) {
                e.lowest = y;
                e.lowestBone = i;
            }
            e.highest = std::max(e.highest, y);
        }
    return e;
}

class Character : public ::testing::TestWithParam<CharacterLook> {};

TEST_P(Character, HasEveryBoneWithValidParents) {
    RigDesc rig = BuildCharacter(GetParam());
    // Must stop the test on failure, because the loops below index bones up to kBoneCount.
    ASSERT_EQ(rig.bones.size(), size_t(kBoneCount));
    const char* required[] = {"hips",       "spine",     "chest",  "neck",    "head",   "upperarm_l",
                              "forearm_l",  "hand_l",    "upperarm_r", "forearm_r", "hand_r", "thigh_l",
                              "shin_l",     "foot_l",    "thigh_r", "shin_r",  "foot_r"};
    for (const char* name : required) EXPECT_GE(rig.Find(name), 0) << name;
    // Find() answers -1 for a name the rig doesn't have, which is also why the names above are
    // tested with >= 0.
    EXPECT_EQ(rig.Find("tail"), -1);
    EXPECT_EQ(rig.bones[0].parent, -1);
    for (int i = 1; i < kBoneCount; ++i) {
        EXPECT_GE(rig.bones[i].parent, 0);
        // With parents ahead of their children, one forward pass can compute every transform, as
        // the parent's is ready when a child needs it.
        EXPECT_LT(rig.bones[i].parent, i) << rig.bones[i].name;  // parents come first
    }
    EXPECT_EQ(rig.bones[rig.Find("foot_l")].parent, rig.Find("shin_l"));
    EXPECT_EQ(rig.bones[rig.Find("hand_r")].parent, rig.Find("forearm_r"));
    // BoneId values are used directly as positions in the bone list, so the enum and the build
    // order must agree. Hips and the right foot are compared here.
    EXPECT_EQ(rig.Find("hips"), BoneIndex(BoneId::Hips));
    EXPECT_EQ(rig.Find("foot_r"), BoneIndex(BoneId::FootR));
}

TEST_P(Character, EveryBoneCarriesAWellFormedMesh) {
    RigDesc rig = BuildCharacter(GetParam());
    for (const Bone& bone : rig.bones) test::ExpectWellFormed(bone.mesh);
}

TEST_P(Character, StandsOnItsFeetAtTheOrigin) {
    RigDesc rig = BuildCharacter(GetParam());
    Extent e = RestExtent(rig);
    EXPECT_NEAR(e.lowest, 0, 0.01f);
    EXPECT_TRUE(e.lowestBone == BoneIndex(BoneId::FootL) || e.lowestBone == BoneIndex(BoneId::FootR))
        << "lowest point on " << rig.bones[e.lowestBone].name;
    // Dividing by the scale compares body proportions: a rig scaled by 1.2 that stands 2.16 tall
    // counts as 1.8.
    float height = e.highest / rig.scale;
    EXPECT_GT(height, 1.7f);
    EXPECT_LT(height, 1.95f);
}

TEST_P(Character, FacesForwardWithItsRightSideAtPlusX) {
    RigDesc rig = BuildCharacter(GetParam());
    for (BoneId foot : {BoneId::FootL, BoneId::FootR}) {
        const MeshData& m = rig.bones[BoneIndex(foot)].mesh;
        // boundsMin.z is negative behind the ankle, so its negation is the heel length. A heel of
        // 0.08 needs toes beyond 0.16.
        EXPECT_GT(m.boundsMax.z, -m.boundsMin.z * 2);  // toes toward +z
    }
    EXPECT_GT(rig.bones[BoneIndex(BoneId::UpperArmR)].restOffset.x, 0);
    EXPECT_LT(rig.bones[BoneIndex(BoneId::UpperArmL)].restOffset.x, 0);
    EXPECT_GT(rig.bones[BoneIndex(BoneId::ThighR)].restOffset.x, 0);
}

INSTANTIATE_TEST_SUITE_P(Rig, Character, ::testing::ValuesIn(kLooks));

// Packs each vertex colour into a 0xRRGGBB key and returns the most frequent one. It counts
// vertices, not painted area, so finely divided parts weigh more. On a tie the smallest key wins,
// because the map is ordered and max_element keeps the first maximum. The rig must have at least
// one vertex, or there is no entry to read.
Color DominantColour(const RigDesc& rig) {
    std::map<uint32_t, int> counts;
    for (const Bone& b : rig.bones)
        for (const Vertex& v : b.mesh.vertices)
            ++counts[uint32_t(v.color.r * 255) << 16 | uint32_t(v.color.g * 255) << 8 | uint32_t(v.color.b * 255)];
    auto best = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return Color::Hex(best->first);
}

TEST(Rig, LooksAreDistinct) {
    std::vector<RigDesc> rigs;
    for (CharacterLook look : kLooks) rigs.push_back(BuildCharacter(look));
    // Starting j after i visits each pair once: four looks make six comparisons.
    for (size_t i = 0; i < rigs.size(); ++i)
        for (size_t j = i + 1; j < rigs.size(); ++j) {
            EXPECT_NE(rigs[i].name, rigs[j].name);
            EXPECT_NE(DominantColour(rigs[i]), DominantColour(rigs[j])) << rigs[i].name << " vs " << rigs[j].name;
            // Heads differ in shape, not just in paint: cap, pony-tail, ears, guard's cap.
            EXPECT_NE(test::Size(rigs[i].bones[BoneIndex(BoneId::Head)].mesh),
                      test::Size(rigs[j].bones[BoneIndex(BoneId::Head)].mesh));
        }
}

TEST(Rig, ChaserIsBiggerThanEveryRunner) {
    float chaser = RestExtent(BuildCharacter(CharacterLook::Chaser)).highest;
    // Compares scaled heights, so a runner of 1.8 needs a chaser above 1.944.
    for (CharacterLook look : {CharacterLook::Boy, CharacterLook::Girl, CharacterLook::Bear})
        EXPECT_GT(chaser, RestExtent(BuildCharacter(look)).highest * 1.08f);
    RigDesc guard = BuildCharacter(CharacterLook::Chaser), boy = BuildCharacter(CharacterLook::Boy);
    // Reads the chest meshes directly, without the transforms RestExtent() applies, so the guard
    // must be broader by shape and not only by scale.
    EXPECT_GT(test::Size(guard.bones[BoneIndex(BoneId::Chest)].mesh).x,
              test::Size(boy.bones[BoneIndex(BoneId::Chest)].mesh).x * 1.2f);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

TEST(MergedRig, EveryPartKeepsItsBoneAndTheBoundsCoverTheFigure) {
    for (CharacterLook look : {CharacterLook::Boy, CharacterLook::Girl, CharacterLook::Bear, CharacterLook::Chaser}) {
        RigDesc rig = BuildCharacter(look);
        MeshData merged = MergeRigMesh(rig);
        size_t expected = 0;
        for (const Bone& b : rig.bones) expected += b.mesh.vertices.size();
        // The walk below indexes the merged vertices by a running position, so the counts must
        // match before it starts.
        ASSERT_EQ(merged.vertices.size(), expected);
        // Merged vertices follow bone order, and the mesh order within each bone. Positions stay
        // relative to the bone; the stored bone index says which transform to apply later.
        size_t at = 0;
        for (size_t b = 0; b < rig.bones.size(); ++b)
            for (size_t i = 0; i < rig.bones[b].mesh.vertices.size(); ++i, ++at) {
                ASSERT_EQ(merged.vertices[at].bone, b);
                ASSERT_EQ(merged.vertices[at].position, rig.bones[b].mesh.vertices[i].position);
            }
        // Bone meshes number their vertices from 0, so merging has to shift each index by the
        // vertices already placed: index 3 in a mesh that follows 100 vertices becomes 103.
        for (uint32_t i : merged.indices) ASSERT_LT(i, merged.vertices.size());
        // Standing about 1.8 tall with its feet at 0: the bounds reach from below the feet to above the head.
        EXPECT_LT(merged.boundsMin.y, 0.0f);
        EXPECT_GT(merged.boundsMax.y, 1.7f);
    }
}

}  // namespace
}  // namespace sb
