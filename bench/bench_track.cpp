// The track during a steady run: one frame of the whole game (generator, 300 coins, 205
// obstacles, ~2,000 colliders) with the runner carried along at run speed, whole games as a
// player plays them, and the start-up that builds all of it.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/soak.h"
#include "bench_game.h"
#include "carried_run.h"
#include "platform/detail/physics_system.h"
#include "platform/engine.h"
#include "platform/physics_components.h"
#include "platform/store.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"
#include "world/Makesupway.h"

namespace {

using namespace sb;

using bench::kFrame;
using bench::kRunSpeed;
using Game = bench::CarriedRun;

// The value at fraction q of the sorted times (0.5 the median, 1 the worst).
double QuantileOf(std::vector<double> times, double q) {
    if (times.empty()) return 0;
    const size_t i = std::min(times.size() - 1, size_t(q * double(times.size() - 1) + 0.5));
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(i), times.end());
    return times[i];
}

// Wall time of single frames, in microseconds.
class FrameTimes {
public:
    explicit FrameTimes(size_t expected) { us_.reserve(expected); }
    template <class F>
    void Time(F&& frame) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        const auto t1 = std::chrono::steady_clock::now();
        us_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    double Quantile(double q) const { return QuantileOf(us_, q); }
    // Keeps, frame by frame, the least time of this and earlier runs of the same frames: a frame
    // slow only once was the machine's doing, one slow every time is the game's.
    void KeepLeast(const FrameTimes& run) {
        if (us_.empty()) us_ = run.us_;
        for (size_t i = 0; i < us_.size() && i < run.us_.size(); ++i) us_[i] = std::min(us_[i], run.us_[i]);
    }
    size_t WorstFrame() const { return size_t(std::max_element(us_.begin(), us_.end()) - us_.begin()); }
    void Report(benchmark::State& state) {
        const double median = Quantile(0.5), worst = Quantile(1);
        state.counters["median_us"] = median;
        state.counters["p99_us"] = Quantile(0.99);
        state.counters["max_us"] = worst;
        state.counters["max_over_median"] = median > 0 ? worst / median : 0;
        state.counters["frames_over_5x"] = double(std::count_if(us_.begin(), us_.end(), [&](double t) { return t > 5 * median; }));
    }

private:
    std::vector<double> us_;
};

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Thread CPU times of frames, in microseconds: what the game cost, however busy the machine.
struct CpuTimes {
    std::vector<double> us;
    double Quantile(double q) const { return QuantileOf(us, q); }
    void Report(benchmark::State& state, const std::string& prefix) const {
        state.counters[prefix + "median_cpu_us"] = Quantile(0.5);
        state.counters[prefix + "p99_cpu_us"] = Quantile(0.99);
        state.counters[prefix + "max_cpu_us"] = Quantile(1);
    }
};

