// The intro stage's vehicles: a pickup with a loose front wheel, and a town bus.
#include "scene/intro_objects.h"

#include "art/meshes.h"
#include "platform/engine.h"

namespace sb {

namespace {

constexpr Color kPickupBody = Color::Hex(0xe8402a);
constexpr Color kBusBody = Color::Hex(0xffc81e);
constexpr Color kBusStripe = Color::Hex(0x2f7de1);
constexpr Color kGlass = Color::Hex(0x9fd8ef);
constexpr Color kTyre = Color::Hex(0x22252b);
constexpr Color kHub = Color::Hex(0xc4c8cc);
constexpr Color kLight = Color::Hex(0xfff6c4);
constexpr Color kTrim = Color::Hex(0x3d4148);

const Quat kAxleAlongX = Quat::Euler({0, 0, 90});

void AddWheel(MeshBuilder& m, Vec3 centre, float radius) {
    m.AddCylinder(centre, radius, 0.3f, kTyre, kAxleAlongX, 12);
    m.AddCylinder(centre, radius * 0.5f, 0.34f, kHub, kAxleAlongX, 8);
}

// Pickup 4.4 long facing -z (it drives toward the camera), origin at the ground under its middle.
MeshData PickupMesh() {
    MeshBuilder m("intro_pickup");
    m.AddBevelBox({0, 0.75f, 0}, {1.9f, 0.7f, 4.4f}, 0.08f, kPickupBody);
    m.AddBevelBox({0, 1.45f, -0.75f}, {1.8f, 0.75f, 1.5f}, 0.12f, kPickupBody);
    m.AddBox({0, 1.5f, -1.51f}, {1.55f, 0.5f, 0.04f}, kGlass);
    m.AddBox({0.91f, 1.5f, -0.75f}, {0.04f, 0.45f, 1.2f}, kGlass);
    m.AddBox({-0.91f, 1.5f, -0.75f}, {0.04f, 0.45f, 1.2f}, kGlass);
    m.AddBox({0, 1.2f, 1.1f}, {1.9f, 0.2f, 2.1f}, kTrim);  // the open bed's rim
    m.AddBox({0, 0.55f, -2.22f}, {1.7f, 0.22f, 0.08f}, kTrim);
    m.AddBox({0.62f, 0.85f, -2.22f}, {0.34f, 0.18f, 0.06f}, kLight);
    m.AddBox({-0.62f, 0.85f, -2.22f}, {0.34f, 0.18f, 0.06f}, kLight);
    AddWheel(m, {-0.95f, 0.42f, -1.35f}, 0.42f);
    AddWheel(m, {0.95f, 0.42f, 1.35f}, 0.42f);
    AddWheel(m, {-0.95f, 0.42f, 1.35f}, 0.42f);
    return m.Take();
}

MeshData WheelMesh() {
    MeshBuilder m("intro_wheel");
    AddWheel(m, {0, 0, 0}, 0.42f);
    return m.Take();
}

// Bus 9 long facing -z, origin at the ground under its middle.
MeshData BusMesh() {
    MeshBuilder m("intro_bus");
    m.AddBevelBox({0, 1.7f, 0}, {2.5f, 2.6f, 9}, 0.15f, kBusBody);
    m.AddBox({0, 1.0f, 0}, {2.54f, 0.3f, 8.9f}, kBusStripe);
    for (int i = 0; i < 6; ++i) {
        const float z = -3.2f + float(i) * 1.3f;
        m.AddBox({1.26f, 2.2f, z}, {0.04f, 0.8f, 1.0f}, kGlass);
        m.AddBox({-1.26f, 2.2f, z}, {0.04f, 0.8f, 1.0f}, kGlass);
    }
    m.AddBox({0, 2.1f, -4.51f}, {2.2f, 1.1f, 0.04f}, kGlass);
    m.AddBox({0, 2.1f, 4.51f}, {2.2f, 1.0f, 0.04f}, kGlass);
    m.AddBox({0.8f, 0.75f, -4.52f}, {0.4f, 0.22f, 0.05f}, kLight);
    m.AddBox({-0.8f, 0.75f, -4.52f}, {0.4f, 0.22f, 0.05f}, kLight);
    for (float z : {-2.9f, 2.9f})
        for (float x : {-1.15f, 1.15f}) AddWheel(m, {x, 0.5f, z}, 0.5f);
    return m.Take();
}

// A striped crossing gate arm on its post, across the track where the run begins.
MeshData GateMesh() {
    MeshBuilder m("intro_gate");
    m.AddBox({-4.6f, 0.8f, 0}, {0.35f, 1.6f, 0.35f}, kTrim);
    for (int i = 0; i < 8; ++i)
        m.AddBox({-3.9f + float(i) * 1.0f, 1.25f, 0}, {1.0f, 0.18f, 0.12f}, i % 2 ? Color::Hex(0xf4f4ef) : kPickupBody);
    m.AddSphere({-4.6f, 1.75f, 0}, 0.2f, kLight, 0);
    return m.Take();
}

}  // namespace

void RegisterIntroMeshes(Engine& engine) {
    MeshLibrary& meshes = engine.meshes();
    if (meshes.Find("intro_pickup") != kNoMesh) return;
    meshes.Add(PickupMesh());
    meshes.Add(WheelMesh());
    meshes.Add(BusMesh());
    meshes.Add(GateMesh());
}

}  // namespace sb
