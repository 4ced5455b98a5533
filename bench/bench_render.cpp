// The picture a player sees: the real game scene drawn by the desktop renderer at 540x960,
// the menu over the intro stage, a run a few seconds in, and the loading screen over the
// intro stage. Needs a display; run it as
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_render
// (./dev bench does that when there is none). SB_BENCH_SCREENSHOT=name saves each measured
// frame as name_menu.png / name_run.png, to see what was drawn; SB_BENCH_SLICE=N hands the
// meshes over in slices of N triangles (0: whole frames) instead of the renderer's choice.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench_game.h"
#include "platform/frame_visibility.h"
#include "platform/port.h"
#include "platform/sdl/desktop_backend.h"
#include "runner/Playermuving.h"
#include "screens/UImanager.h"

namespace {

using namespace sb;

constexpr int kWidth = 540, kHeight = 960;
using bench::Game;

enum Moment { kMenu, kRun, kLoading };
// How edges are smoothed: 0 not at all, 1 the edge filter (the software rasteriser's
// choice), 2 four samples a pixel.
struct SmoothingArg {
    EdgeSmoothing mode;
    const char* shotSuffix;
};
constexpr SmoothingArg kSmoothing[] = {
    {EdgeSmoothing::None, ""}, {EdgeSmoothing::Filter, "_filter"}, {EdgeSmoothing::Multisample, "_msaa"}};

void RenderFrameAt(benchmark::State& state, Moment moment, int smoothing) {
    DesktopOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.targetFps = 0;
    options.smoothing = kSmoothing[smoothing].mode;
    options.multisamples = 4;
    if (const char* slice = std::getenv("SB_BENCH_SLICE")) options.trianglesPerSlice = std::atoi(slice);
    std::string error;
    auto backend = DesktopBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Game game({kWidth, kHeight});
    // A second in: the loading bar; six: past it, the menu over the intro stage.
    game.Frames(moment == kLoading ? 60 : 6 * 60);
    if (moment == kRun) {
        UImanager::uimanager->play();
        game.Frames(3 * 60);  // the start sequence, then the first seconds of running
    }
    RenderFrame frame;
    BuildRenderFrame(game.engine, frame);
    const MeshLibrary& meshes = game.engine.meshes();
    const SpriteLibrary& sprites = game.engine.sprites();
    // The first frame uploads meshes and bakes atlases; it is not what a frame costs.
    backend->Render(frame, meshes, sprites);
    backend->Finish();
    for (auto _ : state) {
        backend->Render(frame, meshes, sprites);
        backend->Finish();
    }
    const RenderStats& stats = backend->LastFrameStats();
    state.counters["items"] = double(frame.items.size());
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["mesh_draws"] = stats.meshDrawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["culled"] = stats.culled;
    state.counters["triangles"] = double(stats.triangles);
    state.counters["slices"] = stats.slices;
    state.counters["vertices"] = double(stats.vertices);
    // What a dump of this frame says, for comparison with what the window did.
    const FrameVisibility seen = MeasureVisibility(frame, meshes, float(kWidth) / float(kHeight));
    state.counters["dump_draws"] = seen.drawCalls;
    state.counters["dump_drawn"] = seen.meshesDrawn;
    state.counters["samples"] = backend->Multisamples();
    if (moment == kRun) state.counters["running"] = Playermuving::isplay ? 1 : 0;
    state.SetLabel(backend->RendererName());
    if (const char* shot = std::getenv("SB_BENCH_SCREENSHOT"); shot && *shot)
        backend->SaveScreenshot(std::string(shot) + (moment == kRun ? "_run" : moment == kMenu ? "_menu" : "_loading") +
                                kSmoothing[smoothing].shotSuffix + ".png");
}

void BM_RenderGameFrame(benchmark::State& state) {
    RenderFrameAt(state, Moment(state.range(0)), int(state.range(1)));
}
void BM_RenderLoadingFrame(benchmark::State& state) { RenderFrameAt(state, kLoading, int(state.range(0))); }
// Arguments: the moment (0 menu, 1 run) and the smoothing.
BENCHMARK(BM_RenderGameFrame)
    ->ArgNames({"run", "smoothing"})
    ->Args({kMenu, 0})
    ->Args({kRun, 0})
    ->Args({kRun, 1})
    ->Args({kRun, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderLoadingFrame)->ArgNames({"smoothing"})->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
