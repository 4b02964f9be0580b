// One 0.02 s step of a town with lane-following traffic, against the same town without it.
// Targets (median, beyond the empty town): 40 cars ≤ 50 µs, 100 cars ≤ 120 µs, growing with the
// cars and not with the town (the 12 × 12 grid has four times the lanes of the 6 × 6 one).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/support/traffic_grid.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/traffic/traffic_system.h"

namespace {

using namespace cw;

std::shared_ptr<CollisionMesh> Ground(float size) {
  std::vector<Vec3> v{{-100, 0, -100}, {size, 0, -100}, {-100, 0, size}, {size, 0, size}};
  return std::make_shared<CollisionMesh>("ground", std::move(v), std::vector<uint32_t>{0, 2, 1, 1, 2, 3});
}

// range(0): cars (0 = the empty town), range(1): nodes along a side of the grid.
void BM_TrafficStep(benchmark::State& state) {
  int cars = static_cast<int>(state.range(0));
  int side = static_cast<int>(state.range(1));
  const float spacing = 100;
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  auto network = testing::GridLanes(side, side, spacing);
  TrafficSystem* traffic = nullptr;
  engine.scenes().Register("Town", [&](Scene& s) {
    s.CreateObject("Ground")->AddComponent<MeshCollider>()->mesh = Ground(side * spacing);
    GameObject* player = s.CreateObject("Player");
    player->transform().SetPosition({spacing * 2.5f, 0, spacing * 2.5f});  // a block in the middle
    GameObject* root = s.CreateObject("Traffic");
    traffic = root->AddComponent<TrafficSystem>();
    traffic->network = network;
    traffic->player = &player->transform();
    traffic->maxCars = cars;
    traffic->spawnRadiusMin = 30;
    root->SetActive(cars > 0);
  });
  engine.LoadSceneNow("Town");
  for (int i = 0; i < 10 * 50; ++i) engine.Frame(Time::kFixedDeltaTime);  // fill the pool
  for (auto _ : state) engine.Frame(Time::kFixedDeltaTime);
  state.counters["active"] = cars > 0 ? traffic->activeCars() : 0;
  state.counters["lanes"] = network->laneCount();
}

BENCHMARK(BM_TrafficStep)
    ->Args({0, 6})
    ->Args({40, 6})
    ->Args({100, 6})
    ->Args({0, 12})
    ->Args({40, 12})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
