#include "scene/culling_objects.h"

#include "art/meshes.h"
#include "art/palette.h"
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "scene/track_meshes.h"
#include "scene/track_parts.h"
#include "track/track_measures.h"
#include "world/DebrisSpread.h"
#include "world/GoddCPUshow.h"
#include "world/Itemmaxspeed.h"
#include "world/cull_volume.h"
#include "world/goodCPU.h"

namespace sb {

using namespace track;

namespace {

constexpr const char* kDebrisChunk = "debris_chunk";
constexpr const char* kDebrisShard = "debris_shard";

// The faces span the track between its side walls and from the floor top to above the flight
// height; each is thick enough that nothing crosses it within one physics step.
constexpr float kFaceWidth = 7.6f;
constexpr float kFaceBottom = kFloorTop + 0.06f;
constexpr float kFaceTop = 22;
constexpr float kFaceDepth = 4;
// Where the faces ride, along z from the runner. Far enough behind that a moving train that has
// passed the runner still drives its whole way and goes home.
constexpr float kCullAhead = 120, kCullBehind = -80;
// The show faces lie outside the cull faces at both ends. Something standing on the track ahead
// therefore meets them in the order 230, 120, -80, -90 as the runner passes it.
constexpr float kShowAhead = 230, kShowBehind = -90;
// The blast zone reaches from just ahead of the runner to a few car lengths on.
constexpr float kBlastNear = 2, kBlastFar = 26, kBlastHeight = 9;

// The face keeps the address of told, so that component must live as long as the face. BuildVolume
// ensures this by putting both under one root.
void AddFace(GameObject& volume, const char* name, float z, bool front, Behaviour& told) {
    GameObject& face = AddChild(volume, name, {0, 0, z});
    face.AddComponent<Rigidbody>().SetKinematic(true);
    auto& box = face.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    // The face object sits at its parent's height, so the box is raised by the midpoint of bottom
    // and top to span exactly that range.
    box.SetCenter({0, (kFaceBottom + kFaceTop) * 0.5f, 0});
    box.SetSize({kFaceWidth, kFaceTop - kFaceBottom, kFaceDepth});
    auto& f = face.AddComponent<CullFace>();
    f.front = front;
    f.volume = &told;
}

// Volume must derive from Behaviour, because the faces refer to it through that base. It is added
// before the faces, which need its address.
template <class Volume>
void BuildVolume(Scene& scene, const char* name, float ahead, float behind) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<RideWithRunner>();
    Volume& v = root.AddComponent<Volume>();
    AddFace(root, "front", ahead, true, v);
    AddFace(root, "back", behind, false, v);
}

// The mesh name is kept as a bare pointer, so it must be a string that outlives the blueprint,
// such as the constants used here. Rows may leave out the trailing scale and tint.
struct Piece {
    const char* mesh;
    Vec3 at;
    Vec3 euler;
    Vec3 scale{1, 1, 1};
    Color tint{1, 1, 1, 1};
};

// A debris copy: its first piece carries the collision box the flight adds; the others drift off.
Blueprint DebrisBlueprint(std::vector<Piece> pieces) {
    // The list is captured by value because the blueprint outlives this call. List order becomes
    // child order, so the main wreck piece has to stay first in every list.
    return [pieces](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("debris");
        for (const Piece& p : pieces) {
            GameObject& piece = AddChild(root, "piece", p.at, Quat::Euler(p.euler));
            piece.transform().SetLocalScale(p.scale);
            AddMesh(piece, p.mesh, p.tint);
        }
        root.AddComponent<DebrisSpread>();
        return root;
    };
}

// Pieces of a car broken in two, with chunks and shards thrown out of the break.
std::vector<Piece> CarPieces(const char* mesh, float placedY) {
    // Local height that puts a piece on the floor when the debris root stands at placedY: a root
    // placed 1 above the floor top gives a foot of -1. The same sum is used for barriers and
    // poles.
    const float foot = kFloorTop - placedY;
    return {
        {mesh, {0.2f, foot, -2.2f}, {8, 12, -6}, {1, 1, 0.48f}},
        {mesh, {-0.3f, foot + 0.4f, 2.4f}, {-14, -10, 9}, {1, 1, 0.48f}},
        {kDebrisChunk, {0.9f, 1.2f, 0.2f}, {20, 40, 10}},
        {kDebrisChunk, {-1.1f, 0.6f, -0.4f}, {-30, 10, 25}, {0.8f, 0.8f, 0.8f}},
        {kDebrisShard, {0.4f, 2.0f, 0.6f}, {45, 0, 30}},
        {kDebrisShard, {-0.6f, 1.6f, -0.8f}, {-20, 60, -35}, {1.2f, 1.2f, 1.2f}},
    };
}

// Unlike a car, the barrier stays in one piece and is only tipped over, with smaller chunks around
// it.
std::vector<Piece> BarrierPieces(const char* mesh, float placedY) {
    const float foot = kFloorTop - placedY;
    return {
        {mesh, {0, foot, 0}, {12, 0, 18}},
        {kDebrisChunk, {1.3f, 0.3f, 0.2f}, {30, 20, 0}, {0.6f, 0.6f, 0.6f}},
        {kDebrisChunk, {-1.2f, 0.5f, -0.2f}, {-25, 45, 10}, {0.5f, 0.5f, 0.5f}},
        {kDebrisShard, {0.2f, 0.9f, 0.3f}, {60, 10, 20}},
        {kDebrisShard, {-0.5f, 0.7f, -0.3f}, {10, 80, -40}},
    };
}

std::vector<Piece> PolePieces() {
    const float foot = kFloorTop - kPolesPlacedY;
    return {
        {track_mesh::kPole, {0, foot, 0}, {0, 0, 28}},
        {track_mesh::kPoleLamp, {1.4f, foot + 5.5f, 0}, {30, 0, -20}},
        {kDebrisShard, {0.5f, 2.5f, 0.2f}, {40, 30, 0}},
        {kDebrisShard, {-0.4f, 1.2f, -0.3f}, {-35, 70, 15}},
    };
}

MeshData ChunkMesh() {
    MeshBuilder b(kDebrisChunk);
    // The block's top is at 0.35 and the coloured slab spans 0.34 to 0.42, so they overlap
    // slightly and leave no gap.
    b.AddBevelBox({0, 0, 0}, {0.9f, 0.7f, 0.8f}, 0.08f, Color::Hex(0x8a93a3));
    b.AddBox({0.1f, 0.38f, 0}, {0.7f, 0.08f, 0.6f}, Color::Hex(0xd04a3a));
    return b.Take();
}

MeshData ShardMesh() {
    MeshBuilder b(kDebrisShard);
    b.AddBox({0, 0, 0}, {0.5f, 0.08f, 0.9f}, Color::Hex(0xffc81e));
    b.AddBox({0.15f, 0.06f, 0.1f}, {0.2f, 0.06f, 0.5f}, Color::Hex(0x2a2f3a));
    return b.Take();
}

}  // namespace

