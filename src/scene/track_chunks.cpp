// The five fixed chunks, the short piece and the tutorial stretch.
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "track/track_measures.h"
#include "scene/track_meshes.h"
#include "scene/track_parts.h"
#include "scene/track_templates.h"
#include "world/quaydoituong.h"

namespace sb {

using namespace track;

namespace {

constexpr float kFloorThickness = 1.0f;
constexpr float kWallThickness = 1.0f;
constexpr Vec3 kWindmillHub{14.1f, 8.05f, 50};  // on the park's windmill tower, facing the track
constexpr Vec3 kBackmapSize{2 * kWallInnerX, 6, kChunkLength - 4};

struct ChunkLook {
    const char* name;
    const char* tag;
    const char* floorName;
    const char* scenery;
    float length;
};

// Gravel and rails, the floor and side walls the runner stays between, and the chunk's town.
GameObject& BuildChunk(Scene& scene, const ChunkLook& look) {
    GameObject& root = scene.CreateObject(look.name);
    root.tag = look.tag;
    AddMesh(AddChild(root, "bed", {0, kFloorTop, 0}), look.length >= kChunkLength ? track_mesh::kBed80 : track_mesh::kBed40);
    AddMesh(AddChild(root, "scenery", {0, kFloorTop, 0}), look.scenery);
    const float mid = look.length * 0.5f;
    AddBoxChild(root, look.floorName, "wall", {0, kFloorTop - kFloorThickness * 0.5f, mid},
                {kBedWidth, kFloorThickness, look.length});
    for (float sx : {-1.0f, 1.0f})
        AddBoxChild(root, sx < 0 ? "wall left" : "wall right", "wall",
                    {sx * (kWallInnerX + kWallThickness * 0.5f), kFloorTop + kWallHeight * 0.5f, mid},
                    {kWallThickness, kWallHeight, look.length});
    return root;
}

GameObject& Park(GameObject& chunk, float z) {
    chunk.transform().SetPosition({0, 0, z});
    chunk.SetActive(false);
    return chunk;
}

}  // namespace

TrackChunks BuildTrackChunks(Scene& scene, GameObject& holder) {
    TrackChunks c{};
    float z = kParkedChunkZ;
    auto next = [&] { return z -= kParkedChunkSpacing; };
    c.map1 = &Park(BuildChunk(scene, {"Map1", "mainmap", "track floor", track_mesh::kSceneryMap1, kChunkLength}), next());
    c.map2 = &Park(BuildChunk(scene, {"Map2", "map", "floor", track_mesh::kSceneryMap2, kChunkLength}), next());
    GameObject& sails = AddChild(*c.map2, "windmill sails", kWindmillHub, Quat::AngleAxis(90, Vec3::Forward()));
    AddMesh(sails, track_mesh::kWindmillSails);
    sails.AddComponent<quaydoituong>();

    GameObject& tunnel = BuildChunk(scene, {"Map6hamcho", "map", "floor", track_mesh::kSceneryTunnel, kChunkLength});
    AddMesh(AddChild(tunnel, "tunnel", {0, kFloorTop, 0}), track_mesh::kTunnel);
    // Inside the tunnel the camera comes down under the roof.
    AddBoxChild(tunnel, "backmap", "backmap", {0, kFloorTop + kBackmapSize.y * 0.5f, kChunkLength * 0.5f}, kBackmapSize,
                {}, true);
    c.map6hamcho = &Park(tunnel, next());
    c.map5 = &Park(BuildChunk(scene, {"Map5", "map", "floor", track_mesh::kSceneryMap5, kChunkLength}), next());
    c.map4 = &Park(BuildChunk(scene, {"map4", "map4", "floor", track_mesh::kSceneryMap4, kChunkLength}), next());
    // Ground behind the start, so the view back from the first chunk never ends in sky.
    GameObject& apron = BuildChunk(scene, {"start apron", "map", "floor", track_mesh::kSceneryShort, kShortPieceLength});
    apron.transform().SetPosition({0, 0, -kShortPieceLength});
    c.shortPiece = &AddTemplate(holder, "makesupwaymap3", [](Scene& s) -> GameObject& {
        return BuildChunk(s, {"shortpiece", "map", "floor", track_mesh::kSceneryShort, kShortPieceLength});
    });
    return c;
}

TutorialScenery BuildTutorialScenery(Scene& scene) {
    TutorialScenery t{};
    GameObject& root = scene.CreateObject("maphd");
    root.tag = "maphd";
    AddMesh(AddChild(root, "signs", {0, kFloorTop, 0}), track_mesh::kTutorial);
    // Coins that reward each hint: right after the first, back to the middle after the
    // second, an arc over the jump and a low row for the roll.
    GameObject& group = AddChild(root, "hint coins");
    group.tag = "hidecoin";
    group.AddComponent<BoxCollider>().SetTrigger(true);
    group.GetComponent<BoxCollider>()->SetCenter({0, 1.5f, 38});
    group.GetComponent<BoxCollider>()->SetSize({2 * kWallInnerX, 3, 52});
    GameObject& coins = AddChild(group, "coins");
    for (float z = 14; z <= 22; z += 2) BuildStandaloneCoin(coins, {kLaneX[2], 0.5f, z});
    for (float z = 32; z <= 36; z += 2) BuildStandaloneCoin(coins, {kLaneX[1], 0.5f, z});
    const float arc[] = {0.5f, 1.5f, 2.5f, 2.5f, 1.5f, 0.5f};
    for (int i = 0; i < 6; ++i) BuildStandaloneCoin(coins, {kLaneX[1], arc[i], 43 + 1.6f * float(i)});
    for (float z = 58; z <= 62; z += 2) BuildStandaloneCoin(coins, {kLaneX[1], 0.5f, z});
    root.SetActive(false);
    t.root = &root;
    t.coinGroup = &group;
    return t;
}

}  // namespace sb
