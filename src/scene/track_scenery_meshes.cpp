// The town beside the track: each chunk's houses, gardens, trees and fields merged into one mesh,
// plus the tutorial's start gate and hint signs.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/meshes.h"
#include "art/palette.h"
#include "track/track_measures.h"
#include "scene/track_meshes.h"

namespace sb {

using namespace art;
using namespace track;

namespace {

constexpr float kVergeX = 5.2f;      // grass starts outside the kerbs
constexpr float kGroundEdgeX = 48;   // the patchwork of lawns ends here
// Fields run on past where the haze closes in at the widest window, so no view ends in void.
constexpr float kFieldsEdgeX = 720;
// The props below repeat this height as a plain 0.05 when they are set on the grass, so a change
// here has to be made there as well.
constexpr float kGroundTop = 0.05f;
constexpr float kFenceX = 6.3f;
const Color kGrass = Color::Hex(0x7ccf5b);
const Color kGrassDark = Color::Hex(0x68bd4c);
const Color kPath = Color::Hex(0xe6d3a8);

// Houses face the track: a house's front looks along its +z, so turn it toward x = 0.
Quat FacingTrack(float side) { return Quat::AngleAxis(side > 0 ? -90.0f : 90.0f, Vec3::Up()); }

// Only the grass tops can be seen: the kerbs hide the inner edge, the fields the outer one.
void AddGroundTop(MeshBuilder& b, float x0, float x1, float z0, float z1, Color c) {
    // On the left side the callers pass the inner edge first, for example -5.2 and then -48.
    // Without the swap the corners would run the other way round there and the quad would face
    // down.
    if (x0 > x1) std::swap(x0, x1);
    b.AddQuad({x0, kGroundTop, z0}, {x0, kGroundTop, z1}, {x1, kGroundTop, z1}, {x1, kGroundTop, z0}, c);
}

void AddGround(MeshBuilder& b, float length) {
    const float patch = 10;
    const Color fields = Color::Hex(0x6fc052);
    for (float sx : {-1.0f, 1.0f}) {
        // The last patch is cut to fit: a length of 25 gives 0-10, 10-20 and 20-25. The small
        // margin keeps a rounding error in the length from adding a sliver at the end.
        for (float z = 0; z < length - 1e-3f; z += patch) {
            // The right side starts with a dark patch and the left with a light one, so the
            // stripes alternate across the track as well as along it.
            const bool dark = int(z / patch) % 2 == (sx > 0 ? 0 : 1);
            AddGroundTop(b, sx * kVergeX, sx * kGroundEdgeX, z, std::min(z + patch, length), dark ? kGrassDark : kGrass);
        }
        AddGroundTop(b, sx * kGroundEdgeX, sx * kFieldsEdgeX, 0, length, fields);
    }
}

void AddFenceRun(MeshBuilder& b, float x, float z0, float length) {
    b.Append(MakeFenceMesh(length), {{x, 0.05f, z0}, x > 0 ? Quat::AngleAxis(180, Vec3::Up()) : Quat{}, {1, 1, 1}});
}

void AddHouse(MeshBuilder& b, float x, float z, unsigned seed) {
    b.Append(MakeHouseMesh(seed), {{x, 0.05f, z}, FacingTrack(x), {1, 1, 1}});
    // A garden path from the door toward the fence.
    const float pathLength = std::fabs(x) - kFenceX - 2.5f;
    // The path fills the space between the fence and a point 2.5 in front of the house's centre.
    // With x = 11.5 it is 2.7 long, centred at 7.65, and so runs from 6.3 to 9.0. The z offset
    // changes sign with the side because the houses are turned opposite ways; in the house's own
    // frame it is the same 1.4 to one side.
    if (pathLength > 0.5f)
        b.AddBox({x - (x > 0 ? 1 : -1) * (2.5f + pathLength * 0.5f), 0.06f, z + (x > 0 ? -1.4f : 1.4f)},
                 {pathLength, 0.04f, 1.0f}, kPath);
}

// Takes a position measured from height 0 and adds the grass height itself, unlike the towers,
// barn and hay bales, whose callers pass 0.05. The seed sets the turn about the trunk as well as
// the shape.
void AddTree(MeshBuilder& b, Vec3 at, unsigned seed, float scale = 1) {
    b.Append(MakeTreeMesh(seed), {at + Vec3{0, 0.05f, 0}, Quat::AngleAxis(float(seed % 360), Vec3::Up()), {scale, scale, scale}});
}

// Draws from the caller's random sequence, so changing the number of flowers also shifts what the
// caller places afterwards.
void AddFlowerBed(MeshBuilder& b, Vec3 at, Random& r) {
    const Color petals[] = {kPink, kRed, kYellow, kWhite, kPurple, kOrange};
    b.AddBox(at + Vec3{0, 0.08f, 0}, {1.2f, 0.16f, 2.4f}, Color::Hex(0x7a5232));
    for (int i = 0; i < 6; ++i)
        b.AddSphere(at + Vec3{r.Range(-0.45f, 0.45f), 0.25f, r.Range(-1.0f, 1.0f)}, 0.14f, petals[r.Below(6)], 0);
}

void AddStreetLamp(MeshBuilder& b, Vec3 at) {
    b.AddCylinder(at + Vec3{0, 1.8f, 0}, 0.07f, 3.6f, kDarkGrey, {}, 6);
    // The arm and the lamp reach toward x = 0 from either side. For a post at x = 6.6 the lamp
    // hangs at 5.9.
    b.AddBox(at + Vec3{at.x > 0 ? -0.35f : 0.35f, 3.55f, 0}, {0.8f, 0.08f, 0.1f}, kDarkGrey);
    b.AddSphere(at + Vec3{at.x > 0 ? -0.7f : 0.7f, 3.4f, 0}, 0.18f, kHeadlight, 1);
}

void AddBush(MeshBuilder& b, Vec3 at, float size, Color c) {
    b.AddEllipsoid(at + Vec3{0, size * 0.45f, 0}, {size, size * 0.7f, size}, c, {}, 1);
}

// Left and right rows of houses with trees in the gaps and flowers by the fences.
void AddHouseRows(MeshBuilder& b, float length, float x, float spacing, float offset, unsigned seed) {
    // The rows draw from a sequence of their own, so they do not disturb the caller's. The right
    // row starts half a spacing after the left: with offset 4 and spacing 14 the left houses stand
    // at z = 4, 18, 32 and the right ones at 11, 25, 39.
    Random r(seed);
    for (float sx : {-1.0f, 1.0f}) {
        for (float z = offset + (sx > 0 ? spacing * 0.5f : 0); z < length - 3; z += spacing) {
            AddHouse(b, sx * (x + r.Range(-0.5f, 1.0f)), z, r.Next());
            AddTree(b, {sx * (x - 2.5f), 0, z + spacing * 0.5f}, r.Next(), r.Range(0.8f, 1.1f));
            if (r.Below(2) == 0) AddFlowerBed(b, {sx * (kFenceX + 1.2f), 0, z + 2.0f}, r);
        }
    }
}

// The profile pairs are radius and height, closing to a point at 10. Door and window go on the
// side toward the track. The sails are a mesh of their own so that they can turn while the tower
// stands still.
void AddWindmillTower(MeshBuilder& b, Vec3 at) {
    const std::vector<Vec2> profile = {{1.8f, 0}, {1.6f, 3}, {1.3f, 6}, {1.1f, 8.2f}, {0.0f, 10.0f}};
    b.AddLathe(profile, at, kWhite, {}, 8);
    b.AddCone(at + Vec3{0, 8.9f, 0}, 1.35f, 0.2f, 2.0f, kRed, {}, 8);
    b.AddBox(at + Vec3{at.x > 0 ? -1.5f : 1.5f, 1.0f, 0}, {0.2f, 2.0f, 1.0f}, kWood);  // door
    b.AddBox(at + Vec3{at.x > 0 ? -1.2f : 1.2f, 5.5f, 0}, {0.1f, 0.8f, 0.6f}, kGlass);
}

void AddWaterTower(MeshBuilder& b, Vec3 at) {
    for (float dx : {-1.2f, 1.2f})
        for (float dz : {-1.2f, 1.2f}) b.AddCylinder(at + Vec3{dx, 3.5f, dz}, 0.14f, 7.0f, kWoodDark, {}, 6);
    // The tank spans heights 6.9 to 9.5, so the 7.0 tall legs end just inside it, and the roof
    // starts exactly at its top. The legs stand about 1.7 from the axis, within the tank's radius
    // of 2.
    b.AddCylinder(at + Vec3{0, 8.2f, 0}, 2.0f, 2.6f, Color::Hex(0x5aa0d8), {}, 12);
    b.AddCone(at + Vec3{0, 10.0f, 0}, 2.2f, 0.1f, 1.0f, kRed, {}, 12);
}

void AddBarn(MeshBuilder& b, Vec3 at) {
    const Color red = Color::Hex(0xc0392b);
    b.AddBox(at + Vec3{0, 2.2f, 0}, {7, 4.4f, 9}, red);
    b.AddPrism({{-3.8f, 0}, {3.8f, 0}, {0, 2.6f}}, 9.6f, at + Vec3{0, 4.4f, 0}, Color::Hex(0x7a3b2a));
    // The wall is at 3.5, and the white panel, red door and cross each sit slightly further out,
    // at 3.52, 3.527 and 3.534. Equal depths would make their surfaces flicker through one
    // another. The red door is 0.4 smaller each way, which leaves a white frame 0.2 wide.
    const float face = at.x > 0 ? -3.52f : 3.52f;
    b.AddBox(at + Vec3{face, 1.6f, 0}, {0.06f, 3.2f, 3.0f}, kWhite);
    b.AddBox(at + Vec3{face * 1.002f, 1.6f, 0}, {0.06f, 2.8f, 2.6f}, red);
    for (float tilt : {-45.0f, 45.0f})
        b.AddBox(at + Vec3{face * 1.004f, 1.6f, 0}, {0.06f, 0.16f, 3.6f}, kWhite, Quat::AngleAxis(tilt, Vec3::Right()));
}

void AddCropRows(MeshBuilder& b, float x0, float x1, float length, Color a, Color c) {
    int i = 0;
    // Rows are 0.8 wide at a pitch of 1.4, leaving gaps of 0.6, and stop 1 short of each end of
    // the chunk.
    for (float x = x0; x < x1; x += 1.4f, ++i)
        b.AddBox({x, 0.2f, length * 0.5f}, {0.8f, 0.4f, length - 2}, i % 2 == 0 ? a : c);
}

void AddHayBale(MeshBuilder& b, Vec3 at) {
    b.AddCylinder(at + Vec3{0, 0.6f, 0}, 0.6f, 1.1f, Color::Hex(0xe8c15a), Quat::AngleAxis(90, Vec3::Forward()), 10);
}

// At angle 0 the arrow points along +x, and positive angles turn it toward +y, so 90 points up.
// The shaft runs to 0.15 while the head starts at 0.1; the overlap keeps the two from showing a
// gap.
void AddArrow(MeshBuilder& b, Vec3 center, float angle, float size, float depth, Color c) {
    const Quat rot = Quat::AngleAxis(angle, Vec3::Forward());
    const std::vector<Vec2> shaft = {{-0.8f * size, -0.18f * size}, {0.15f * size, -0.18f * size},
                                     {0.15f * size, 0.18f * size}, {-0.8f * size, 0.18f * size}};
    const std::vector<Vec2> head = {{0.1f * size, -0.5f * size}, {0.9f * size, 0}, {0.1f * size, 0.5f * size}};
    b.AddPrism(shaft, depth, center, c, rot);
    b.AddPrism(head, depth, center, c, rot);
}

}  // namespace

MeshData MakeSuburbScenery(float length, unsigned seed) {
    MeshBuilder b("scenery_suburb");
    AddGround(b, length);
    for (float sx : {-1.0f, 1.0f}) AddFenceRun(b, sx * kFenceX, 0, length);
    AddHouseRows(b, length, 11.5f, 14, 4, seed);
    // A second sequence with a seed derived from the first, so the trees behind the houses do not
    // repeat the draws made for the house rows.
    Random r(seed * 7 + 1);
    for (float sx : {-1.0f, 1.0f})
        for (float z = 3; z < length; z += 9) AddTree(b, {sx * r.Range(18, 30), 0, z + r.Range(-2, 2)}, r.Next(), 1.3f);
    return b.Take();
}

MeshData MakeParkScenery(float length, unsigned seed) {
    MeshBuilder b("scenery_park");
    AddGround(b, length);
    Random r(seed);
    const Color hedge = Color::Hex(0x3f9a46);
    for (float sx : {-1.0f, 1.0f}) {
        // Hedge pieces start at z = 1, 5, 9 and so on, and the test drops those at 9, 29, 49. Each
        // piece covers z - 0.2 to z + 3.2, so the first gap runs from 8.2 to 12.8, and the flower
        // beds at z = 10, 30, 50 show through the gaps.
        for (float z = 1; z < length - 1; z += 4)
            if (int(z) % 20 != 9) b.AddBevelBox({sx * 6.4f, 0.6f, z + 1.5f}, {0.9f, 1.1f, 3.4f}, 0.15f, hedge);
        for (float z = 4; z < length; z += 7)
            AddTree(b, {sx * r.Range(9, 26), 0, z + r.Range(-2, 2)}, r.Next(), r.Range(0.9f, 1.4f));
        for (float z = 10; z < length; z += 20) AddFlowerBed(b, {sx * 8.0f, 0, z}, r);
    }
    // A pond with lily pads on the left, the windmill on the right.
    b.AddDisc({-15, 0.08f, 30}, 6.0f, 0.0f, Color::Hex(0x4fb3e8), Quat::AngleAxis(-90, Vec3::Right()), 16);
    b.AddTorus({-15, 0.1f, 30}, 6.0f, 0.35f, Color::Hex(0xcfc2a0), Quat::AngleAxis(90, Vec3::Right()), 16, 4);
    // A pad's centre can be at most about 5.7 from the middle, when both offsets are 4, so it
    // stays within the pond's radius of 6. The pads lie at 0.12, just above the water at 0.08.
    for (int i = 0; i < 5; ++i)
        b.AddDisc({-15 + r.Range(-4, 4), 0.12f, 30 + r.Range(-4, 4)}, 0.5f, 0.0f, kGreen,
                  Quat::AngleAxis(-90, Vec3::Right()), 8);
    // The pond, windmill and benches stand at fixed z and do not follow the length, so the chunk
    // has to reach past the bench at 60.
    AddWindmillTower(b, {16, 0.05f, 50});
    for (float z : {20.0f, 60.0f}) b.AddBox({8.5f, 0.45f, z}, {0.6f, 0.1f, 2.2f}, kWood);  // benches
    return b.Take();
}

MeshData MakeWindmillSailsMesh() {
    // Turns about its local y, which the scene points across the track.
    MeshBuilder b("windmill_sails");
    b.AddCylinder({}, 0.35f, 0.5f, kWoodDark, {}, 8);
    for (int i = 0; i < 4; ++i) {
        // The arm's turn is applied to the offset as well as to the box, which carries each spar
        // and cloth round the hub instead of only twisting them in place. The cloth lies to one
        // side of its spar.
        const Quat arm = Quat::AngleAxis(90.0f * float(i), Vec3::Up());
        b.AddBox(arm * Vec3{0, 0.3f, 2.6f}, {0.14f, 0.1f, 5.0f}, kWood, arm);
        b.AddBox(arm * Vec3{0.45f, 0.32f, 3.1f}, {0.8f, 0.04f, 3.6f}, kWhite, arm);
    }
    return b.Take();
}

MeshData MakeTunnelScenery(float length) {
    MeshBuilder b("scenery_tunnel");
    AddGround(b, length);
    Random r(77);
    // The hill the tunnel runs through: two shoulders beside the bore and a cap over it, from the
    // portal to the far end. Points run counter-clockwise.
    const Color hill = Color::Hex(0x6cb85a);
    // A prism is placed by its middle, so the centre is half the depth past the portal. For a
    // length of 90 the depth is 89.4 and the centre 45.3, which covers 0.6 to 90.
    const float z0 = 0.6f, depth = length - z0;
    const Vec3 along{0, 0, z0 + depth * 0.5f};
    b.AddPrism({{-22, 0}, {-6.95f, 0}, {-6.95f, 10}, {-11, 9}, {-17, 5}}, depth, along, hill);
    // The mirror image of the left shoulder, with its points listed in the opposite order:
    // mirroring alone would make them run clockwise. Between the shoulders and under the cap an
    // opening 13.9 wide and 7.2 high stays free for the track.
    b.AddPrism({{6.95f, 0}, {22, 0}, {17, 5}, {11, 9}, {6.95f, 10}}, depth, along, hill);
    b.AddPrism({{-6.95f, 7.2f}, {6.95f, 7.2f}, {6.95f, 10}, {0, 10.6f}, {-6.95f, 10}}, depth, along, kGrassDark);
    for (float sx : {-1.0f, 1.0f}) {
        for (float z = 6; z < length; z += 10) {
            const float x = r.Range(9.5f, 16);
            // Past x = 11 the shoulder falls by 4 over 6, from (11, 9) to (17, 5), so a tree at x
            // = 14 gets height 7. The 0.3 taken off below sinks the trunk a little, so it does not
            // hover on the slope.
            const float y = x < 11 ? 9.0f : 9.0f - (x - 11) * (4.0f / 6.0f);  // on the shoulder's slope
            AddTree(b, {sx * x, y - 0.3f, z}, r.Next(), 1.1f);
        }
        for (float z = 2; z < length; z += 16) AddBush(b, {sx * r.Range(23, 30), 0, z}, 1.4f, kGrassDark);
    }
    // The cap's top is about 10.25 at x = 4 and 10.6 in the middle, so 10.1 puts the foot of each
    // tree slightly into the hill across the whole range.
    for (float z = 10; z < length; z += 14) AddTree(b, {r.Range(-4, 4), 10.1f, z}, r.Next(), 1.2f);
    return b.Take();
}

MeshData MakeTownScenery(float length, unsigned seed) {
    MeshBuilder b("scenery_town");
    AddGround(b, length);
    Random r(seed);
    for (float sx : {-1.0f, 1.0f}) {
        b.AddBox({sx * 7.4f, 0.08f, length * 0.5f}, {2.2f, 0.06f, length}, Color::Hex(0xd8d2c4));  // pavement
        for (float z = 5; z < length; z += 16) AddStreetLamp(b, {sx * 6.6f, 0.1f, z});
    }
    AddHouseRows(b, length, 11.0f, 9, 2, seed);
    // The back row has its own seed, spacing and offset, so it does not simply repeat the front
    // row behind it.
    AddHouseRows(b, length, 19.0f, 10, 6, seed + 5);
    AddWaterTower(b, {-27, 0.05f, 44});
    // Even trees go left and odd ones right. The left ones stand at z = 8, 32 and 56, clear of the
    // water tower at 44.
    for (int i = 0; i < 6; ++i) AddTree(b, {(i % 2 ? 1.0f : -1.0f) * r.Range(26, 34), 0, 8 + 12.0f * float(i)}, r.Next(), 1.4f);
    return b.Take();
}

MeshData MakeFieldsScenery(float length, unsigned seed) {
    MeshBuilder b("scenery_fields");
    AddGround(b, length);
    Random r(seed);
    // The left field starts close to the track, but the right one starts only at 22, which leaves
    // a strip for the barn centred at x = 15.
    AddCropRows(b, -30, -8, length, Color::Hex(0xe9cf5b), Color::Hex(0xc9b04a));
    AddCropRows(b, 22, 36, length, Color::Hex(0x9bd16a), Color::Hex(0x7fbf55));
    for (float sx : {-1.0f, 1.0f}) {
        for (float z = 0; z < length; z += 4) b.AddBox({sx * 6.6f, 0.6f, z + 2}, {0.12f, 1.2f, 0.12f}, kWood);
        for (float y : {0.5f, 1.0f}) b.AddBox({sx * 6.6f, y, length * 0.5f}, {0.06f, 0.1f, length}, kWood);
    }
    AddBarn(b, {15, 0.05f, 36});
    for (int i = 0; i < 5; ++i) AddHayBale(b, {r.Range(9, 19), 0.05f, 10 + 14.0f * float(i)});
    for (float z = 6; z < length; z += 20) {
        // These stand outside the crops on both sides, yet inside the lawn edge at 48. The
        // right-hand trees are set 8 further on so the two lines do not pair up.
        AddTree(b, {-r.Range(34, 40), 0, z}, r.Next(), 1.5f);
        AddTree(b, {r.Range(38, 44), 0, z + 8}, r.Next(), 1.5f);
    }
    return b.Take();
}

MeshData MakeShortPieceScenery(float length, unsigned seed) {
    MeshBuilder b("scenery_short");
    AddGround(b, length);
    Random r(seed);
    for (float sx : {-1.0f, 1.0f}) {
        AddFenceRun(b, sx * kFenceX, 0, length);
        for (float z = 5; z < length; z += 12) AddTree(b, {sx * r.Range(9, 16), 0, z + r.Range(-2, 2)}, r.Next(), r.Range(0.9f, 1.3f));
        for (float z = 2; z < length; z += 13) AddBush(b, {sx * r.Range(18, 28), 0, z}, 1.2f, kGrassDark);
    }
    // A trackside signal, green for go.
    b.AddCylinder({5.0f, 1.9f, 20}, 0.09f, 3.8f, kDarkGrey, {}, 6);
    b.AddBevelBox({5.0f, 3.9f, 20}, {0.5f, 1.0f, 0.35f}, 0.05f, kBlack);
    // The housing's near face is at 20 - 0.175 = 19.825, so discs at 19.81 show just in front of
    // it.
    b.AddDisc({5.0f, 4.15f, 19.81f}, 0.13f, 0.03f, Color::Hex(0x2ecc71), {}, 8);
    b.AddDisc({5.0f, 3.7f, 19.81f}, 0.13f, 0.03f, Color::Hex(0x5a2a2a), {}, 8);
    return b.Take();
}

MeshData MakeTutorialScenery() {
    MeshBuilder b("tutorial");
    // Start gate over the tracks with a chequered banner.
    const float gateZ = 4, gateX = 5.6f, beamY = 7.4f;
    for (float sx : {-1.0f, 1.0f}) {
        b.AddCylinder({sx * gateX, beamY * 0.5f, gateZ}, 0.22f, beamY, kWhite, {}, 8);
        b.AddSphere({sx * gateX, beamY + 0.3f, gateZ}, 0.3f, kRed, 1);
    }
    b.AddBox({0, beamY - 0.4f, gateZ}, {gateX * 2, 0.8f, 0.2f}, kWhite);
    // Sixteen squares of 0.7 make 11.2, exactly the banner's width, and two rows of 0.4 fill its
    // 0.8 height. A change to gateX needs a new count or square size. The squares sit against the
    // banner's near face at z = 3.9.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 2; ++j)
            if ((i + j) % 2 == 0)
                b.AddBox({-gateX + 0.35f + 0.7f * float(i), beamY - 0.6f + 0.4f * float(j), gateZ - 0.12f},
                         {0.7f, 0.4f, 0.04f}, kBlack);
    // Hint signs at the spots where the hints come: right, left, jump, roll.
    struct Hint {
        float z, angle;
        Color panel;
    };
    const Hint hints[] = {{10, 0, kBlue}, {30, 180, kGreen}, {42, 90, kOrange}, {57, -90, kPurple}};
    for (const Hint& h : hints) {
        const Vec3 board{gateX + 0.2f, 3.2f, h.z};
        b.AddCylinder({board.x, 1.5f, h.z}, 0.09f, 3.0f, kDarkGrey, {}, 6);
        b.AddBevelBox(board, {2.2f, 2.0f, 0.16f}, 0.1f, h.panel);
        // The board is 0.16 thick, so the arrow, centred 0.1 toward the start, stands 0.05 proud
        // of its near face.
        AddArrow(b, board + Vec3{0, 0, -0.1f}, h.angle, 0.9f, 0.06f, kWhite);
        // The same arrow painted on the gravel of the middle lane.
        b.PushTransform({{0, 0.32f, h.z - 3}, Quat::AngleAxis(90, Vec3::Right()), {1, 1, 1}});
        // The pushed transform lays the arrow flat 3 before its sign, with its up direction
        // pointing along the track, so a jump arrow points forward. It needs the matching pop, or
        // whatever is added next would be laid flat too.
        AddArrow(b, {}, h.angle, 1.1f, 0.04f, kYellow);
        b.PopTransform();
    }
    // Bunting along both sides of the tutorial stretch.
    const Color flags[] = {kRed, kYellow, kBlue, kGreen, kPink, kOrange};
    for (float sx : {-1.0f, 1.0f}) {
        for (float z = gateZ; z < 90; z += 12) b.AddCylinder({sx * gateX, 2.2f, z + 12}, 0.06f, 4.4f, kWhite, {}, 6);
        // The cord is centred 45 past the gate and 90 long, so it starts at the gate's own leg,
        // which has the same x. That is why the first post comes only 12 further on.
        b.AddBox({sx * gateX, 4.3f, gateZ + 45}, {0.03f, 0.03f, 90}, kDarkGrey);
        int i = 0;
        for (float z = gateZ + 0.6f; z < gateZ + 90; z += 1.2f, ++i)
            b.AddPrism({{-0.3f, 0}, {0.3f, 0}, {0, -0.55f}}, 0.02f, {sx * gateX, 4.28f, z}, flags[i % 6],
                       Quat::AngleAxis(90, Vec3::Up()));
    }
    return b.Take();
}

}  // namespace sb
