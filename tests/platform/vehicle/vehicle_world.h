#pragma once
#include <cmath>
#include <memory>
#include <vector>

#include "engine_fixture.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/vehicle_builder.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::testing {

// A flat triangle-mesh strip of ground (1 km wide, 12 km long, room for a top-speed run) with the
// stock car standing near one end, headless, stepped one physics step per frame.
class VehicleWorld : public EngineFixture {
 protected:
  static constexpr float kStep = Time::kFixedDeltaTime;
  GameObject* car = nullptr;
  VehicleController* vc = nullptr;
  Rigidbody* body = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
  }

  // `width` × `length` metres of flat ground in 100 m squares, centred on the origin.
  static std::shared_ptr<CollisionMesh> FlatGround(float width, float length) {
    constexpr float kCell = 100;
    int columns = static_cast<int>(width / kCell), rows = static_cast<int>(length / kCell);
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int z = 0; z <= rows; ++z)
      for (int x = 0; x <= columns; ++x) vertices.push_back({-width / 2 + x * kCell, 0, -length / 2 + z * kCell});
    for (int z = 0; z < rows; ++z)
      for (int x = 0; x < columns; ++x) {
        uint32_t a = z * (columns + 1) + x, b = a + 1, c = a + columns + 1, d = c + 1;
        indices.insert(indices.end(), {a, c, b, b, c, d});  // clockwise seen from above
      }
    return std::make_shared<CollisionMesh>("Ground", std::move(vertices), std::move(indices));
  }

  // Builds the world; `prepare` runs on the new car between its creation and its first frame.
  void BuildWorld(std::function<void(VehicleController&)> prepare = {}) {
    LoadScene([&](Scene& s) {
      GameObject* ground = s.CreateObject("Ground");
      ground->AddComponent<MeshCollider>()->mesh = FlatGround(1000, 12000);
      car = s.Instantiate(*BuildVehicle({}, "StockCar"), Vec3{0, 0.3f, -5800}, Quat::Identity());
    });
    vc = car->GetComponent<VehicleController>();
    body = car->GetComponent<Rigidbody>();
    if (prepare) prepare(*vc);
    Settle();
  }

  void Settle() { Steps(50); }
  void Steps(int n) { Frames(n, kStep); }
  void Drive(float seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }

  float ForwardKmh() const { return vc->LocalVelocity().z * 3.6f; }

  // Full gas until the speed is reached; returns the time it took, or a negative value if not
  // within `limit` seconds.
  float GasUntil(float kmh, float limit = 60) {
    vc->gasInput = 1;
    for (int i = 0; i < static_cast<int>(limit / kStep); ++i) {
      if (ForwardKmh() >= kmh) return i * kStep;
      Steps(1);
    }
    return -1;
  }

  // Brakes from the current speed to a stop; returns the distance travelled, m.
  float BrakeToStop(float limit = 30) {
    vc->gasInput = 0;
    vc->brakeInput = 1;
    Vec3 start = body->position();
    for (int i = 0; i < static_cast<int>(limit / kStep) && ForwardKmh() > 0.5f; ++i) Steps(1);
    vc->brakeInput = 0;
    Vec3 d = body->position() - start;
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
};

}  // namespace cw::testing
