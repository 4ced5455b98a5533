/*
 * Builds each figure as separate meshes, one per bone, from simple shapes placed in that bone's
 * own frame with the joint at the origin. BuildCharacter picks an Outfit, lets the head, torso and
 * limb builders fill an array of MeshBuilders, then scales the parts and joint offsets into a
 * RigDesc. MergeRigMesh turns such a rig into one mesh whose vertices carry their bone's index.
 * The parts, names, parents and offsets all share one bone order and must stay in step.
 */
#include <algorithm>
// The four characters: a shared skeleton dressed differently per look.
#include <cmath>

#include "art/meshes.h"
#include "art/palette.h"
#include "art/rig.h"
#include "art/skeleton.h"

namespace sb {
using namespace art;
namespace {

// Filled by position in OutfitFor, so a colour inserted or moved here shifts the later ones
// without a compile error.
struct Outfit {
    Color skin, top, topAccent, sleeve, forearm, hand, pants, shin, shoe, shoeAccent, sole;
    // Widens the torso shapes and is passed to RestOffsets; limb thickness is chosen apart from
    // it, in BuildLimbs.
    float bulk = 1;  // torso width
    // Applied once, at the end of BuildCharacter, so the builders work in unscaled sizes.
    float scale = 1;
};

Outfit OutfitFor(CharacterLook look) {
    switch (look) {
        case CharacterLook::Boy: {
            Color skin = Color::Hex(0xf2c29b), hoodie = Color::Hex(0x2f7de1), jeans = Color::Hex(0x3b5b92);
            return {skin, hoodie, kWhite, hoodie, hoodie, skin, jeans, jeans, kWhite, kRed, Color::Hex(0xe6e6e6), 1, 1};
        }
        case CharacterLook::Girl: {
            Color skin = Color::Hex(0xf5cfae), top = Color::Hex(0xff5fa2), leggings = Color::Hex(0x6a3fb5);
            // The sleeve has the top's colour but the forearm is skin, which makes the sleeves
            // short.
            return {skin,     top,      kYellow, top, skin, skin, leggings, leggings, Color::Hex(0x35d0e0), kWhite,
                    kWhite, 0.92f, 1};
        }
        case CharacterLook::Bear: {
            Color fur = Color::Hex(0x9c6b3f), dark = Color::Hex(0x7a5230);
            // The accent colour serves the snout, inner ears, belly and tail, and the darker fur
            // the paws.
            return {fur, fur, Color::Hex(0xd9b38c), fur, fur, dark, fur, fur, kGreen, kWhite, kWhite, 1.12f, 1};
        }
        case CharacterLook::Chaser: {
            Color navy = Color::Hex(0x1f2f5a), boots = Color::Hex(0x1a1a1e);
            // Bulk and scale multiply in the width: the chest comes to 0.38 * 1.22 * 1.12, about
            // 0.52, against 0.38 for the boy.
            return {Color::Hex(0xe8b48f), navy,  kGold, navy, navy, Color::Hex(0xe8b48f), Shade(navy, 0.85f),
                    Shade(navy, 0.85f),  boots, boots, Color::Hex(0x2b2b2b), 1.22f, 1.12f};
        }
    }
    // Reached only by a value outside the four looks; bulk and scale then keep their 1.
    return {};
}

void AddEye(MeshBuilder& b, float x, float y, float z) {
    b.AddEllipsoid({x, y, z}, {0.032f, 0.042f, 0.02f}, kWhite, {}, 0);
    // The pupil's front lies at z + 0.026 and the white's at z + 0.02, so the pupil shows instead
    // of sinking in.
    b.AddEllipsoid({x, y - 0.005f, z + 0.014f}, {0.018f, 0.026f, 0.012f}, kBlack, {}, 0);
}

// Head in the head bone's frame: the neck joint is at the origin, the skull centre 0.12 up.
void BuildHead(MeshBuilder& b, CharacterLook look, const Outfit& o) {
    const Vec3 c{0, 0.12f, 0};
    // The bear's head is complete in itself and returns early, so the human ears, nose and mouth
    // below are not added to it.
    if (look == CharacterLook::Bear) {
        b.AddEllipsoid(c, {0.19f, 0.17f, 0.17f}, o.skin, {}, 1);
        b.AddEllipsoid(c + Vec3{0, -0.04f, 0.13f}, {0.09f, 0.07f, 0.07f}, o.topAccent, {}, 1);  // snout
        b.AddEllipsoid(c + Vec3{0, -0.01f, 0.195f}, {0.035f, 0.025f, 0.022f}, kBlack, {}, 0);   // nose
        // The sign mirrors one set of numbers to both sides, which keeps left and right alike.
        for (float sx : {-1.0f, 1.0f}) {
            b.AddEllipsoid(c + Vec3{sx * 0.13f, 0.13f, -0.01f}, {0.065f, 0.065f, 0.035f}, o.skin, {}, 1);
            b.AddEllipsoid(c + Vec3{sx * 0.13f, 0.13f, 0.02f}, {0.04f, 0.04f, 0.015f}, o.topAccent, {}, 0);
            AddEye(b, sx * 0.07f, c.y + 0.045f, 0.145f);
        }
        b.AddBox(c + Vec3{0, -0.085f, 0.175f}, {0.05f, 0.012f, 0.01f}, kBlack);  // smile
        return;
    }
    const bool chaser = look == CharacterLook::Chaser;
    b.AddEllipsoid(c, {0.165f, 0.175f, 0.165f}, o.skin, {}, 1);
    for (float sx : {-1.0f, 1.0f}) {
        b.AddEllipsoid(c + Vec3{sx * 0.165f, -0.01f, 0}, {0.03f, 0.045f, 0.03f}, Shade(o.skin, 0.95f), {}, 0);
        AddEye(b, sx * 0.062f, c.y + 0.02f, 0.148f);
    }
    b.AddEllipsoid(c + Vec3{0, -0.03f, 0.165f}, {0.025f, 0.03f, 0.025f}, Shade(o.skin, 0.9f), {}, 0);  // nose
    b.AddBox(c + Vec3{0, -0.085f, 0.148f}, {0.06f, 0.014f, 0.02f}, Color::Hex(0xb5523b));               // mouth
    if (look == CharacterLook::Boy) {
        const Color cap = kRed, hair = Color::Hex(0x6b3a1e);
        // Set back by 0.03, the hair ends at z 0.13 in front, inside the skull's 0.165, and at
        // -0.19 behind, outside it: the face stays free and the back is covered.
        b.AddEllipsoid(c + Vec3{0, 0.0f, -0.03f}, {0.17f, 0.16f, 0.16f}, hair, {}, 1);  // hair at the back
        b.AddEllipsoid(c + Vec3{0, 0.055f, -0.005f}, {0.175f, 0.14f, 0.175f}, cap, {}, 1);
        b.AddBox(c + Vec3{0, 0.07f, 0.2f}, {0.26f, 0.025f, 0.16f}, cap, Quat::AngleAxis(8, Vec3::Right()));  // brim
        b.AddSphere(c + Vec3{0, 0.195f, 0}, 0.025f, kWhite, 0);  // button
        b.AddBox(c + Vec3{0, 0.12f, 0.155f}, {0.08f, 0.05f, 0.02f}, kWhite,
                 Quat::AngleAxis(-25, Vec3::Right()));  // badge on the front of the cap
    } else if (look == CharacterLook::Girl) {
        const Color hair = Color::Hex(0x9a4a1c);
        // The same trick as the boy's hair: front at 0.14 within the skull, back at -0.2 beyond
        // it.
        b.AddEllipsoid(c + Vec3{0, 0.035f, -0.03f}, {0.178f, 0.165f, 0.17f}, hair, {}, 1);
        b.AddEllipsoid(c + Vec3{0.05f, 0.13f, 0.1f}, {0.11f, 0.05f, 0.07f}, hair, {}, 0);  // fringe
        b.AddTorus(c + Vec3{0, 0.1f, -0.17f}, 0.035f, 0.015f, kYellow, Quat::AngleAxis(60, Vec3::Right()), 8, 3);
        // Pony-tail sweeping back and down.
        b.AddCapsule(c + Vec3{0, -0.01f, -0.25f}, 0.055f, 0.3f, hair, Quat::AngleAxis(35, Vec3::Right()), 6);
        b.AddSphere(c + Vec3{0, -0.12f, -0.33f}, 0.05f, hair, 0);
    } else if (chaser) {
        const Color navy = o.top, visor = kBlack;
        b.AddCylinder(c + Vec3{0, 0.1f, 0}, 0.172f, 0.08f, navy, {}, 10);
        b.AddCone(c + Vec3{0, 0.175f, 0.01f}, 0.175f, 0.2f, 0.07f, navy, {}, 10);  // crown of the cap
        // Its radius is 0.004 more than that of the cap at the same height; equal radii would lay
        // two surfaces in one place and make them flicker.
        b.AddCylinder(c + Vec3{0, 0.1f, 0}, 0.176f, 0.025f, kGold, {}, 10, false);  // band
        b.AddBox(c + Vec3{0, 0.065f, 0.19f}, {0.24f, 0.02f, 0.1f}, visor, Quat::AngleAxis(12, Vec3::Right()));
        b.AddBox(c + Vec3{0, 0.16f, 0.19f}, {0.06f, 0.06f, 0.02f}, kGold);  // badge
        b.AddBox(c + Vec3{0, -0.055f, 0.158f}, {0.11f, 0.025f, 0.03f}, Color::Hex(0x4a2e1c));  // moustache
    }
}

// The three builders belong to different bones, so each shape moves with the one it is added to
// and its coordinates start at that bone's joint.
void BuildTorso(MeshBuilder& chest, MeshBuilder& spine, MeshBuilder& hips, CharacterLook look, const Outfit& o) {
    // The unscaled widths are 0.38 for the boy, about 0.35 for the girl, 0.43 for the bear and
    // 0.46 for the chaser.
    const float w = 0.38f * o.bulk;
    chest.AddBevelBox({0, 0.13f, 0}, {w, 0.27f, 0.22f}, 0.05f, o.top);
    // Shoulder balls sit on the chest's side faces and follow its width, covering the place where
    // the arms join.
    for (float sx : {-1.0f, 1.0f}) chest.AddSphere({sx * w * 0.5f, 0.19f, 0}, 0.075f, o.sleeve, 0);
    spine.AddBevelBox({0, 0.1f, 0}, {w * 0.88f, 0.22f, 0.2f}, 0.05f, o.top);
    hips.AddBevelBox({0, -0.03f, 0}, {w * 0.86f, 0.18f, 0.2f}, 0.05f, o.pants);
    // Bulk changes only the width, so the chest's front is at z 0.11 for every look and the
    // details can use fixed depths. One centred at 0.113 and 0.01 thick stands out by 0.008.
    switch (look) {
        case CharacterLook::Boy:
            chest.AddEllipsoid({0, 0.25f, -0.11f}, {0.13f, 0.06f, 0.06f}, Shade(o.top, 0.85f), {}, 0);  // hood
            for (float sx : {-0.04f, 0.04f}) chest.AddBox({sx, 0.16f, 0.113f}, {0.015f, 0.12f, 0.01f}, o.topAccent);
            spine.AddBox({0, 0.06f, 0.1f}, {0.2f, 0.08f, 0.02f}, Shade(o.top, 0.85f));  // pocket
            // Slightly wider and deeper than the hips (0.9 against 0.86 of the width, 0.21 against
            // 0.2), so it shows all round.
            hips.AddBox({0, 0.05f, 0}, {w * 0.9f, 0.04f, 0.21f}, Color::Hex(0x5b3a22));      // belt
            break;
        case CharacterLook::Girl:
            chest.AddBox({0, 0.14f, 0.112f}, {0.12f, 0.1f, 0.01f}, o.topAccent);  // star patch
            // Skirt flaring out from the waist.
            hips.AddCone({0, -0.07f, 0}, 0.25f, 0.18f, 0.22f, Color::Hex(0x35d0e0), {}, 10);
            break;
        case CharacterLook::Bear:
            spine.AddEllipsoid({0, 0.09f, 0.07f}, {0.14f, 0.13f, 0.06f}, o.topAccent, {}, 1);  // belly
            // Scarf round the neck, its tail hanging down the front.
            chest.AddTorus({0, 0.27f, 0}, 0.12f, 0.045f, kRed, Quat::AngleAxis(90, Vec3::Right()), 10, 4);
            chest.AddBox({0.07f, 0.15f, 0.125f}, {0.07f, 0.18f, 0.03f}, kRed, Quat::AngleAxis(-10, Vec3::Forward()));
            // Turned by the same angle as the scarf's tail and a little wider, 0.072 against 0.07,
            // so the stripe shows at the edges as well.
            chest.AddBox({0.07f, 0.1f, 0.14f}, {0.072f, 0.03f, 0.01f}, kWhite, Quat::AngleAxis(-10, Vec3::Forward()));
            hips.AddSphere({0, 0.0f, -0.11f}, 0.05f, o.topAccent, 0);  // tail
            break;
        case CharacterLook::Chaser:
            for (float y : {0.05f, 0.13f, 0.21f}) chest.AddSphere({0.0f, y, 0.112f}, 0.016f, kGold, 0);
            chest.AddBox({-0.1f, 0.19f, 0.113f}, {0.07f, 0.08f, 0.01f}, kGold);  // badge
            for (float sx : {-1.0f, 1.0f})  // epaulettes
                chest.AddBox({sx * w * 0.46f, 0.262f, 0}, {0.12f, 0.02f, 0.1f}, kGold);
            chest.AddBox({0.1f, 0.2f, 0.115f}, {0.03f, 0.05f, 0.01f}, kSteel);  // whistle
            // The lowest button belongs to the spine, so it stays on the belly when the chest
            // bends away from it.
            spine.AddSphere({0.0f, 0.1f, 0.102f}, 0.016f, kGold, 0);
            hips.AddBox({0, 0.05f, 0}, {w * 0.9f, 0.06f, 0.21f}, kBlack);  // belt
            // The belt's front is at 0.105 and the buckle reaches 0.111, so it lies on top.
            hips.AddBox({0, 0.05f, 0.106f}, {0.07f, 0.05f, 0.01f}, kGold);
            break;
    }
}

// Takes the whole array of kBoneCount builders and finds each part by BoneIndex. Limbs hang along
// -y from their joint.
void BuildLimbs(MeshBuilder* bones, CharacterLook look, const Outfit& o) {
    const bool bear = look == CharacterLook::Bear, chaser = look == CharacterLook::Chaser;
    const float armR = chaser ? 0.065f : 0.055f;
    // Centred at -0.135 with a length of 0.3, the capsule reaches above its joint. The other limb
    // capsules do likewise, so neighbours overlap and a bent joint shows no gap.
    for (BoneId arm : {BoneId::UpperArmL, BoneId::UpperArmR})
        bones[BoneIndex(arm)].AddCapsule({0, -0.135f, 0}, armR, 0.3f, o.sleeve, {}, 6);
    for (BoneId arm : {BoneId::ForearmL, BoneId::ForearmR}) {
        MeshBuilder& b = bones[BoneIndex(arm)];
        b.AddCapsule({0, -0.125f, 0}, armR * 0.9f, 0.28f, o.forearm, {}, 6);
        // The cuff is 0.95 of the arm's radius against the forearm's 0.9, so it lies outside the
        // sleeve.
        if (look == CharacterLook::Boy || chaser)  // cuff
            b.AddCylinder({0, -0.22f, 0}, armR * 0.95f, 0.04f, chaser ? kGold : o.topAccent, {}, 6, false);
    }
    for (BoneId hand : {BoneId::HandL, BoneId::HandR}) {
        MeshBuilder& b = bones[BoneIndex(hand)];
        b.AddEllipsoid({0, -0.05f, 0.01f}, {0.05f, 0.06f, 0.045f}, o.hand, {}, 0);
        // On the left hand only, so the girl is not symmetrical.
        if (look == CharacterLook::Girl && hand == BoneId::HandL)
            b.AddTorus({0, 0.0f, 0}, 0.045f, 0.012f, kYellow, Quat::AngleAxis(90, Vec3::Right()), 8, 3);  // bangle
    }
    const float legR = bear ? 0.085f : (chaser ? 0.085f : 0.072f);
    for (BoneId thigh : {BoneId::ThighL, BoneId::ThighR})
        bones[BoneIndex(thigh)].AddCapsule({0, -0.2f, 0}, legR, 0.46f, o.pants, {}, 6);
    for (BoneId shin : {BoneId::ShinL, BoneId::ShinR}) {
        MeshBuilder& b = bones[BoneIndex(shin)];
        b.AddCapsule({0, -0.2f, 0}, legR * 0.85f, 0.44f, o.shin, {}, 6);
        if (look == CharacterLook::Boy) b.AddCylinder({0, -0.33f, 0}, legR * 0.95f, 0.06f, Shade(o.shin, 0.8f), {}, 6);
        // Part of the shin, not the foot, so the boot top stays with the leg when the ankle turns;
        // it takes the shoe's colour to look like one piece.
        if (chaser) b.AddCylinder({0, -0.3f, 0}, legR * 0.95f, 0.16f, o.shoe, {}, 6);  // boot tops
    }
    for (BoneId foot : {BoneId::FootL, BoneId::FootR}) {
        MeshBuilder& b = bones[BoneIndex(foot)];
        // Sneakers (boots on the chaser): sole on the ground, toes toward +z.
        const float soleTop = -kRigAnkleHeight + 0.035f;
        // The foot reaches further one way than the other, so its box is centred off the ankle. A
        // toe reach of 0.2 and a heel reach of 0.1 would give a length of 0.3 and a centre of
        // 0.05, running from -0.1 to 0.2.
        const float len = kRigToeReach + kRigHeelReach, zc = (kRigToeReach - kRigHeelReach) * 0.5f;
        // Half the sole's height above the ankle height puts its underside exactly on the ground.
        b.AddBox({0, -kRigAnkleHeight + 0.0175f, zc}, {0.15f, 0.035f, len}, o.sole);
        // Starts exactly at the sole's top and is smaller both ways, which leaves a rim of sole
        // showing.
        b.AddBevelBox({0, soleTop + 0.045f, zc - 0.005f}, {0.14f, 0.09f, len - 0.02f}, 0.03f, o.shoe);
        b.AddBevelBox({0, soleTop + 0.1f, -0.01f}, {0.12f, 0.08f, 0.12f}, 0.03f, o.shoe);
        if (!chaser) {
            b.AddBox({0, soleTop + 0.09f, 0.07f}, {0.08f, 0.012f, 0.1f}, o.shoeAccent);  // laces
            // The shoe's side is at 0.07 and the stripe spans 0.0685 to 0.0735, half sunk in.
            for (float sx : {-1.0f, 1.0f}) b.AddBox({sx * 0.071f, soleTop + 0.035f, zc}, {0.005f, 0.03f, 0.14f}, o.shoeAccent);
        }
    }
}

}  // namespace

// Compares whole names, case included, and returns the first match. The result is -1 for an
// unknown bone, so test it before using it as an index.
int RigDesc::Find(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return int(i);
    return -1;
}

RigDesc BuildCharacter(CharacterLook look) {
    // Indexed by the look's number, so the order must be the enum's and a new look needs its name
    // here.
    static constexpr const char* kLookNames[] = {"boy", "girl", "bear", "chaser"};
    const Outfit o = OutfitFor(look);
    MeshBuilder parts[kBoneCount];
    BuildHead(parts[BoneIndex(BoneId::Head)], look, o);
    parts[BoneIndex(BoneId::Neck)].AddCylinder({0, 0.04f, 0}, 0.055f * (look == CharacterLook::Chaser ? 1.3f : 1.0f),
                                               0.1f, o.skin, {}, 6);
    BuildTorso(parts[BoneIndex(BoneId::Chest)], parts[BoneIndex(BoneId::Spine)], parts[BoneIndex(BoneId::Hips)], look,
               o);
    BuildLimbs(parts, look, o);

    RigDesc rig;
    rig.name = kLookNames[int(look)];
    rig.look = look;
    rig.scale = o.scale;
    const std::array<Vec3, kBoneCount> offsets = RestOffsets(o.bulk);
    // One index i reads the name, parent, offset and part, which is why they must share the bone
    // order.
    for (int i = 0; i < kBoneCount; ++i) {
        Bone bone;
        bone.name = std::string(kBoneNames[i]);
        bone.parent = kBoneParents[i];
        // Offset and mesh take the same factor. Scaling only the mesh would leave the joints too
        // close for the chaser's larger parts; offsets add up from parent to child, so the whole
        // figure grows evenly.
        bone.restOffset = offsets[i] * o.scale;
        // Names join rig and bone with an underscore, beginning with "boy_" for the boy.
        MeshBuilder scaled(rig.name + "_" + bone.name);
        scaled.Append(parts[i].Take(), {{}, {}, {o.scale, o.scale, o.scale}});
        bone.mesh = scaled.Take();
        rig.bones.push_back(std::move(bone));
    }
    return rig;
}

}  // namespace sb

