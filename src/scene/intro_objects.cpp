#include "scene/intro_objects.h"

#include "platform/scene.h"
#include "scene/runner_parts.h"
#include "scene/runner_rig.h"
#include "scene/track_parts.h"
#include "screens/ManagernewSceen.h"
#include "screens/Showhide.h"
#include "screens/veldmapitro.h"

namespace sb {

namespace {

// The stage stands ahead of the runner; the pickup comes up the road beside the track
// toward the camera and parks where the stage's z reaches -7.
constexpr Vec3 kStage{0, -0.165f, 18};
constexpr Vec3 kPickupStart{-6.2f, 0, 10};
constexpr Vec3 kBusStart{6.3f, 0, 2};
constexpr Vec3 kWheelOnPickup{0.95f, 0.42f, -1.35f};
constexpr Vec3 kRiderOnPickup{0, 1.3f, 1.0f};
constexpr Vec3 kFigurePlace{-4.4f, 0.8f, -6.2f};  // on the verge beside where the pickup parks

constexpr const char* kFigures[] = {"nvchinh", "nvgirl", "nvgau"};

}  // namespace

void BuildIntroObjects(Scene& scene) {
    RegisterIntroMeshes(scene.engine());
    GameObject& intro = scene.CreateObject("veldmapitro");
    veldmapitro& map = intro.AddComponent<veldmapitro>();
    GameObject& gate = AddChild(intro, "CSSidie", {0, -0.165f, 6});
    AddMesh(gate, "intro_gate");
    GameObject& stage = AddChild(intro, "mapitroativer", kStage);
    map.CSSidie = &gate;
    map.mapitroativer = &stage;

    // Child order matters: the controller takes its third child as `cam`.
    GameObject& holder = AddChild(stage, "ManagernewSceen");
    GameObject& car = AddChild(holder, "CarmuVingitro", kPickupStart);
    AddMesh(car, "intro_pickup");
    GameObject& wheel = AddChild(car, "banhxe", kWheelOnPickup);
    AddMesh(wheel, "intro_wheel");
    RigObjects rider = BuildRigObjects(scene, "thotrenxe", CharacterLook::Boy, &car.transform(), kRiderOnPickup,
                                       {0, 180, 0});
    GameObject& bus = AddChild(holder, "bus", kBusStart, Quat::Euler({0, 180, 0}));
    AddMesh(bus, "intro_bus");
    bus.AddComponent<Showhide>();
    AddChild(holder, "introcam");
    GameObject& figures = AddChild(holder, "tho");

    ManagernewSceen& controller = holder.AddComponent<ManagernewSceen>();
    controller.CarmuVingitro = &car;
    controller.banhxe = &wheel;
    controller.bus = &bus;
    controller.thotrenxe = rider.model;
    for (const char* name : kFigures) {
        RigObjects figure = BuildRigObjects(scene, name, LookOfCharacter(name), &figures.transform(), kFigurePlace, {0, 180, 0});
        controller.tho.push_back(figure.model);
    }
}

}  // namespace sb
