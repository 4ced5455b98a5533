#pragma once
// Meshes of the track world, registered once at start-up under the names below. Obstacle meshes
// have their origin on the floor top, so a template offsets them by (floor top - placed height).
#include "platform/mesh.h"

namespace sb {

namespace track_mesh {
inline constexpr const char* kCoin = "track_coin";
inline constexpr const char* kTrainA[3] = {"track_train_a0", "track_train_a1", "track_train_a2"};
inline constexpr const char* kTrainB[3] = {"track_train_b0", "track_train_b1", "track_train_b2"};
inline constexpr const char* kLoco = "track_loco";
inline constexpr const char* kRamp = "track_ramp";
inline constexpr const char* kBarrierLow = "track_barrier_low";
inline constexpr const char* kBarrierMid = "track_barrier_mid";
inline constexpr const char* kBarrierHigh = "track_barrier_high";
inline constexpr const char* kPole = "track_pole";
inline constexpr const char* kPoleLamp = "track_pole_lamp";
inline constexpr const char* kBridge = "track_bridge";
inline constexpr const char* kBridgePierLeft = "track_bridge_pier_left";
inline constexpr const char* kBridgePierRight = "track_bridge_pier_right";
inline constexpr const char* kPickupHalo = "track_pickup_halo";
inline constexpr const char* kPickupJetpack = "track_pickup_jetpack";
inline constexpr const char* kPickupRocket = "track_pickup_rocket";
inline constexpr const char* kPickupSneakers = "track_pickup_sneakers";
inline constexpr const char* kPickupMagnet = "track_pickup_magnet";
inline constexpr const char* kPickupDoubleCoins = "track_pickup_double_coins";
inline constexpr const char* kPickupHoverboard = "track_pickup_hoverboard";
inline constexpr const char* kPickupBox = "track_pickup_box";
inline constexpr const char* kPickupKey = "track_pickup_key";
inline constexpr const char* kBed80 = "track_bed_80";
inline constexpr const char* kBed40 = "track_bed_40";
inline constexpr const char* kTunnel = "track_tunnel";
inline constexpr const char* kWindmillSails = "track_windmill_sails";
inline constexpr const char* kSceneryMap1 = "track_scenery_map1";
inline constexpr const char* kSceneryMap2 = "track_scenery_map2";
inline constexpr const char* kSceneryTunnel = "track_scenery_tunnel";
inline constexpr const char* kSceneryMap5 = "track_scenery_map5";
inline constexpr const char* kSceneryMap4 = "track_scenery_map4";
inline constexpr const char* kSceneryShort = "track_scenery_short";
inline constexpr const char* kTutorial = "track_tutorial";
}  // namespace track_mesh

// Obstacles, pickups and the track bed.
MeshData MakeTrackBedMesh(float length);
MeshData MakeTrainMesh(Color body);
MeshData MakeLocoMesh();
MeshData MakeRampMesh();
MeshData MakeBarrierOnBlocksMesh(int kind);  // 0 low, 1 mid, 2 high
MeshData MakePoleMesh();
MeshData MakePoleLampMesh();
MeshData MakeBridgeWithPierMesh(int pierLane);  // -1 left, 0 none, 1 right
MeshData MakePickupHaloMesh();

// Scenery beside the track, one merged mesh per chunk, origin at the chunk's start on the floor top.
MeshData MakeSuburbScenery(float length, unsigned seed);
MeshData MakeParkScenery(float length, unsigned seed);
MeshData MakeTunnelScenery(float length);
MeshData MakeTownScenery(float length, unsigned seed);
MeshData MakeFieldsScenery(float length, unsigned seed);
MeshData MakeShortPieceScenery(float length, unsigned seed);
MeshData MakeWindmillSailsMesh();
MeshData MakeTutorialScenery();

void RegisterTrackMeshes(MeshLibrary& meshes);

}  // namespace sb
