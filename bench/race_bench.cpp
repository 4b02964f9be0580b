// Races headless: the "Race" scene's two laps of four cars, and twenty computer cars on a long
// grid. Counters give simulated seconds per wall second ("x_realtime") and per second of this
// process's processor time ("x_cpu"), which a busy machine disturbs less.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "content/race/race_scene.h"
#include "game/race/car_engine.h"
#include "game/race/track_manager.h"
#include "game/race/ui_manager.h"
#include "headless_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/light.h"

namespace cw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s, the headless loop's frame
constexpr int kGridCars = 20;

struct Run : bench::HeadlessGame {
  Run() {
    engine.scenes().Register("RaceGrid20", [](Scene& scene) {
      content::race::BuildRaceWorld(scene, kGridCars, false, "");
      scene.CreateObject("Sun")->AddComponent<Light>()->type = LightType::Directional;
    });
  }
};

// From loading the scene to the last of the four cars finishing its two laps (the player's car
// on its computer driver), about 11 s on the grid and two laps.
void BM_RaceTwoLapsFourCars(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  Run run;
  double simulated = 0, wall = 0, cpu = 0, slowestLap = 0, slowestFinish = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const std::clock_t cpuBegin = std::clock();
    run.engine.LoadSceneNow(content::race::kRaceSceneName);
    run.engine.Frame(kFrame);
    auto* manager = run.engine.FindObjectOfType<game::UiManager>();
    manager->Autopilot();
    int frames = 1;
    auto done = [&] {
      for (int i = 0; i < game::UiManager::kCars; ++i)
        if (manager->finishTime(i) == 0) return false;
      return true;
    };
    while (!done() && frames < 240 * 60) {
      run.engine.Frame(kFrame);
      ++frames;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    cpu += static_cast<double>(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
    simulated += frames * kFrame;
    for (int i = 0; i < game::UiManager::kCars; ++i) {
      slowestLap = std::max(slowestLap, static_cast<double>(manager->bestLapTime(i)));
      slowestFinish = std::max(slowestFinish, static_cast<double>(manager->finishTime(i)));
    }
    if (!done()) state.SkipWithError("the race did not finish");
  }
  state.counters["x_realtime"] = simulated / wall;
  state.counters["x_cpu"] = simulated / cpu;
  state.counters["race_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["slowest_best_lap_s"] = slowestLap;
  state.counters["slowest_finish_s"] = slowestFinish;
  state.counters["objects"] = bench::CountSceneObjects(run.engine);
}
BENCHMARK(BM_RaceTwoLapsFourCars)->Unit(benchmark::kMillisecond)->Iterations(3);

// Twenty computer cars two abreast over 80 m of grid, 60 s of racing.
void BM_RaceTwentyCars(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  Run run;
  double simulated = 0, wall = 0, cpu = 0, leader = 0;
  for (auto _ : state) {
    run.engine.LoadSceneNow("RaceGrid20");
    const auto begin = std::chrono::steady_clock::now();
    const std::clock_t cpuBegin = std::clock();
    const int frames = 60 * 60;
    for (int i = 0; i < frames; ++i) run.engine.Frame(kFrame);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    cpu += static_cast<double>(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
    simulated += frames * kFrame;
    for (auto* t : run.engine.activeScene()->FindObjectsOfType<game::TrackManager>())
      leader = std::max(leader, static_cast<double>(t->_progressDistance));
  }
  state.counters["x_realtime"] = simulated / wall;
  state.counters["x_cpu"] = simulated / cpu;
  state.counters["leader_m_after_60s"] = leader;
}
BENCHMARK(BM_RaceTwentyCars)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace cw
