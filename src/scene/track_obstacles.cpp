// Obstacle templates. Each collider sits on a child of its own so the runner's contacts can tell
// by tag what was hit: "die" faces end the run, "ship"/"thanhchan"/"cau"/"shipnotdie" sides and
// posts bounce the runner back, "mai" roofs carry it, "headship" ramps lift it.
#include <array>
#include <cmath>
#include <memory>

#include "platform/engine.h"
#include "platform/physics_components.h"
#include "art/meshes.h"
#include "track/track_measures.h"
#include "scene/track_meshes.h"
#include "scene/track_parts.h"
#include "scene/track_templates.h"
#include "world/Shipmuving.h"
#include "world/veldCotdien.h"

namespace sb {

using namespace track;

namespace {

constexpr float kFaceDepth = 0.3f;
constexpr float kSideThickness = 0.1f;
constexpr float kRampWidth = 2.2f;
constexpr float kRampSlopeThickness = 0.4f;
constexpr float kRampSideDepth = 1.6f;     // how far the side faces reach below the slope
constexpr float kRampSideGap = 0.3f;       // the side faces stay this far under the slope surface
constexpr float kRampFootZ = -5.0f;        // the slope meets the floor a little before the car
constexpr float kBarrierEndWidth = 0.2f;
constexpr float kPoleThickness = 0.32f;
constexpr float kPoleHeight = 6.5f;
constexpr float kPoleLampHeight = 6.62f;
constexpr float kBridgeDeckBottom = 6.5f;  // above the floor top
constexpr float kBridgeDeckThickness = 0.35f;
constexpr float kBridgeSpan = 18;
constexpr float kBridgeDepth = 2.4f;
constexpr float kPierWidth = 2.0f;
constexpr float kPierDepth = 1.6f;

// The car's shell: a roof to land on, a front face a little below the roof, and two sides.
void AddCarColliders(GameObject& body, float placedY) {
    const float roofTop = kTrainRoofTop - placedY;
    const float faceTop = roofTop - kFrontFaceGapBelowRoof;
    const float faceBottom = kFloorTop - placedY;
    const float faceMid = (faceTop + faceBottom) * 0.5f, faceHeight = faceTop - faceBottom;
    AddBoxChild(body, "mai", "mai", {0, roofTop - 0.1f, 0}, {2 * kTrainHalfWidth, 0.2f, 2 * kTrainHalfLength});
    // The face stops short of the sides, so a lane change that clips a car's corner is a side
    // hit rather than a crash.
    AddBoxChild(body, "die", "die", {0, faceMid, -kTrainHalfLength + kFaceDepth * 0.5f},
                {2 * (kTrainHalfWidth - kSideThickness), faceHeight, kFaceDepth});
    for (float sx : {-1.0f, 1.0f})
        AddBoxChild(body, sx < 0 ? "checkleft" : "checkrigh", "ship",
                    {sx * (kTrainHalfWidth - kSideThickness * 0.5f), faceMid, 0},
                    {kSideThickness, faceHeight, 2 * kTrainHalfLength});
}

Blueprint TrainBlueprint(std::array<const char*, 3> meshes) {
    // Copies take the colours in turn, so a row of trains is never one colour.
    auto next = std::make_shared<int>(0);
    return [meshes, next](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("train");
        AddMesh(AddChild(root, "model", {0, kFloorTop - kTrainPlacedY, 0}), meshes[size_t((*next)++ % 3)]);
        AddCarColliders(root, kTrainPlacedY);
        return root;
    };
}

GameObject& MovingTrain(Scene& scene) {
    GameObject& root = scene.CreateObject("tauchetdi");
    // Only the body drives; the root marks its home.
    GameObject& body = AddChild(root, "tauchetdi");
    AddMesh(AddChild(body, "model", {0, kFloorTop - kTrainPlacedY, 0}), track_mesh::kLoco);
    AddCarColliders(body, kTrainPlacedY);
    root.AddComponent<Shipmuving>();
    return root;
}

GameObject& RampCar(Scene& scene) {
    GameObject& root = scene.CreateObject("toa");
    AddMesh(AddChild(root, "model", {0, kFloorTop - kRampPlacedY, 0}), track_mesh::kRamp);
    // The slope runs from the floor just before the car up to roof height at its far end.
    const Vec3 foot{0, kFloorTop - kRampPlacedY, kRampFootZ};
    const Vec3 top{0, kTrainRoofTop - kRampPlacedY, kTrainHalfLength};
    const Vec3 along = top - foot;
    const float angle = std::atan2(along.y, along.z) * kRadToDeg;
    const Quat tilt = Quat::AngleAxis(-angle, Vec3::Right());
    const Vec3 normal = tilt * Vec3::Up();
    const Vec3 mid = (foot + top) * 0.5f;
    const float length = along.Length();
    const Vec3 slopeCentre = mid - normal * (kRampSlopeThickness * 0.5f);
    AddBoxChild(root, "headship", "headship", slopeCentre, {kRampWidth, kRampSlopeThickness, length}, tilt);
    AddBoxChild(root, "upcamera", "upcamera", slopeCentre, {kRampWidth, kRampSlopeThickness, length}, tilt);
    const Vec3 sideCentre = mid - normal * (kRampSideGap + kRampSideDepth * 0.5f);
    for (float sx : {-1.0f, 1.0f})
        AddBoxChild(root, sx < 0 ? "checkleft" : "checkrigh", "ship",
                    sideCentre + Vec3{sx * (kTrainHalfWidth - kSideThickness * 0.5f), 0, 0},
                    {kSideThickness, kRampSideDepth, length}, tilt);
    return root;
}

Blueprint BarrierBlueprint(const char* mesh, float placedY, float barBottom, float barTop) {
    return [=](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("barrier");
        AddMesh(AddChild(root, "model", {0, kFloorTop - placedY, 0}), mesh);
        // The bar runs between the end posts: from the side only a post can be touched.
        AddBoxChild(root, "die", "die", {0, (barBottom + barTop) * 0.5f - placedY, 0},
                    {kBarrierWidth - 2 * kBarrierEndWidth, barTop - barBottom, kBarrierBarDepth});
        const float endHeight = barTop - kFloorTop;
        for (float sx : {-1.0f, 1.0f})
            AddBoxChild(root, sx < 0 ? "endleft" : "endright", "thanhchan",
                        {sx * (kBarrierWidth - kBarrierEndWidth) * 0.5f, (barTop + kFloorTop) * 0.5f - placedY, 0},
                        {kBarrierEndWidth, endHeight, kBarrierBarDepth + 0.02f});
        return root;
    };
}

GameObject& PowerPoles(Scene& scene) {
    GameObject& root = scene.CreateObject("pCylinder14");
    const float foot = kFloorTop - kPolesPlacedY;
    AddMesh(AddChild(root, "model", {0, foot, 0}), track_mesh::kPole);
    AddMesh(AddChild(root, "cd", {0, foot + kPoleLampHeight, 0}), track_mesh::kPoleLamp);
    AddBoxChild(root, "pole", "shipnotdie", {0, foot + kPoleHeight * 0.5f, 0}, {kPoleThickness, kPoleHeight, kPoleThickness});
    root.AddComponent<veldCotdien>();
    return root;
}

Blueprint BridgeBlueprint(const char* mesh, int pierLane) {
    return [=](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("bridge");
        const float foot = kFloorTop - kBridgePlacedY;
        AddMesh(AddChild(root, "model", {0, foot, 0}), mesh);
        AddBoxChild(root, "deck", "cau", {0, foot + kBridgeDeckBottom + kBridgeDeckThickness * 0.5f, 0},
                    {kBridgeSpan, kBridgeDeckThickness, kBridgeDepth});
        if (pierLane != 0) {
            // A pier standing in one lane: its face ends the run, its sides bounce.
            const float x = kLaneX[pierLane < 0 ? 0 : 2];
            const float mid = foot + kBridgeDeckBottom * 0.5f;
            AddBoxChild(root, "die", "die", {x, mid, -kPierDepth * 0.5f + 0.05f},
                        {kPierWidth - 2 * kSideThickness, kBridgeDeckBottom, 0.1f});
            for (float sx : {-1.0f, 1.0f})
                AddBoxChild(root, sx < 0 ? "checkleft" : "checkrigh", "cau",
                            {x + sx * (kPierWidth - kSideThickness) * 0.5f, mid, 0},
                            {kSideThickness, kBridgeDeckBottom, kPierDepth});
        }
        return root;
    };
}

}  // namespace

ObstacleTemplates BuildObstacleTemplates(GameObject& holder) {
    ObstacleTemplates t{};
    t.trainA = &AddTemplate(holder, "tauchet1",
                             TrainBlueprint({track_mesh::kTrainA[0], track_mesh::kTrainA[1], track_mesh::kTrainA[2]}));
    t.trainB = &AddTemplate(holder, "tauchet2",
                             TrainBlueprint({track_mesh::kTrainB[0], track_mesh::kTrainB[1], track_mesh::kTrainB[2]}));
    t.movingTrain = &AddTemplate(holder, "tauchetdi", [](Scene& s) -> GameObject& { return MovingTrain(s); });
    t.ramp = &AddTemplate(holder, "toa", [](Scene& s) -> GameObject& { return RampCar(s); });
    t.lowBarrier = &AddTemplate(holder, "thanhchanthap",
                                 BarrierBlueprint(track_mesh::kBarrierLow, kLowBarrierY, kFloorTop, kLowBarTop));
    t.midBarrier = &AddTemplate(holder, "thanhchancao",
                                 BarrierBlueprint(track_mesh::kBarrierMid, kMidBarrierY, kMidBarBottom, kMidBarTop));
    t.highBarrier = &AddTemplate(holder, "thanhchancaolon",
                                  BarrierBlueprint(track_mesh::kBarrierHigh, kHighBarrierY, kHighBarBottom, kHighBarTop));
    t.bridge = &AddTemplate(holder, "bridge", BridgeBlueprint(track_mesh::kBridge, 0));
    t.bridgeLeft = &AddTemplate(holder, "bridgeleft", BridgeBlueprint(track_mesh::kBridgePierLeft, -1));
    t.bridgeRight = &AddTemplate(holder, "bridgerigh", BridgeBlueprint(track_mesh::kBridgePierRight, 1));
    t.powerPoles = &AddTemplate(holder, "pCylinder14", [](Scene& s) -> GameObject& { return PowerPoles(s); });
    return t;
}

}  // namespace sb
