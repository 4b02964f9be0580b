// One headless "Freeroam2" frame (0.02 s, one physics step) with the player's car driving, with
// traffic off and with 30 traffic cars. Target (median): ≤ 1 ms with traffic.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/command_line.h"
#include "app/game_services.h"
#include "content/content.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/input_system.h"
#include "platform/traffic/traffic_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw {
namespace {

using M = game::TheManager;

void BM_FreeroamFrame(benchmark::State& state) {
  SetMinLogLevel(LogLevel::Warning);
  int cars = static_cast<int>(state.range(0));
  app::Options options;
  options.headless = true;
  options.profile = ":memory:";
  app::GameServices services(options);
  Engine engine(services.Context());
  app::InstallPlatformSystems(engine, services);
  content::RegisterContent(engine);
  M::trafficMode = cars > 0;
  engine.LoadSceneNow("Freeroam2");
  auto* traffic = engine.activeScene()->FindObjectOfType<TrafficSystem>(true);
  if (traffic) traffic->maxCars = cars;
  const float dt = 0.02f;
  for (int i = 0; i < 50; ++i) engine.Frame(dt);
  VehicleController* car = M::vehicleController.Get();
  if (!car) {
    state.SkipWithError("no player car");
    return;
  }
  engine.GetSystem<InputSystem>()->SetAxis("Vertical", 0.35f);  // the gas pedal writes the car every frame
  for (int i = 0; i < 5 * 50; ++i) engine.Frame(dt);            // under way, the pool full
  for (auto _ : state) engine.Frame(dt);
  state.counters["traffic"] = traffic && cars > 0 ? traffic->activeCars() : 0;
}

BENCHMARK(BM_FreeroamFrame)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace cw
