// Things on and beside the rails: coins, barriers, sleepers, rails, gravel, poles.
#include <algorithm>
#include <cmath>

#include "art/meshes.h"
#include "art/palette.h"
#include "art/stripes.h"

namespace sb {
using namespace art;

MeshData MakeCoinMesh() {
    MeshBuilder b("coin");
    // Solid polished gold: it lights itself, so it reads from far down the track.
    b.SetGlow(1);
    // A square-section rim, its outer edge at 0.4. The faces have fewer sides than the rim:
    // their corners hide inside it, which keeps the coin cheap.
    const float tube = 0.06f, ring = 0.4f - tube * 0.7071f;
    b.AddTorus({}, ring, tube, kGold, {}, 12, 4);
    b.AddDisc({0, 0, 0.03f}, 0.37f, 0, kGoldLight, {}, 8);
    b.AddDisc({0, 0, -0.03f}, 0.37f, 0, kGoldLight, Quat::AngleAxis(180, Vec3::Up()), 8);
    return b.Take();
}

MeshData MakeBarrierMesh(BarrierKind kind) {
    const char* names[] = {"barrier_low", "barrier_mid", "barrier_high"};
    MeshBuilder b(names[int(kind)]);
    const float half = kBarrierWidth * 0.5f;
    const float postX = half - 0.1f;
    float top = 1.2f, boardLow = 0.62f, boardHigh = 1.2f;
    if (kind == BarrierKind::Mid) { top = 1.85f; boardLow = 0.95f; boardHigh = 1.85f; }
    if (kind == BarrierKind::High) { top = 3.3f; boardLow = 0.95f; boardHigh = 1.75f; }
    for (float sx : {-1.0f, 1.0f}) {
        b.AddBox({sx * postX, top * 0.5f - 0.02f, 0}, {0.14f, top - 0.04f, 0.14f}, kLightGrey);
        b.AddBox({sx * postX, 0.04f, 0}, {0.2f, 0.08f, 0.6f}, kDarkGrey);  // foot
    }
    AddStripedBoard(b, -half, half, boardLow, boardHigh, 0.12f, 0.32f, {0, 0, 0}, kRed, kWhite);
    if (kind == BarrierKind::Low) {
        // A second, lower bar so the low barrier reads as a solid hurdle.
        AddStripedBoard(b, -postX, postX, 0.22f, 0.42f, 0.08f, 0.32f, {0, 0, 0}, kRed, kWhite);
    }
    if (kind == BarrierKind::High) {
        b.AddBox({0, top - 0.09f, 0}, {kBarrierWidth, 0.18f, 0.16f}, kLightGrey);      // top beam
        b.AddBox({0, 2.45f, 0.0f}, {1.5f, 1.15f, 0.06f}, kWhite);                     // sign panel
        b.AddDisc({0, 2.45f, -0.05f}, 0.5f, 0.04f, kRed, {}, 14);                     // no-entry sign
        b.AddBox({0, 2.45f, -0.08f}, {0.62f, 0.14f, 0.03f}, kWhite);
        b.AddDisc({0, 2.45f, 0.05f}, 0.5f, 0.04f, kRed, {}, 14);
        b.AddBox({0, 2.45f, 0.08f}, {0.62f, 0.14f, 0.03f}, kWhite);
        for (float sx : {-1.0f, 1.0f})  // warning lamps
            b.AddSphere({sx * 0.62f, top - 0.28f, -0.12f}, 0.09f, kOrange, 0);
    }
    if (kind == BarrierKind::Mid)
        for (float sx : {-1.0f, 1.0f}) b.AddSphere({sx * 0.7f, boardHigh - 0.12f, -0.1f}, 0.07f, kOrange, 0);
    return b.Take();
}

MeshData MakePowerPoleMesh() {
    MeshBuilder b("power_pole");
    b.AddCone({0, 3.25f, 0}, 0.14f, 0.1f, 6.5f, kWood, {}, 7);
    b.AddBox({0, 5.95f, 0}, {1.9f, 0.14f, 0.16f}, kWoodDark);
    for (float sx : {-1.0f, 1.0f}) {  // braces
        Quat tilt = Quat::AngleAxis(sx * 45, Vec3::Forward());
        b.AddBox({sx * 0.32f, 5.64f, 0}, {0.06f, 0.7f, 0.06f}, kWoodDark, tilt);
    }
    for (float x : {-0.85f, -0.3f, 0.3f, 0.85f}) {
        b.AddCone({x, 6.1f, 0}, 0.06f, 0.04f, 0.18f, kGreen, {}, 6);
        b.AddCylinder({x, 6.22f, 0}, 0.05f, 0.06f, kWhite, {}, 6);
    }
    b.AddCylinder({0, 6.4f, 0}, 0.1f, 0.2f, kGrey, {}, 6);  // cap lamp housing
    return b.Take();
}

MeshData MakeSleeperMesh() {
    MeshBuilder b("sleeper");
    b.AddBox({0, 0.06f, 0}, {2.4f, 0.12f, 0.26f}, kWoodDark);
    return b.Take();
}

MeshData MakeRailMesh(float length) {
    MeshBuilder b("rail");
    float zc = length * 0.5f;
    for (float sx : {-1.0f, 1.0f}) {
        float x = sx * kRailGauge * 0.5f;
        b.AddBox({x, 0.135f, zc}, {0.14f, 0.03f, length}, kGrey);
        b.AddBox({x, 0.19f, zc}, {0.04f, 0.08f, length}, kSteel);
        b.AddBox({x, 0.255f, zc}, {0.08f, 0.05f, length}, kLightGrey);
    }
    return b.Take();
}

MeshData MakeFloorMesh(float length, float width) {
    MeshBuilder b("floor");
    const int nx = std::max(1, int(std::ceil(width / 1.2f)));
    const int nz = std::max(1, int(std::ceil(length / 1.2f)));
    const float dx = width / float(nx), dz = length / float(nz);
    const float x0 = -width * 0.5f;
    // Heights come from the grid point alone, so neighbouring cells share edges; the rows at
    // z=0 and z=length stay flat so pieces laid end to end join without a seam.
    auto height = [&](int i, int j) {
        if (j == 0 || j == nz) return 0.0f;
        Random r(uint64_t(i) * 73856093u ^ uint64_t(j) * 19349663u);
        return r.Range(-0.05f, 0.05f);
    };
    auto point = [&](int i, int j) { return Vec3{x0 + dx * float(i), height(i, j), dz * float(j)}; };
    const Color gravel[] = {Color::Hex(0x9b948a), Color::Hex(0x8a8379), Color::Hex(0xa9a196), Color::Hex(0x857b70),
                            Color::Hex(0x968c7f)};
    Random tint(7);
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            Vec3 a = point(i, j), c = point(i + 1, j + 1);
            Vec3 bq = point(i, j + 1), d = point(i + 1, j);
            b.AddTriangle(a, bq, c, gravel[tint.Below(5)]);
            b.AddTriangle(a, c, d, gravel[tint.Below(5)]);
        }
    // Skirts down the two long edges and the ends, so the bed looks solid from the side.
    const float depth = 0.3f, xe = width * 0.5f;
    const Color skirt = Color::Hex(0x6f675d);
    for (int j = 0; j < nz; ++j) {
        Vec3 l0 = point(0, j), l1 = point(0, j + 1), r0 = point(nx, j), r1 = point(nx, j + 1);
        b.AddQuad({-xe, -depth, l0.z}, {-xe, -depth, l1.z}, l1, l0, skirt);
        b.AddQuad({xe, -depth, r1.z}, {xe, -depth, r0.z}, r0, r1, skirt);
    }
    b.AddQuad({-xe, -depth, 0}, {-xe, 0, 0}, {xe, 0, 0}, {xe, -depth, 0}, skirt);
    b.AddQuad({-xe, -depth, length}, {xe, -depth, length}, {xe, 0, length}, {-xe, 0, length}, skirt);
    return b.Take();
}

}  // namespace sb
