// One physics step in a driving world: a 1 km × 1 km triangle-mesh ground with 2,000 static
// boxes, and wheeled cars driving circles on it. Targets (median): one car < 0.05 ms, 40 cars < 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

using namespace cw;

// Builds a wavy mesh ground with static boxes and cars, then times the physics system's step and
// after-step calls directly, without running engine frames. Ground, boxes and cars take their
// heights from one function, so they agree on where the surface is. The physics system is added
// before the scene loads, and 200 untimed steps come before the measured ones.
constexpr float kWorldSize = 1000;  // m
constexpr int kCells = 100;         // 10 m squares, 20,000 triangles
constexpr int kBoxes = 2000;

float Height(float x, float z) { return 0.8f * std::sin(x * 0.013f) * std::cos(z * 0.011f); }

std::shared_ptr<CollisionMesh> Terrain() {
  std::vector<Vec3> v;
  std::vector<uint32_t> idx;
  float step = kWorldSize / kCells;
  // Both bounds are inclusive: 100 cells need 101 vertices a side. x runs fastest, so vertex (x,
  // z) has index z * 101 + x, which the triangle loop relies on.
  for (int z = 0; z <= kCells; ++z)
    for (int x = 0; x <= kCells; ++x) {
      float px = -kWorldSize / 2 + x * step, pz = -kWorldSize / 2 + z * step;
      v.push_back({px, Height(px, pz), pz});
    }
  for (int z = 0; z < kCells; ++z)
    for (int x = 0; x < kCells; ++x) {
      // a and b lie on row z, c and d on the next. The first cell has a = 0, b = 1, c = 101, d =
      // 102, giving triangles (0, 101, 1) and (1, 101, 102), both wound the same way.
      uint32_t a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
      idx.insert(idx.end(), {a, c, b, b, c, d});
    }
  return std::make_shared<CollisionMesh>("terrain", std::move(v), std::move(idx));
}

void AddCar(Scene& s, Vec3 at, std::vector<WheelCollider*>& wheels) {
  GameObject* car = s.CreateObject("Car");
  car->transform().SetPosition(at);
  car->AddComponent<Rigidbody>()->mass = 1500;
  auto* chassis = car->AddComponent<BoxCollider>();
  chassis->size = {1.8f, 0.7f, 4.2f};
  chassis->center = {0, 0.15f, 0};
  const Vec3 spots[4] = {{-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = car->CreateChild("Wheel");
    w->transform().SetLocalPosition(spots[i]);
    auto* wc = w->AddComponent<WheelCollider>();
    wc->radius = 0.35f;
    wc->mass = 150;
    wc->wheelDampingRate = 1.25f;
    wc->suspensionDistance = 0.025f;
    // The first two spots, at z = 1.3, are the steered pair and get the larger first spring value.
    wc->suspensionSpring = {i < 2 ? 9250.0f : 2250.0f, 350, 0.5f};
    wc->sidewaysFriction = {0.11f, 1, 2.5f, 0.55f, 0.75f};
    wc->forwardFriction = {0.4f, 1, 0.8f, 0.55f, 1};
    wc->motorTorque = 250;
    if (i < 2) wc->steerAngle = 12;  // circles, so the cars stay where they are
    wheels.push_back(wc);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  int cars = static_cast<int>(state.range(0));
  Engine engine;
  PhysicsSystem* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
  std::vector<WheelCollider*> wheels;
  engine.scenes().Register("World", [&](Scene& s) {
    s.CreateObject("Ground")->AddComponent<MeshCollider>()->mesh = Terrain();
    // The fixed seed gives every run the same boxes, so results stay comparable.
    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      // The shift leaves 24 bits, which a float holds exactly, so the result is at least 0 and
      // below 1.
      return (seed >> 8) / float(1 << 24);
    };
    // The count rises only once a spot is accepted, so rejected draws are repeated until all the
    // boxes stand.
    for (int placed = 0; placed < kBoxes;) {
      float x = (next() - 0.5f) * kWorldSize * 0.95f, z = (next() - 0.5f) * kWorldSize * 0.95f;
      if (std::fabs(x) < 200 && std::fabs(z) < 200) continue;  // the cars' yard stays clear
      ++placed;
      GameObject* box = s.CreateObject("Box");
      // The box is 2 m high, so a centre 1 m above the surface puts its bottom at ground height
      // there.
      box->transform().SetPosition({x, Height(x, z) + 1, z});
      box->transform().SetEulerAngles({0, next() * 360, 0});
      box->AddComponent<BoxCollider>()->size = {1 + next() * 4, 2, 1 + next() * 4};
    }
    for (int i = 0; i < cars; ++i) {
      // Rows of eight, 40 m apart: car 0 stands at (-140, -80) and car 39 at (140, 80), inside the
      // 200 m kept free of boxes.
      float x = (i % 8) * 40.0f - 140, z = (i / 8) * 40.0f - 80;
      AddCar(s, {x, Height(x, z) + 0.75f, z}, wheels);
    }
  });
  engine.LoadSceneNow("World");
  // Settle and get the cars going before timing.
  for (int i = 0; i < 200; ++i) {
    physics->OnPhysicsStep(engine, Time::kFixedDeltaTime);
    physics->OnAfterPhysicsStep(engine);
  }
  for (auto _ : state) {
    physics->OnPhysicsStep(engine, Time::kFixedDeltaTime);
    physics->OnAfterPhysicsStep(engine);
  }
  state.counters["bodies"] = physics->BodyCount();
}

// With nine repetitions only the aggregates are printed, the median among them.
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
