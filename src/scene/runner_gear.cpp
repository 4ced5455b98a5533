// Meshes of what the runner carries besides its body.
#include <cmath>
#include <string>

#include "art/meshes.h"
#include "platform/engine.h"
#include "scene/runner_gear.h"
#include "scene/runner_parts.h"

namespace sb {

namespace {

MeshData MakeLongJetpackMesh() {
    MeshBuilder b;
    // The shape is the ordinary back jetpack, scaled by 1.2 across and 1.25 in height, so a change
    // to that mesh carries over to this one.
    b.Append(MakeJetpackOnBackMesh(), {{0, -0.02f, -0.03f}, {}, {1.2f, 1.25f, 1.2f}});
    return b.Take();
}

// A flickering exhaust: two nested cones pointing down.
MeshData MakeFlameMesh() {
    MeshBuilder b;
    const Quat down = Quat::AngleAxis(180, Vec3::Right());
    b.AddCone({0, -0.2f, 0}, 0.09f, 0.02f, 0.4f, Color::Hex(0xff8a2a), down, 8);
    b.AddCone({0, -0.14f, 0}, 0.05f, 0.01f, 0.26f, Color::Hex(0xffe36a), down, 8);
    return b.Take();
}

// The pickup flash: a bright ring around the runner with a few sparks.
MeshData MakeItemFlashMesh() {
    MeshBuilder b;
    const Quat flat = Quat::AngleAxis(90, Vec3::Right());
    b.AddTorus({0, 0, 0}, 0.85f, 0.05f, Color::Hex(0xffe36a), flat, 24, 5);
    for (int i = 0; i < 8; ++i) {
        // One spark every 45 degrees, 1.05 from the centre and so clear of the ring, whose outer
        // edge is at 0.85 + 0.05 = 0.9. Odd ones are raised: i = 3 sits at 135 degrees, about
        // (-0.74, 0.25, 0.74).
        const float a = float(i) * 45.0f * kPi / 180.0f;
        b.AddSphere({std::cos(a) * 1.05f, 0.25f * float(i % 2), std::sin(a) * 1.05f}, 0.07f, Color::Hex(0xffffff), 0);
    }
    return b.Take();
}

}  // namespace

// Registration and the runner's board sets both form the name here, so style 2 is "runner_board_2"
// on both sides.
std::string BoardMeshName(int style) { return "runner_board_" + std::to_string(style); }

void RegisterRunnerGearMeshes(Engine& engine) {
    for (int style = 0; style < kHoverboardStyleCount; ++style)
        engine.meshes().AddOnce(BoardMeshName(style), MakeHoverboardRideMesh(style));
    engine.meshes().AddOnce(kSneakerMesh, MakeSneakerMesh());
    engine.meshes().AddOnce(kMagnetMesh, MakeMagnetInHandMesh());
    engine.meshes().AddOnce(kJetpackMesh, MakeJetpackOnBackMesh());
    engine.meshes().AddOnce(kLongJetpackMesh, MakeLongJetpackMesh());
    engine.meshes().AddOnce(kFlameMesh, MakeFlameMesh());
    engine.meshes().AddOnce(kItemFlashMesh, MakeItemFlashMesh());
}

}  // namespace sb
