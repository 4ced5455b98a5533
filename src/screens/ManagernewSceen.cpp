#include "screens/ManagernewSceen.h"

#include "economy/managerdata.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"
#include "screens/child_at.h"

namespace sb {

namespace {

constexpr float kCarStopZ = -7;
constexpr float kCarSpeed = 3;
constexpr float kWheelTurn = 200;  // degrees per second
constexpr float kBusSpeed = 30;
constexpr Vec3 kWheelKick{0, 500, 500};

Vec3 RandomTurn(Random& r) { return Vec3{float(r.Range(-20, 20)), float(r.Range(-20, 20)), float(r.Range(-20, 20))}; }

}  // namespace

void ManagernewSceen::Start() {
    cam = ChildAt(gameObject(), 2, "ManagernewSceen");
    startmuvingbus = false;
    Intance = this;
    for (const Ref<GameObject>& figure : tho) figure->SetActive(false);
    thotrenxe->SetActive(true);
}

void ManagernewSceen::Update() {
    const float dt = engine().time().deltaTime();
    // The car's z counts in the stage's own frame, wherever the stage stands.
    if (alowmuving && CarmuVingitro->transform().localPosition().z > kCarStopZ) {
        // The check comes before the step, so the car can end slightly past -7: by up to 0.05 at
        // 60 frames a second.
        CarmuVingitro->transform().Translate({0, 0, -kCarSpeed * dt});
        banhxe->transform().Rotate({kWheelTurn * dt, 0, 0});
    }
    if (startmuvingbus) bus->transform().Translate({0, 0, -kBusSpeed * dt});
}

void ManagernewSceen::TaiNan() {
    Rigidbody& wheel = banhxe->AddComponent<Rigidbody>();
    banhxe->transform().Rotate(RandomTurn(engine().random()));
    wheel.AddForce(kWheelKick);
    StartRoutine(delayback());
}

Routine ManagernewSceen::delayback() {
    co_await Wait(0.3f);
    CarmuVingitro->transform().Rotate(RandomTurn(engine().random()));
    co_await Wait(0.3f);
    // Figures are matched by object name, so each must be named like its saved character; with no
    // match the rider still disappears. The car follows 2 seconds later, 2.6 after the crash.
    const std::string selected = managerdata::manager->Getnowcharacter();
    for (const Ref<GameObject>& figure : tho)
        if (figure->name == selected) figure->SetActive(true);
    thotrenxe->SetActive(false);
    co_await Wait(2);
    CarmuVingitro->SetActive(false);
}

}  // namespace sb
