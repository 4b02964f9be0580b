// Vehicle controller plus physics, per 0.02 s step, for the player's car alone and for a full
// field of 40 controlled cars on a 1 km triangle-mesh ground.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw {
namespace {

std::shared_ptr<CollisionMesh> Ground(float size, int cells) {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  float cell = size / cells;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) vertices.push_back({-size / 2 + x * cell, 0, -size / 2 + z * cell});
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
      indices.insert(indices.end(), {a, c, b, b, c, d});
    }
  return std::make_shared<CollisionMesh>("Ground", std::move(vertices), std::move(indices));
}

// Cars on a grid 40 m apart, each circling under part gas with the assists on.
struct Field {
  Engine engine;
  std::vector<VehicleController*> cars;

  Field(int count, bool controlled) {
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.scenes().Register("Bench", [this, count, controlled](Scene& s) {
      s.CreateObject("Ground")->AddComponent<MeshCollider>()->mesh = Ground(1000, 50);
      auto proto = BuildVehicle();
      for (int i = 0; i < count; ++i) {
        Vec3 at{-300.0f + 40.0f * (i % 8), 0.3f, -300.0f + 40.0f * (i / 8)};
        auto* vc = s.Instantiate(*proto, at, Quat::Identity())->GetComponent<VehicleController>();
        vc->useABS = vc->useESP = vc->useTCS = true;
        vc->gasInput = 0.6f;
        vc->steerInput = 0.4f + 0.05f * (i % 5);
        cars.push_back(vc);
      }
    });
    engine.LoadSceneNow("Bench");
    for (int i = 0; i < 250; ++i) engine.Frame(Time::kFixedDeltaTime);  // settle and get going
    if (controlled) return;
    // The wheels keep the torque and steering the controller last gave them, so the field goes
    // on circling with only the physics at work.
    for (VehicleController* vc : cars) {
      std::vector<float> motor, steer;
      for (auto& w : vc->wheels) {
        motor.push_back(w.collider->motorTorque);
        steer.push_back(w.collider->steerAngle);
      }
      vc->SetEnabled(false);
      for (int i = 0; i < 4; ++i) {
        vc->wheels[i].collider->motorTorque = motor[i];
        vc->wheels[i].collider->steerAngle = steer[i];
      }
    }
  }
};

void BM_ControlledCarsStep(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)), true);
  for (auto _ : state) field.engine.Frame(Time::kFixedDeltaTime);
  state.SetLabel("controller + physics, one 0.02 s step");
}
BENCHMARK(BM_ControlledCarsStep)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond);

// The same field with the controllers switched off after they set the wheels going: the wheels and
// bodies alone.
void BM_UncontrolledCarsStep(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)), false);
  for (auto _ : state) field.engine.Frame(Time::kFixedDeltaTime);
  state.SetLabel("physics only, one 0.02 s step");
}
BENCHMARK(BM_UncontrolledCarsStep)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cw
