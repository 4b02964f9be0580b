// The garage headless: loading its scene (the eight showroom cars built) and one of its frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/the_manager.h"
#include "game/garage/main_garage_manager.h"
#include "headless_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw {
namespace {

// A run as the game makes it, on a profile in memory that has opened the garage once already
// (the first-run set-up and the daily calendar are behind it).
struct GarageRun : bench::HeadlessGame {
  GarageRun() { Load(); }
  void Load() {
    engine.LoadSceneNow("MainGarage");
    engine.Frame(1.0f / 60.0f);
  }
};

// Templates and shared assets are built on first use; this is what every later opening costs.
void BM_GarageSceneLoad(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  GarageRun run;
  for (auto _ : state) {
    run.engine.LoadSceneNow("MainGarage");
    benchmark::DoNotOptimize(game::MainGarageManager::_instance.Get());
  }
  state.counters["cars"] = static_cast<double>(game::MainGarageManager::_instance->cars.size());
}
BENCHMARK(BM_GarageSceneLoad)->Unit(benchmark::kMillisecond);

// The first opening of a run, car models and sounds built from nothing.
void BM_GarageSceneFirstLoad(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<app::GameServices>(bench::MemoryProfileOptions());
    auto engine = std::make_unique<Engine>(run->Context());
    app::InstallPlatformSystems(*engine, *run);
    content::RegisterContent(*engine);
    state.ResumeTiming();
    engine->LoadSceneNow("MainGarage");
    state.PauseTiming();
    engine.reset();
    run.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GarageSceneFirstLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The garage at rest: the car on show settled on its platform, the music playing, the UI laid out.
void BM_GarageFrame(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  GarageRun run;
  for (int i = 0; i < 180; ++i) run.engine.Frame(1.0f / 60.0f);
  for (auto _ : state) run.engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
