// The driving worlds' first load in a process, headless: a fresh engine each iteration, so every
// shared asset, template and texture the world needs is made again, as on the first visit after
// start-up. Timed: the scene's build, its creation callbacks and the first frame. Goal ≤ 300 ms.
// "first_ms" is the first iteration alone: the few meshes content keeps in statics are made there
// (run one world per process with --benchmark_filter for its very first load).
// Counters: objects in the scene, mesh renderers drawn (draw items) and their triangles. The open
// world loads with traffic off and on (the garage's choice).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "game/core/the_manager.h"
#include "headless_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"

namespace cw {
namespace {

using Run = bench::HeadlessGame;

void BM_WorldFirstLoad(benchmark::State& state, const char* sceneName, bool traffic) {
  SetMinLogLevel(LogLevel::Warning);
  game::TheManager::trafficMode = traffic;
  int objects = 0;
  double draws = 0, triangles = 0, first = -1;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto run = std::make_unique<Run>();
      state.ResumeTiming();
      const auto begin = std::chrono::steady_clock::now();
      run->engine.LoadSceneNow(sceneName);
      run->engine.Frame(1.0f / 60.0f);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
      state.PauseTiming();
      if (first < 0) first = took.count();
      objects = bench::CountSceneObjects(run->engine);
      RenderWorld world;
      world.Collect(run->engine);
      draws = static_cast<double>(world.meshRenderers.size());
      triangles = 0;
      for (const MeshRenderer* r : world.meshRenderers) triangles += r->triangleCount();
    }  // the engine's teardown is not timed
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
  state.counters["draw_items"] = draws;
  state.counters["triangles"] = triangles;
  state.counters["first_ms"] = first;
}
BENCHMARK_CAPTURE(BM_WorldFirstLoad, Freeroam2, "Freeroam2", false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_WorldFirstLoad, Freeroam2WithTraffic, "Freeroam2", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_WorldFirstLoad, Stunt, "Stunt", false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_WorldFirstLoad, Race, "Race", false)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace cw