// Whole games as a player plays them, for the argument's minutes of game time: the seeded
// soak player who goes for power-ups, so runs see jetpacks, magnets, sneakers, double coins,
// boards, head starts and bursts, with revives, game overs, the shop, going home (the scene
// built anew) and quitting. Only the engine's frames are timed, not the player's own
// bookkeeping; the first frame after a quit starts the whole game and belongs to the loading.
void BM_RealPlayFrames(benchmark::State& state) {
    CpuTimes all, live, saves, saveWalls;
    SoakReport report;
    long long startFrames = 0;
    for (auto _ : state) {
        all = live = saves = saveWalls = {};
        startFrames = 0;
        bool saved = false;
        SoakOptions o;
        o.minutes = double(state.range(0));
        o.seed = 7;
        o.screen = {540, 960};
        o.goesForPowerUps = true;
        o.onSaved = [&saved] { saved = true; };
        o.frameStep = [&](Engine& engine, float seconds) {
            const bool first = engine.time().frameCount == 0;
            const bool wasLive = Playermuving::isplay && engine.time().timeScale > 0;
            // A save is the frame that hands it over, or the one that wrote it and waited.
            const Store* store = engine.store();
            const bool wasSaving = store && store->IsSaving();
            saved = false;
            const auto wall0 = std::chrono::steady_clock::now();
            const double t0 = ThreadCpuMicros();
            engine.Frame(seconds);
            const double us = ThreadCpuMicros() - t0;
            const double wallUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall0).count();
            if (first) {
                ++startFrames;
                return;
            }
            if (!wasSaving && store && store->IsSaving()) saved = true;
            all.us.push_back(us);
            if (wasLive) live.us.push_back(us);
            if (saved) {
                saves.us.push_back(us);
                saveWalls.us.push_back(wallUs);
            }
        };
        report = RunSoak(o);
    }
    all.Report(state, "");
    live.Report(state, "live_");
    state.counters["frames"] = double(all.us.size());
    state.counters["live_frames"] = double(live.us.size());
    state.counters["frames_over_1ms"] = double(std::count_if(all.us.begin(), all.us.end(), [](double t) { return t > 1000; }));
    state.counters["save_frames"] = double(saves.us.size());
    state.counters["save_p99_cpu_us"] = saves.Quantile(0.99);
    state.counters["save_max_cpu_us"] = saves.Quantile(1);
    // Wall time too: a commit's wait on the disk is no CPU time, and a player sees it.
    state.counters["save_p99_wall_us"] = saveWalls.Quantile(0.99);
    state.counters["save_max_wall_us"] = saveWalls.Quantile(1);
    state.counters["start_frames"] = double(startFrames);
    state.counters["runs"] = report.runs;
    state.counters["revives"] = report.revives;
    state.counters["game_overs"] = report.deaths;
    state.counters["bursts"] = report.bursts;
    state.counters["shop_visits"] = report.shopVisits;
    state.counters["scene_loads"] = report.sceneLoads;
    state.counters["restarts"] = report.restarts;
    for (int i = 0; i < int(SoakPowerUp::Count); ++i) state.counters[kSoakPowerUpNames[i]] = report.powerUps[i];
    // The soak's own judgements (a missing reference, the scene growing) are told, not fatal:
    // the times stand either way.
    state.counters["soak_faults"] = double(report.faults.size());
    for (const std::string& fault : report.faults) std::fprintf(stderr, "BM_RealPlayFrames: soak: %s\n", fault.c_str());
}
BENCHMARK(BM_RealPlayFrames)->Arg(30)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

// The argument is the minutes run before measuring: the cost after ten minutes should be the
// cost after one.
void BM_SteadyRunFrame(benchmark::State& state) {
    Game game;
    game.Frames(6 * 60);  // the opening is laid, the menu is up
    game.StartRun();
    for (int i = 0; i < int(state.range(0)) * 60 * 60; ++i) game.CarryRunner();
    const size_t objectsBefore = game.engine.scene().objectCount();
    FrameTimes times(1 << 20);
    for (auto _ : state) times.Time([&] { game.CarryRunner(); });
    times.Report(state);
    state.counters["objects"] = double(game.engine.scene().objectCount());
    state.counters["objects_added"] = double(game.engine.scene().objectCount() - objectsBefore);
    state.counters["colliders"] = double(game.engine.physics().colliderCount());
    state.counters["generation_line"] = double(Makesupway::checkshowx);
    game.EndRun();
}
BENCHMARK(BM_SteadyRunFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every frame of a whole carried run, timed one by one: the opening behind the menu, the run's
// start and ten minutes of running. A frame far above the median is a stutter the player sees.
// The game is the same every run, so each frame's least time over the runs is its own cost,
// whatever else the machine did meanwhile; the raw_ counters are those of the last run alone.
void BM_CarriedRunFrames(benchmark::State& state) {
    const int minutes = int(state.range(0));
    FrameTimes least(0), last(0);
    double firstFrame = 0;
    for (auto _ : state) {
        Game game;
        FrameTimes times(size_t(minutes + 1) * 60 * 60);
        // The first frame starts every component of the scene: it belongs to the loading.
        FrameTimes first(1);
        first.Time([&] { game.engine.Frame(kFrame); });
        firstFrame = first.Quantile(1);
        for (int i = 1; i < 6 * 60; ++i) times.Time([&] { game.engine.Frame(kFrame); });
        // The press lands in a frame of its own.
        times.Time([&] {
            UImanager::uimanager->play();
            game.engine.Frame(kFrame);
        });
        for (int i = 1; i < 90; ++i) times.Time([&] { game.engine.Frame(kFrame); });
        UImanager::coinforuplv = std::numeric_limits<int>::max();
        Playermuving::speedmuving = kRunSpeed;
        for (int i = 0; i < minutes * 60 * 60; ++i) times.Time([&] { game.CarryRunner(); });
        game.EndRun();
        least.KeepLeast(times);
        last = times;
    }
    least.Report(state);
    state.counters["worst_frame"] = double(least.WorstFrame() + 1);
    state.counters["first_frame_us"] = firstFrame;
    state.counters["raw_max_us"] = last.Quantile(1);
    state.counters["raw_p99_us"] = last.Quantile(0.99);
}
BENCHMARK(BM_CarriedRunFrames)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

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
