// Train cars: the passenger car the runner dodges and climbs, and the ramp car that lifts
// the runner onto the roofs.
#include <cmath>

#include "art/meshes.h"
#include "art/palette.h"
#include "track/track_measures.h"

namespace sb {
using namespace art;
namespace {

constexpr float kCarHalfLength = track::kTrainHalfLength;
constexpr float kCarHalfWidth = track::kTrainHalfWidth;
// The ramp's slope is derived from this height. The passenger car instead uses literal heights
// that end at the same 2.8 (roof centre 2.7 plus half of 0.2), so a change here has to be repeated
// there or the ramp will no longer meet the roofs.
constexpr float kCarHeight = 2.8f;
constexpr float kWheelRadius = 0.32f;

void AddWheelSet(MeshBuilder& b, float zCenter, float halfWidth) {
    const Quat axle = Quat::AngleAxis(90, Vec3::Forward());  // cylinder axis along x
    // Each wheel centre sits one radius above y = 0, so the wheels rest on the ground plane.
    for (float dz : {-0.55f, 0.55f})
        for (float sx : {-1.0f, 1.0f})
            b.AddCylinder({sx * halfWidth, kWheelRadius, zCenter + dz}, kWheelRadius, 0.14f, kDarkGrey, axle, 6);
    b.AddBox({0, 0.4f, zCenter}, {halfWidth * 2 - 0.2f, 0.26f, 1.7f}, kBlack);
}

}  // namespace

Color TrainCarColor(int index) {
    static constexpr Color kColors[] = {Color::Hex(0xe8402a), Color::Hex(0x2f7de1), Color::Hex(0x3bb273),
                                        Color::Hex(0xffb020), Color::Hex(0x8c5ae0), Color::Hex(0x18a5b8)};
    constexpr int n = int(sizeof(kColors) / sizeof(kColors[0]));
    // The % operator keeps the sign of the dividend, so adding n and reducing again keeps negative
    // indices in range: -1 gives -1, then 5, the last colour.
    return kColors[((index % n) + n) % n];
}

MeshData MakeTrainCarMesh(Color body) {
    MeshBuilder b("train_car");
    const Color trim = Shade(body, 0.72f);
    // The body is 0.03 narrower per side than the car's half width. That leaves exactly the
    // thickness of the side decorations, whose outer faces then end at kCarHalfWidth.
    const float bodyHalfX = kCarHalfWidth - 0.03f;
    for (float z : {-2.6f, 2.6f}) AddWheelSet(b, z, 0.95f);
    b.AddBox({0, 0.66f, 0}, {2.0f, 0.22f, 7.6f}, kDarkGrey);  // underframe
    const float bodyBottom = 0.74f, bodyTop = 2.64f;
    b.AddBevelBox({0, (bodyBottom + bodyTop) * 0.5f, 0}, {bodyHalfX * 2, bodyTop - bodyBottom, 7.9f}, 0.12f, body);
    b.AddBevelBox({0, 2.7f, 0}, {2.06f, 0.2f, 7.5f}, 0.06f, kLightGrey);  // roof, top at 2.8
    b.AddBox({0, 2.62f, 0}, {2.0f, 0.04f, 7.8f}, trim);
    for (float sx : {-1.0f, 1.0f}) {
        const float skin = sx * (kCarHalfWidth - 0.015f);  // decorations sit on the side skin
        b.AddBox({skin, 1.15f, 0}, {0.03f, 0.14f, 7.7f}, kWhite);
        b.AddBox({skin, 0.86f, 0}, {0.03f, 0.08f, 7.7f}, trim);
        // The middle window is slightly narrower. The exact comparison with 0.0f works because z
        // comes straight from the literal list and is never computed.
        for (float z : {-3.15f, -0.7f, 0.0f, 0.7f, 3.15f})
            b.AddBox({skin, 1.9f, z}, {0.03f, 0.68f, z == 0.0f ? 0.55f : 0.6f}, kGlass);
        for (float z : {-1.95f, 1.95f}) {
            // The door panel's outer face stays 0.015 inside that of the glass and stripes, so
            // those show in front of the door instead of sharing a plane with it.
            b.AddBox({sx * (kCarHalfWidth - 0.025f), 1.58f, z}, {0.02f, 1.62f, 1.0f}, trim);
            b.AddBox({skin, 1.92f, z}, {0.03f, 0.62f, 0.5f}, kGlassDark);
        }
    }
    for (float sz : {-1.0f, 1.0f}) {  // both ends are cabs
        // 3.95 is half of the body's 7.9 length. Offsets are multiplied by sz so that they point
        // outward at both ends.
        const float face = sz * 3.95f;
        b.AddBox({0, 1.98f, face + sz * 0.02f}, {1.7f, 0.72f, 0.04f}, kGlassDark);
        b.AddBox({0, 2.48f, face + sz * 0.02f}, {1.0f, 0.16f, 0.04f}, kYellow);  // destination sign
        for (float sx : {-0.7f, 0.7f})
            b.AddDisc({sx, 1.12f, face + sz * 0.025f}, 0.13f, 0.05f, kHeadlight, {}, 6);
        b.AddBox({0, 0.82f, sz * 3.95f}, {2.1f, 0.16f, 0.1f}, kDarkGrey);  // bumper, reaches z = +-4
    }
    return b.Take();
}

MeshData MakeRampCarMesh() {
    MeshBuilder b("ramp_car");
    const float halfX = kCarHalfWidth - 0.05f;
    // Rise over the full car length. For example, a half length of 4 would give 2.8 / 8 = 0.35, an
    // angle of about 19.3 degrees.
    const float slope = kCarHeight / (2 * kCarHalfLength);
    const float angle = std::atan(slope) * kRadToDeg;
    b.AddWedge({0, 0, -kCarHalfLength}, halfX * 2, kCarHeight, 2 * kCarHalfLength, Color::Hex(0x6c7a89));
    // Wheels show only where the ramp stands taller than they are.
    const Quat axle = Quat::AngleAxis(90, Vec3::Forward());
    for (float z : {-1.3f, -0.2f, 2.2f, 3.3f})
        for (float sx : {-1.0f, 1.0f})
            b.AddCylinder({sx * (halfX + 0.02f), kWheelRadius, z}, kWheelRadius, 0.06f, kDarkGrey, axle, 6);
    // Yellow cleats across the slope give grip and read as "run up here".
    const Quat along = Quat::AngleAxis(-angle, Vec3::Right());
    // This is perpendicular to the slope direction (0, sin, cos), so it points up and back towards
    // the low end.
    const Vec3 normal = Vec3{0, std::cos(angle * kDegToRad), -std::sin(angle * kDegToRad)};
    // Nine cleats, from -3.4 to 3.4. The limit of 3.5 leaves room for rounding in the repeated
    // additions, so the last one is not lost.
    for (float z = -3.4f; z < 3.5f; z += 0.85f) {
        float y = (z + kCarHalfLength) * slope;
        // Half the cleat's 0.04 thickness along the normal puts its underside on the slope.
        b.AddBox(Vec3{0, y, z} + normal * 0.02f, {halfX * 2 - 0.3f, 0.04f, 0.22f}, kYellow, along);
    }
    // Side stripes along the top edges.
    for (float sx : {-1.0f, 1.0f}) {
        float x = sx * (halfX + 0.025f);
        float mid = kCarHeight * 0.5f - 0.25f;
        b.AddBox({x, mid, 0.6f}, {0.05f, 0.14f, 5.8f}, kYellow, along);
    }
    b.AddBox({0, 1.4f, kCarHalfLength - 0.03f}, {halfX * 2, 2.7f, 0.06f}, kDarkGrey);  // back plate
    return b.Take();
}

}  // namespace sb
