// Obstacle, pickup and track-bed meshes built from the art kit's parts.
#include "scene/track_meshes.h"

#include <cmath>
#include <iterator>

#include "art/meshes.h"
#include "art/palette.h"
#include "track/track_measures.h"

namespace sb {

using namespace art;
using namespace track;

namespace {

constexpr float kSleeperSpacing = 0.8f;
// Train bodies stand this far above the floor top, so their roofs come out at roof height.
constexpr float kTrainLift = kTrainBottom - kFloorTop;
constexpr float kPierHalfWidth = 1.0f;
constexpr float kPierHalfDepth = 0.8f;
// The camera never goes this low over the floor top: what faces down below it is never seen.
constexpr float kHiddenUndersideHeight = 0.15f;

}  // namespace

MeshData MakeTrackBedMesh(float length) {
    MeshBuilder b("track_bed");
    b.Append(MakeFloorMesh(length, kBedWidth));
    const MeshData sleeper = MakeSleeperMesh();
    const MeshData rail = MakeRailMesh(length);
    for (float x : kLaneX) {
        for (float z = kSleeperSpacing * 0.5f; z < length; z += kSleeperSpacing) b.Append(sleeper, {{x, 0, z}});
        b.Append(rail, {{x, 0, 0}});
    }
    // Low concrete kerbs hold the gravel in; the walls proper are invisible.
    const Color kerb = Color::Hex(0xcfc8bb);
    for (float sx : {-1.0f, 1.0f}) {
        b.AddBox({sx * (kBedWidth * 0.5f + 0.2f), 0.12f, length * 0.5f}, {0.4f, 0.5f, length}, kerb);
        b.AddBox({sx * (kBedWidth * 0.5f + 0.2f), 0.38f, length * 0.5f}, {0.46f, 0.06f, length}, Shade(kerb, 1.08f));
    }
    return b.Take();
}

MeshData MakeTrainMesh(Color body) {
    MeshBuilder b("track_train");
    b.Append(MakeTrainCarMesh(body), {{0, kTrainLift, 0}});
    return b.Take();
}

MeshData MakeLocoMesh() {
    // A bright yellow loco with its lights on: the one kind of train that comes at you.
    MeshBuilder b("track_loco");
    const Color paint = Color::Hex(0xffc21a), stripe = kRed, skirt = kDarkGrey;
    b.Append(MakeTrainCarMesh(paint), {{0, kTrainLift, 0}});
    const float skirtTop = kTrainLift + 0.62f, skirtBottom = -0.3f;
    for (float sx : {-1.0f, 1.0f})
        b.AddBox({sx * 1.1f, (skirtTop + skirtBottom) * 0.5f, 0}, {0.06f, skirtTop - skirtBottom, 7.4f}, skirt);
    // Cow-catcher and a red warning chevron on the front, which faces the runner (-z).
    b.AddWedge({0, skirtBottom, -4.5f}, 2.1f, skirtTop - skirtBottom, 0.6f, skirt);
    for (float y : {kTrainLift + 1.0f, kTrainLift + 1.45f})
        b.AddBox({0, y, -4.0f}, {2.1f, 0.14f, 0.06f}, stripe);
    for (float sx : {-0.7f, 0.7f}) {
        b.AddDisc({sx, kTrainLift + 1.12f, -4.06f}, 0.2f, 0.06f, kHeadlight, {}, 10);
        b.AddDisc({sx, kTrainLift + 1.12f, -4.09f}, 0.12f, 0.02f, kWhite, {}, 8);
    }
    b.AddBox({0, kTrainLift + 2.86f, -3.2f}, {0.9f, 0.14f, 0.5f}, kOrange);  // roof beacon
    return b.Take();
}

MeshData MakeRampMesh() {
    MeshBuilder b("track_ramp");
    b.Append(MakeRampCarMesh(), {{0, kTrainLift, 0}});
    // A steel lip so the slope starts on the rails.
    b.AddWedge({0, 0.1f, -4.6f}, 2.1f, kTrainLift - 0.1f, 0.6f, kSteel);
    return b.Take();
}

MeshData MakeBarrierOnBlocksMesh(int kind) {
    MeshBuilder b("track_barrier");
    const float lift = -kFloorTop;  // the bars hang at their design heights above y 0
    b.Append(MakeBarrierMesh(BarrierKind(kind)), {{0, lift, 0}});
    for (float sx : {-1.0f, 1.0f}) b.AddBox({sx * (kBarrierWidth * 0.5f - 0.1f), lift * 0.5f, 0}, {0.32f, lift, 0.7f}, kConcrete);
    return b.Take();
}

MeshData MakePoleMesh() {
    MeshBuilder b("track_pole");
    b.Append(MakePowerPoleMesh());
    b.AddBox({0, 0.2f, 0}, {0.5f, 0.4f, 0.5f}, kConcrete);  // footing
    // Yellow-black band at eye height so the pole between the lanes catches the eye.
    for (int i = 0; i < 4; ++i)
        b.AddCylinder({0, 1.1f + 0.2f * float(i), 0}, 0.155f, 0.2f, i % 2 == 0 ? kYellow : kBlack, {}, 8, false);
    return b.Take();
}

MeshData MakePoleLampMesh() {
    MeshBuilder b("track_pole_lamp");
    b.AddSphere({0, 0, 0}, 0.16f, kRed, 1);
    b.AddSphere({0, 0, 0}, 0.1f, Color::Hex(0xffb3a0), 0);
    return b.Take();
}

MeshData MakeBridgeWithPierMesh(int pierLane) {
    MeshBuilder b("track_bridge");
    b.Append(MakeBridgeMesh());
    if (pierLane != 0) {
        const float x = kLaneX[pierLane < 0 ? 0 : 2];
        const float top = kBridgeClearance;
        const Color brick = Color::Hex(0xb8643f);
        b.AddBox({x, top * 0.5f, 0}, {kPierHalfWidth * 2, top, kPierHalfDepth * 2}, brick);
        for (float y = 0.6f; y < top; y += 0.6f)  // mortar courses
            b.AddBox({x, y, 0}, {kPierHalfWidth * 2 + 0.02f, 0.05f, kPierHalfDepth * 2 + 0.02f}, Shade(brick, 0.8f));
        for (int i = 0; i < 5; ++i)  // hazard stripes on the face toward the runner
            b.AddBox({x - 0.8f + 0.4f * float(i), 0.7f, -kPierHalfDepth - 0.02f}, {0.2f, 1.2f, 0.04f},
                     i % 2 == 0 ? kYellow : kBlack);
    }
    return b.Take();
}

MeshData MakePickupHaloMesh() {
    MeshBuilder b("track_pickup_halo");
    b.AddTorus({}, 0.62f, 0.045f, kWhite, Quat::AngleAxis(90, Vec3::Right()), 20, 4);
    return b.Take();
}

namespace {

// Every other track mesh in the order it is added; a ground-level one loses what faces down
// below the camera's lowest.
struct TrackMesh {
    const char* name;
    MeshData (*make)();
    bool grounded;
    MeshData Make() const {
        MeshData mesh = make();
        if (grounded) DropUndersides(mesh, kHiddenUndersideHeight);
        return mesh;
    }
};
const TrackMesh kTrackMeshes[] = {
    {track_mesh::kLoco, [] { return MakeLocoMesh(); }, false},
    {track_mesh::kRamp, [] { return MakeRampMesh(); }, false},
    {track_mesh::kBarrierLow, [] { return MakeBarrierOnBlocksMesh(0); }, false},
    {track_mesh::kBarrierMid, [] { return MakeBarrierOnBlocksMesh(1); }, false},
    {track_mesh::kBarrierHigh, [] { return MakeBarrierOnBlocksMesh(2); }, false},
    {track_mesh::kPole, [] { return MakePoleMesh(); }, false},
    {track_mesh::kPoleLamp, [] { return MakePoleLampMesh(); }, false},
    {track_mesh::kBridge, [] { return MakeBridgeWithPierMesh(0); }, false},
    {track_mesh::kBridgePierLeft, [] { return MakeBridgeWithPierMesh(-1); }, false},
    {track_mesh::kBridgePierRight, [] { return MakeBridgeWithPierMesh(1); }, false},
    {track_mesh::kPickupHalo, [] { return MakePickupHaloMesh(); }, false},
    {track_mesh::kPickupJetpack, [] { return MakePickupMesh(PickupKind::Jetpack); }, false},
    {track_mesh::kPickupRocket, [] { return MakePickupMesh(PickupKind::LongJetpack); }, false},
    {track_mesh::kPickupSneakers, [] { return MakePickupMesh(PickupKind::SuperSneakers); }, false},
    {track_mesh::kPickupMagnet, [] { return MakePickupMesh(PickupKind::CoinMagnet); }, false},
    {track_mesh::kPickupDoubleCoins, [] { return MakePickupMesh(PickupKind::DoubleCoins); }, false},
    {track_mesh::kPickupHoverboard, [] { return MakePickupMesh(PickupKind::Hoverboard); }, false},
    {track_mesh::kPickupBox, [] { return MakePickupMesh(PickupKind::MysteryBox); }, false},
    {track_mesh::kPickupKey, [] { return MakePickupMesh(PickupKind::Key); }, false},
    {track_mesh::kBed80, [] { return MakeTrackBedMesh(kChunkLength); }, true},
    {track_mesh::kBed40, [] { return MakeTrackBedMesh(kShortPieceLength); }, true},
    {track_mesh::kTunnel, [] { return MakeTunnelMesh(kChunkLength); }, false},
    {track_mesh::kWindmillSails, [] { return MakeWindmillSailsMesh(); }, false},
    {track_mesh::kSceneryMap1, [] { return MakeSuburbScenery(kChunkLength, 11); }, true},
    {track_mesh::kSceneryMap2, [] { return MakeParkScenery(kChunkLength, 23); }, true},
    {track_mesh::kSceneryTunnel, [] { return MakeTunnelScenery(kChunkLength); }, true},
    {track_mesh::kSceneryMap5, [] { return MakeTownScenery(kChunkLength, 37); }, true},
    {track_mesh::kSceneryMap4, [] { return MakeFieldsScenery(kChunkLength, 41); }, true},
    {track_mesh::kSceneryShort, [] { return MakeShortPieceScenery(kShortPieceLength, 53); }, true},
    {track_mesh::kTutorial, [] { return MakeTutorialScenery(); }, false},
};

}  // namespace

void RegisterTrackMeshes(MeshLibrary& meshes) {
    // Built when first asked for: a headless run draws none of them and reads few bounds.
    meshes.AddDeferred(track_mesh::kCoin, [](int) { return MakeCoinMesh(); });
    for (int i = 0; i < 3; ++i) {
        meshes.AddDeferred(track_mesh::kTrainA[i], [](int colour) { return MakeTrainMesh(TrainCarColor(colour)); }, i * 2);
        meshes.AddDeferred(track_mesh::kTrainB[i], [](int colour) { return MakeTrainMesh(TrainCarColor(colour)); }, i * 2 + 1);
    }
    for (size_t i = 0; i < std::size(kTrackMeshes); ++i)
        meshes.AddDeferred(kTrackMeshes[i].name, [](int k) { return kTrackMeshes[size_t(k)].Make(); }, int(i));
}

}  // namespace sb
