#pragma once
#include <memory>
#include <vector>

#include "engine_fixture.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/layer_mask.h"
#include "platform/traffic/traffic_system.h"
#include "traffic_grid.h"

namespace cw::testing {

// An engine with physics, a flat ground and a traffic root on a lane network.
class TrafficFixture : public EngineFixture {
 protected:
  PhysicsSystem* physics = nullptr;
  TrafficSystem* traffic = nullptr;
  GameObject* player = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    physics = engine->AddSystem(std::make_unique<PhysicsSystem>());
    // Layer names are global: name the traffic layers as the driving worlds do, whatever an
    // earlier test left.
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
      std::string name = LayerMask::LayerToName(layer);
      if (name == TrafficSystem::kTrafficLayer || name == TrafficSystem::kWreckLayer)
        LayerMask::SetLayerName(layer, "");
    }
    LayerMask::SetLayerName(kTrafficLayer, std::string(TrafficSystem::kTrafficLayer));
    LayerMask::SetLayerName(kWreckLayer, std::string(TrafficSystem::kWreckLayer));
  }
  static constexpr int kTrafficLayer = 10, kWreckLayer = 11;

  static std::shared_ptr<CollisionMesh> FlatMesh(float size, Vec3 centre) {
    float h = size / 2;
    std::vector<Vec3> v{centre + Vec3{-h, 0, -h}, centre + Vec3{h, 0, -h}, centre + Vec3{-h, 0, h},
                        centre + Vec3{h, 0, h}};
    return std::make_shared<CollisionMesh>("ground", std::move(v), std::vector<uint32_t>{0, 2, 1, 1, 2, 3});
  }

  // `configure` sets the system's fields before the scene goes live.
  void Build(std::shared_ptr<const TrafficNetwork> network, Vec3 playerAt,
             const std::function<void(Scene&, TrafficSystem&)>& configure = {}) {
    LoadScene([&](Scene& s) {
      s.CreateObject("Ground")->AddComponent<MeshCollider>()->mesh = FlatMesh(2000, {});
      player = s.CreateObject("Player");
      player->transform().SetPosition(playerAt);
      GameObject* root = s.CreateObject("Traffic");
      traffic = root->AddComponent<TrafficSystem>();
      traffic->network = network;
      traffic->player = &player->transform();
      if (configure) configure(s, *traffic);
    });
  }

  void Steps(int n) { Frames(n, Time::kFixedDeltaTime); }

  // One straight lane along +z from the origin.
  static std::shared_ptr<TrafficNetwork> StraightLane(float length, float speedLimit = 13.9f) {
    auto n = std::make_shared<TrafficNetwork>();
    n->AddLane({{0, 0, 0}, {0, 0, length}}, 3.5f, speedLimit);
    return n;
  }
};

}  // namespace cw::testing
