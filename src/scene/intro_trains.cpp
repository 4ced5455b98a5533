#include "scene/intro_trains.h"

#include "platform/engine.h"
#include "scene/track_meshes.h"
#include "scene/track_parts.h"
#include "track/track_measures.h"
#include "world/train_rules.h"
#include "world/veldShipMuvinginItro.h"

namespace sb {

using namespace track;

namespace {

// The cross line lies behind the apron at the start of the track (z -40 to 0), so its trains
// never come onto a running lane; it spans the whole loop, x -90 to 10 with the cars trailing.
constexpr float kCrossLineZ = -46;
constexpr float kCrossBedFromX = -120;
constexpr int kCrossBedPieces = 4;
constexpr int kCarsPerTrain = 3;
constexpr float kCarSpacing = 8;

struct IntroTrain {
    const char* name;
    float trackOffset;  // which of the bed's three tracks, across the line
    float startX;
};
// Both slide toward +x: the left one forwards, the right one backwards, turned round.
constexpr IntroTrain kTrains[] = {
    {"Shipmuvingleft", -kLaneWidth, -60},
    {"Shipmuvingright", kLaneWidth, -15},
};

GameObject& BuildIntroTrain(Scene& scene, const IntroTrain& t) {
    const float speed = IntroTrainSpeed(t.name, kIntroTrainSpeed);
    // Facing +x when it drives forwards, -x when it drives backwards: either way it goes to +x.
    const float yaw = speed > 0 ? 90 : -90;
    GameObject& root = scene.CreateObject(t.name);
    root.transform().SetPosition({t.startX, kTrainPlacedY, kCrossLineZ + t.trackOffset});
    root.transform().SetEulerAngles({0, yaw, 0});
    const float ahead = speed > 0 ? 1.0f : -1.0f;  // local z of the way it goes
    // The loco leads, its lit front (the mesh's -z) toward the way it goes.
    const Quat facing = ahead > 0 ? Quat::AngleAxis(180, Vec3::Up()) : Quat{};
    for (int i = 0; i < kCarsPerTrain; ++i) {
        GameObject& car = AddChild(root, "car", {0, kFloorTop - kTrainPlacedY, -ahead * kCarSpacing * float(i)}, facing);
        AddMesh(car, i == 0 ? track_mesh::kLoco : track_mesh::kTrainA[size_t(i) % 3]);
    }
    root.AddComponent<veldShipMuvinginItro>();
    return root;
}

}  // namespace

void BuildIntroTrains(Scene& scene) {
    GameObject& line = scene.CreateObject("intro cross line");
    for (int i = 0; i < kCrossBedPieces; ++i) {
        GameObject& bed = AddChild(line, "bed", {kCrossBedFromX + kShortPieceLength * float(i), kFloorTop, kCrossLineZ},
                                   Quat::AngleAxis(90, Vec3::Up()));
        AddMesh(bed, track_mesh::kBed40);
    }
    for (const IntroTrain& t : kTrains) BuildIntroTrain(scene, t);
}

}  // namespace sb
