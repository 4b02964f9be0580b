// The open world "Freeroam2" headless with the driving rig: loading the scene (set-up and first
// frame), one frame with the car driving (no traffic), and what a paused frame allocates.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/core/the_manager.h"
#include "game/driving/menu_controller.h"
#include "headless_game.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/operations.h"
#include "platform/input/input_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Every allocation of the process is counted, so a frame's can be read off. (GCC takes the replaced
// operators' malloc and free for a mismatch wherever it inlines them.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace cw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FreeroamRun : bench::HeadlessGame {
  FreeroamRun() {
    game::TheManager::trafficMode = false;
    Load();
  }
  void Load() {
    engine.LoadSceneNow("Freeroam2");
    engine.Frame(kFrame);
  }
  game::MenuController& Menu() { return *game::MenuController::_instnace.Get(); }
};

// Set-up and first frame; the shared assets exist after the first load, as on any later visit.
void BM_FreeroamSceneLoad(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  FreeroamRun run;
  for (auto _ : state) run.Load();
}
BENCHMARK(BM_FreeroamSceneLoad)->Unit(benchmark::kMillisecond);

// One frame while the car drives on down its road; every 4 s it is put back at the start at speed.
void BM_FreeroamDrivingFrame(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  FreeroamRun run;
  VehicleController* car = game::TheManager::vehicleController.Get();
  GameObject* carObject = game::TheManager::carObject.Get();
  if (!car || !carObject) {
    state.SkipWithError("no car");
    return;
  }
  const Vec3 start = carObject->transform().position();
  run.engine.GetSystem<InputSystem>()->SetAxis("Vertical", 1);  // the gas pedal writes the car every frame
  for (int i = 0; i < 60; ++i) run.engine.Frame(kFrame);
  int frames = 0;
  double speed = 0;
  for (auto _ : state) {
    run.engine.Frame(kFrame);
    speed += car->Speed();
    if (++frames % 240 == 0) carObject->transform().SetPosition(start);
  }
  state.counters["kmh"] = speed / frames;
}
BENCHMARK(BM_FreeroamDrivingFrame)->Unit(benchmark::kMicrosecond);

// Frames while the pause menu is open, and after resuming: allocations per frame.
void BM_FreeroamPausedFrame(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  FreeroamRun run;
  game::MenuController& menu = run.Menu();
  Operations::Call(menu, "PauseGame");
  for (int i = 0; i < 30; ++i) run.engine.Frame(kFrame);
  long frames = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    run.engine.Frame(kFrame);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FreeroamPausedFrame)->Unit(benchmark::kMicrosecond);

void BM_FreeroamResumedFrame(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  FreeroamRun run;
  game::MenuController& menu = run.Menu();
  Operations::Call(menu, "PauseGame");
  run.engine.Frame(kFrame);
  Operations::Call(menu, "PlayGame");
  for (int i = 0; i < 30; ++i) run.engine.Frame(kFrame);
  long frames = 0;
  const long before = g_allocations.load();
  for (auto _ : state) {
    run.engine.Frame(kFrame);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FreeroamResumedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
