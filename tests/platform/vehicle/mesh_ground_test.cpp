// A car on triangle-mesh ground as the worlds build it: several tiles of a fine, gently rolling
// grid, each its own MeshCollider, baked together on worker threads when the scene starts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vehicle_world.h"

namespace cw {
namespace {

constexpr int kTiles = 6;        // along z, each 60 m × 60 m
constexpr float kTileSize = 60;  // m
constexpr float kCell = 1;       // m: 7,200 triangles a tile, 43,200 in all (worker threads bake them)

float Height(float x, float z) { return 0.25f * std::sin(x * 0.15f) + 0.35f * std::sin(z * 0.09f); }

std::shared_ptr<CollisionMesh> GroundTile(int tile) {
  const int n = static_cast<int>(kTileSize / kCell);
  const float z0 = -kTileSize * kTiles / 2 + kTileSize * static_cast<float>(tile);
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      float px = -kTileSize / 2 + kCell * static_cast<float>(x), pz = z0 + kCell * static_cast<float>(z);
      vertices.push_back({px, Height(px, pz), pz});
    }
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      uint32_t a = static_cast<uint32_t>(z * (n + 1) + x), b = a + 1, c = a + static_cast<uint32_t>(n) + 1, d = c + 1;
      indices.insert(indices.end(), {a, c, b, b, c, d});  // clockwise seen from above
    }
  return std::make_shared<CollisionMesh>("GroundTile" + std::to_string(tile), std::move(vertices), std::move(indices));
}

class MeshGroundTest : public testing::VehicleWorld {
 protected:
  std::vector<std::shared_ptr<CollisionMesh>> tiles;

  void SetUp() override {
    VehicleWorld::SetUp();
    for (int t = 0; t < kTiles; ++t) tiles.push_back(GroundTile(t));
  }
  void Build() {
    LoadScene([&](Scene& s) {
      for (int t = 0; t < kTiles; ++t) s.CreateObject("Ground")->AddComponent<MeshCollider>()->mesh = tiles[t];
      car = s.Instantiate(*BuildVehicle({}, "StockCar"), Vec3{0, 1, -kTileSize * kTiles / 2 + 10}, Quat::Identity());
    });
    vc = car->GetComponent<VehicleController>();
    body = car->GetComponent<Rigidbody>();
  }
  // Heights of the car over the ground and its positions while it drives over every tile seam.
  std::vector<Vec3> DriveAcross() {
    std::vector<Vec3> track;
    vc->gasInput = 0.6f;
    for (int i = 0; i < 15 * 50; ++i) {
      Steps(1);
      track.push_back(body->position());
    }
    return track;
  }
};

TEST_F(MeshGroundTest, TheCarRestsOnTheMeshAndDrivesOverEveryTileSeam) {
  BuildWorld();  // the stock car on flat ground: how high its origin stands on its wheels
  const float flatRest = body->position().y;

  Build();
  Settle();
  for (auto& t : tiles) EXPECT_TRUE(t->IsBaked());
  const float restHeight = body->position().y - Height(body->position().x, body->position().z);
  EXPECT_NEAR(restHeight, flatRest, 0.1f);     // on its wheels, not sunk into the mesh
  EXPECT_LT(body->velocity().Length(), 0.2f);  // at rest

  std::vector<Vec3> track = DriveAcross();
  const float travelled = track.back().z - track.front().z;
  EXPECT_GT(travelled, kTileSize * 2.5f);  // over at least two seams
  for (const Vec3& p : track) {
    float over = p.y - Height(p.x, p.z);
    ASSERT_GT(over, restHeight - 0.35f) << "fell into the ground at z " << p.z;
    ASSERT_LT(over, restHeight + 0.35f) << "kicked up at z " << p.z;
  }
}

TEST_F(MeshGroundTest, BakingOnWorkerThreadsGivesTheSameDriveAsBakingOneByOne) {
  Build();
  Settle();
  std::vector<Vec3> together = DriveAcross();

  // The same ground baked one mesh at a time, before the scene sees it.
  tiles.clear();
  for (int t = 0; t < kTiles; ++t) {
    tiles.push_back(GroundTile(t));
    tiles.back()->Baked();
  }
  Build();
  Settle();
  std::vector<Vec3> oneByOne = DriveAcross();
  ASSERT_EQ(together.size(), oneByOne.size());
  for (size_t i = 0; i < together.size(); ++i) ASSERT_EQ(together[i], oneByOne[i]) << "step " << i;
}

}  // namespace
}  // namespace cw
