// One engine frame of a scene shaped like a run: 2,000 static colliders along the track,
// 300 coin triggers, 5 moving bodies and 1,000 components with per-frame handlers.
#include <benchmark/benchmark.h>

#include "platform/detail/physics_system.h"
#include "platform/engine.h"
#include "platform/physics_components.h"

namespace sb {
namespace {

// Times whole engine frames on a synthetic scene with no game content in it. BuildRunScene fills
// the scene once, a second of untimed frames follows, and the timed loop keeps stepping that same
// engine, so the moving bodies carry on from one iteration to the next.
class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 90.0f * engine().time().deltaTime(); }
};

class Forward : public Behaviour {
public:
    // World space keeps the motion along the track's z whatever way the body is turned: 15 units a
    // second, 0.25 a frame at 1/60.
    void Update() override { transform().Translate({0, 0, 15 * engine().time().deltaTime()}, Space::World); }
};

void BuildRunScene(Engine& e) {
    Scene& s = e.scene();
    for (int i = 0; i < 2000; ++i) {
        GameObject& box = s.CreateObject("obstacle");
        // i % 3 - 1 runs through -1, 0, 1 and picks the lane: box 5 stands at x 2.5, z 27.5.
        box.transform().SetPosition({float(i % 3 - 1) * 2.5f, 1.3f, float(i) * 1.5f + 20});
        box.AddComponent<BoxCollider>().SetSize({2.3f, 2.8f, 1.0f});
    }
    GameObject& floor = s.CreateObject("floor");
    floor.transform().SetPosition({0, -0.33f, 1500});
    floor.AddComponent<BoxCollider>().SetSize({8, 0.33f, 3000});
    for (int i = 0; i < 300; ++i) {
        GameObject& coin = s.CreateObject("coin");
        coin.transform().SetPosition({float(i % 3 - 1) * 2.5f, 0.5f, float(i) * 10 + 5});
        auto& sphere = coin.AddComponent<SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetTrigger(true);
        // These 200 and the 800 props below make up the 1,000 spinning components.
        if (i < 200) coin.AddComponent<Spinner>();
    }
    for (int i = 0; i < 800; ++i) s.CreateObject("prop").AddComponent<Spinner>();
    for (int i = 0; i < 5; ++i) {
        GameObject& body = s.CreateObject("body");
        body.transform().SetPosition({float(i - 2) * 2.5f, 0.8f, float(i) * 3});
        body.AddComponent<Rigidbody>();
        auto& cap = body.AddComponent<CapsuleCollider>();
        cap.SetRadius(0.46f);
        cap.SetHeight(1.77f);
        body.AddComponent<Forward>();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Engine e;
    BuildRunScene(e);
    // Kept outside the timed loop so that first-frame work is not measured.
    for (int i = 0; i < 60; ++i) e.Frame(1.0f / 60);
    for (auto _ : state) e.Frame(1.0f / 60);
    state.counters["colliders"] = double(e.physics().colliderCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sb
