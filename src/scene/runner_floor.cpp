/*
 * Lays a plain stretch of ground for a scene that has no "track floor" object: one long collider,
 * a wall down each side, and repeated tiles that carry the rails of three lanes.
 * RegisterStandInFloorMeshes has to run before BuildStandInFloorIfMissing, which looks both meshes
 * up by name. The build also belongs after whatever creates "track floor", since it checks for
 * that object just once, at the start.
 */
#include "art/meshes.h"
#include "platform/engine.h"
#include "platform/physics_system.h"
#include "platform/render_system.h"
#include "platform/scene.h"
#include "scene/runner_parts.h"

namespace sb {

namespace {

constexpr float kFloorTop = -0.165f;
constexpr float kFloorStartZ = -50;
constexpr float kFloorLength = 3000;
constexpr float kFloorWidth = 12;
constexpr float kFloorThickness = 1;
constexpr float kTileLength = 60;
// Walls outside the outer lanes stop a runner that changes lane outward from one.
constexpr float kSideWallInnerX = 3.9f;
constexpr float kSideWallThickness = 0.6f;
constexpr float kSideWallHeight = 3;
constexpr float kRailDrop = -0.1f;  // the rails' sleeper height sunk into the gravel
constexpr float kLanes[] = {-2.5f, 0.0f, 2.5f};
constexpr const char* kTileMesh = "standin_floor_tile";
constexpr const char* kRailMesh = "standin_rails";

}  // namespace

void RegisterStandInFloorMeshes(Engine& engine) {
    // The tile and the rails are added together, so finding the tile's name is enough to know both
    // are there.
    if (engine.meshes().Find(kTileMesh) != kNoMesh) return;
    MeshData tile = MakeFloorMesh(kTileLength, kFloorWidth);
    tile.name = kTileMesh;
    engine.meshes().Add(std::move(tile));
    MeshData rails = MakeRailMesh(kTileLength);
    rails.name = kRailMesh;
    engine.meshes().Add(std::move(rails));
}

void BuildStandInFloorIfMissing(Scene& scene) {
    if (scene.FindAny("track floor")) return;
    GameObject& floor = scene.CreateObject("runner floor");
    floor.tag = "wall";
    BoxCollider& box = floor.AddComponent<BoxCollider>();
    box.SetSize({kFloorWidth, kFloorThickness, kFloorLength});
    // Half the thickness is taken off so that the box's top face, not its middle, lies at
    // kFloorTop: the centre's y is -0.165 - 0.5 = -0.665. Along z the box runs from -50 to 2950.
    box.SetCenter({0, kFloorTop - kFloorThickness / 2, kFloorStartZ + kFloorLength / 2});

    for (float side : {-1.0f, 1.0f}) {
        GameObject& wall = scene.CreateObject("runner side wall", &floor.transform());
        wall.tag = "wall";
        BoxCollider& w = wall.AddComponent<BoxCollider>();
        w.SetSize({kSideWallThickness, kSideWallHeight, kFloorLength});
        // On the right the centre is at x 3.9 + 0.3 = 4.2, which keeps the inner face at 3.9
        // whatever the thickness.
        w.SetCenter({side * (kSideWallInnerX + kSideWallThickness / 2), kFloorTop + kSideWallHeight / 2,
                     kFloorStartZ + kFloorLength / 2});
    }

    const MeshLibrary& meshes = scene.engine().meshes();
    const MeshId tile = meshes.Find(kTileMesh), rails = meshes.Find(kRailMesh);
    for (float z = kFloorStartZ; z < kFloorStartZ + kFloorLength; z += kTileLength) {
        GameObject& t = scene.CreateObject("floor tile", &floor.transform());
        t.transform().SetLocalPosition({0, kFloorTop, z});
        t.AddComponent<MeshRenderer>().mesh = tile;
        for (float x : kLanes) {
            GameObject& r = scene.CreateObject("rails", &t.transform());
            r.transform().SetLocalPosition({x, kRailDrop, 0});
            r.AddComponent<MeshRenderer>().mesh = rails;
        }
    }
}

}  // namespace sb
