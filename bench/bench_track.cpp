// The track during a steady run: one frame of the whole game (generator, 300 coins, 205
// obstacles, ~2,000 colliders) with the runner carried along at run speed, and the start-up
// that builds all of it.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/detail/physics_system.h"
#include "platform/engine.h"
#include "platform/physics_system.h"
#include "platform/services.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "runner/Playermuving.h"
#include "scene/game_scene.h"
#include "world/Makesupway.h"

namespace {

using namespace sb;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRunSpeed = 15;
constexpr float kAboveTheTrack = 20;  // nothing up there stops the runner

struct Game {
    std::unique_ptr<Store> store = Store::InMemory();
    std::unique_ptr<RecordingServices> services = MakeRecordingServices();
    SharedFieldTable fields;
    Engine engine;

    Game() {
        store->SetInt("hd", 1);  // a later game: two opening patterns, no tutorial
        engine.SetStore(store.get());
        engine.SetServices(services.get());
        engine.random().Seed(1234);
        RegisterGameContent(engine, fields);
        engine.LoadScene(kGameSceneName);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }
    void CarryRunner() {
        Transform& t = Playermuving::player->transform();
        const Vec3 p = t.position();
        t.SetPosition({0, kAboveTheTrack, p.z + kRunSpeed * kFrame});
        // Held up there: no fall speed builds up.
        if (auto* body = t.gameObject().GetComponent<Rigidbody>()) body->SetVelocity({});
        engine.Frame(kFrame);
    }
};

// The argument is the minutes run before measuring: the cost after ten minutes should be the
// cost after one.
void BM_SteadyRunFrame(benchmark::State& state) {
    Game game;
    game.Frames(6 * 60);  // the opening is laid
    Playermuving::isplay = true;
    Playermuving::speedmuving = kRunSpeed;
    for (int i = 0; i < int(state.range(0)) * 60 * 60; ++i) game.CarryRunner();
    const size_t objectsBefore = game.engine.scene().objectCount();
    for (auto _ : state) game.CarryRunner();
    state.counters["objects"] = double(game.engine.scene().objectCount());
    state.counters["objects_added"] = double(game.engine.scene().objectCount() - objectsBefore);
    state.counters["colliders"] = double(game.engine.physics().colliderCount());
    state.counters["generation_line"] = double(Makesupway::checkshowx);
    Playermuving::isplay = false;
}
BENCHMARK(BM_SteadyRunFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From nothing to the first frame: meshes, templates, chunks and the scene.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.Frames(1);
        benchmark::DoNotOptimize(game.engine.scene().objectCount());
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// Until the opening patterns and their coins are laid: every obstacle and coin built.
void BM_StartUpToOpeningLaid(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        game.Frames(6 * 60);
        benchmark::DoNotOptimize(game.engine.scene().objectCount());
    }
}
BENCHMARK(BM_StartUpToOpeningLaid)->Unit(benchmark::kMillisecond);

}  // namespace