void RegisterCullingAssets(Engine& engine) {
    engine.meshes().Add(ChunkMesh());
    engine.meshes().Add(ShardMesh());
}

void BuildCullingObjects(Scene& scene) {
    BuildVolume<goodCPU>(scene, "goodCPU", kCullAhead, kCullBehind);
    BuildVolume<GoddCPUshow>(scene, "GoddCPUshow", kShowAhead, kShowBehind);

    GameObject& templates = scene.CreateObject("debris templates");
    // Switched off before any template is put under it, so the templates serve as sources for
    // copies and not as objects in play.
    templates.SetActive(false);
    GameObject& zone = scene.CreateObject("_showmaxspeed");
    // The zone itself takes no lead over the runner; the box centre supplies it. With 2 and 26 the
    // centre is at 14 and the length is 24.
    zone.AddComponent<RideWithRunner>().ahead = 0;
    zone.AddComponent<Rigidbody>().SetKinematic(true);
    auto& box = zone.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetCenter({0, (kFaceBottom + kBlastHeight) * 0.5f, (kBlastNear + kBlastFar) * 0.5f});
    box.SetSize({kFaceWidth, kBlastHeight - kFaceBottom, kBlastFar - kBlastNear});
    auto& blast = zone.AddComponent<Itemmaxspeed>();
    // Each template pairs a mesh with the height at which that kind of obstacle is placed. A
    // mismatched height would leave the wreck floating or sunk.
    blast.createship = &AddTemplate(templates, "createship", DebrisBlueprint(CarPieces(track_mesh::kTrainB[0], kTrainPlacedY)));
    blast.createship1 = &AddTemplate(templates, "createship1", DebrisBlueprint(CarPieces(track_mesh::kTrainA[1], kTrainPlacedY)));
    blast.taucat = &AddTemplate(templates, "taucat", DebrisBlueprint(CarPieces(track_mesh::kRamp, kRampPlacedY)));
    blast.taudi = &AddTemplate(templates, "taudi", DebrisBlueprint(CarPieces(track_mesh::kLoco, kTrainPlacedY)));
    blast.thanhchancao = &AddTemplate(templates, "thanhchancao",
                                      DebrisBlueprint(BarrierPieces(track_mesh::kBarrierHigh, kHighBarrierY)));
    blast.thanhcahnthap = &AddTemplate(templates, "thanhcahnthap",
                                       DebrisBlueprint(BarrierPieces(track_mesh::kBarrierMid, kMidBarrierY)));
    blast.thanhchanvua = &AddTemplate(templates, "thanhchanvua",
                                      DebrisBlueprint(BarrierPieces(track_mesh::kBarrierLow, kLowBarrierY)));
    blast.cotdien = &AddTemplate(templates, "cotdien", DebrisBlueprint(PolePieces()));
    // Switched off last, once the box and all the templates are in place.
    zone.SetActive(false);
}

// BuildCullingObjects must have run on this scene first, since the result is returned as a
// reference. The lookup has to reach inactive objects, because the zone starts switched off.
GameObject& BlastZone(Scene& scene) { return *scene.FindAny("_showmaxspeed"); }

}  // namespace sb