namespace sb {

// Positions stay relative to their bone, so the result is a pile of parts until each vertex is
// moved by the bone it names.
MeshData MergeRigMesh(const RigDesc& rig) {
    MeshData merged;
    merged.name = rig.name + "_skinned";
    for (size_t b = 0; b < rig.bones.size(); ++b) {
        const MeshData& part = rig.bones[b].mesh;
        // Indices count within their own part and must be shifted by the vertices already there:
        // after a part of 24, the next part's 0, 1, 2 become 24, 25, 26.
        uint32_t base = uint32_t(merged.vertices.size());
        // Copied by value, so the bone number is written to the copy and the rig stays as it was.
        for (Vertex v : part.vertices) {
            // One byte holds the index, so a rig may have at most 256 bones.
            v.bone = uint8_t(b);
            merged.vertices.push_back(v);
        }
        // A part without indices lists its vertices in drawing order. It gets counting indices,
        // because the merged mesh is indexed as soon as any part is.
        if (part.indices.empty()) {
            for (uint32_t i = 0; i < part.vertices.size(); ++i) merged.indices.push_back(base + i);
        } else {
            for (uint32_t i : part.indices) merged.indices.push_back(base + i);
        }
    }
    // Culling needs the figure's extent, not the parts piled at their joints: take the
    // rest pose and leave room for limbs that swing out of it.
    std::vector<Vec3> joint(rig.bones.size());
    bool any = false;
    for (size_t b = 0; b < rig.bones.size(); ++b) {
        const Bone& bone = rig.bones[b];
        // Relies on parents standing before their children in the list; a later parent would still
        // read as zero. Rest offsets alone place the joints, with no rotation.
        joint[b] = (bone.parent >= 0 ? joint[size_t(bone.parent)] : Vec3{}) + bone.restOffset;
        for (const Vertex& v : bone.mesh.vertices) {
            Vec3 p = joint[b] + v.position;
            // The first vertex starts the box. Starting from zero would force the origin into it
            // even when no vertex is near.
            if (!any) { merged.boundsMin = merged.boundsMax = p; any = true; }
            for (int i = 0; i < 3; ++i) {
                merged.boundsMin[i] = std::min(merged.boundsMin[i], p[i]);
                merged.boundsMax[i] = std::max(merged.boundsMax[i], p[i]);
            }
        }
    }
    // Added on every side, so a figure 1 wide gets a box 2.2 wide. Too small a margin would let a
    // figure vanish at the screen's edge while an arm or leg is still in view.
    constexpr float kSwing = 0.6f;
    merged.boundsMin -= Vec3{kSwing, kSwing, kSwing};
    merged.boundsMax += Vec3{kSwing, kSwing, kSwing};
    return merged;
}

}  // namespace sb
