#pragma once
#include <memory>
#include <vector>

#include "engine_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"

namespace cw::testing {

// An engine with a PhysicsSystem, and builders for grounds, boxes and a four-wheeled car.
class PhysicsFixture : public EngineFixture {
 protected:
  PhysicsSystem* physics = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    physics = engine->AddSystem(std::make_unique<PhysicsSystem>());
  }

  // A flat square of triangles, `size` metres across, centred on the origin at height 0.
  static std::shared_ptr<CollisionMesh> FlatMesh(float size, int cells) {
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    float step = size / cells;
    for (int z = 0; z <= cells; ++z)
      for (int x = 0; x <= cells; ++x) v.push_back({-size / 2 + x * step, 0, -size / 2 + z * step});
    for (int z = 0; z < cells; ++z)
      for (int x = 0; x < cells; ++x) {
        uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
        idx.insert(idx.end(), {a, c, b, b, c, d});
      }
    return std::make_shared<CollisionMesh>("ground", std::move(v), std::move(idx));
  }

  static GameObject* Ground(Scene& s, float size = 200, int cells = 20) {
    GameObject* g = s.CreateObject("Ground");
    g->AddComponent<MeshCollider>()->mesh = FlatMesh(size, cells);
    return g;
  }

  static GameObject* Box(Scene& s, const char* name, Vec3 at, Vec3 size, float mass) {
    GameObject* o = s.CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>()->size = size;
    if (mass > 0) o->AddComponent<Rigidbody>()->mass = mass;
    return o;
  }

  struct Car {
    GameObject* root;
    Rigidbody* body;
    WheelCollider* wheels[4];  // front left, front right, rear left, rear right
  };

  // 1500 kg, wheels at (±0.8, −0.3, ±1.3), the friction curves and suspension of the race cars.
  static Car MakeCar(Scene& s, Vec3 at, const char* name = "Car") {
    Car car;
    car.root = s.CreateObject(name);
    car.root->transform().SetPosition(at);
    car.body = car.root->AddComponent<Rigidbody>();
    car.body->mass = 1500;
    car.body->angularDrag = 0.05f;
    auto* chassis = car.root->AddComponent<BoxCollider>();
    chassis->size = {1.8f, 0.7f, 4.2f};
    chassis->center = {0, 0.15f, 0};
    const Vec3 spots[4] = {{-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
      GameObject* w = car.root->CreateChild(i < 2 ? "FrontWheel" : "RearWheel");
      w->transform().SetLocalPosition(spots[i]);
      WheelCollider* wc = w->AddComponent<WheelCollider>();
      wc->radius = 0.35f;
      wc->mass = 150;
      wc->wheelDampingRate = 1.25f;
      wc->suspensionDistance = 0.025f;
      wc->forceAppPointDistance = 0;
      wc->suspensionSpring = {i < 2 ? 9250.0f : 2250.0f, 350, 0.5f};
      wc->sidewaysFriction = {0.11f, 1, 2.5f, 0.55f, 0.75f};
      wc->forwardFriction = {0.4f, 1, 0.8f, 0.55f, 1};
      car.wheels[i] = wc;
    }
    return car;
  }
  // Height of the car's origin when every wheel rests at its spring's target on flat ground at 0.
  static float RestHeight() { return 0.3f + 0.025f * 0.5f + 0.35f; }

  void Steps(int n) { Frames(n, Time::kFixedDeltaTime); }
};

}  // namespace cw::testing
