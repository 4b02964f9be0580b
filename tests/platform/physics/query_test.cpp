// Ray, line, sphere and overlap queries.
#include <vector>

#include "physics_fixture.h"
#include "platform/physics/capsule_collider.h"

namespace cw {
namespace {

// Checks query answers against distances worked out by hand from one small scene. SetUp builds a
// ground, a wall on layer 5 and a kinematic car whose roof is a second collider on a child on
// layer 6, then takes one step before the test body runs. A collider moved or reshaped after that
// is seen in its new state only after SyncTransforms or a further step, so the tests that edit the
// scene depend on when they query.
class QueryTest : public testing::PhysicsFixture {
 protected:
  GameObject* ground = nullptr;
  GameObject* wall = nullptr;
  GameObject* car = nullptr;
  BoxCollider* roof = nullptr;
  void SetUp() override {
    PhysicsFixture::SetUp();
    LoadScene([&](Scene& s) {
      ground = Ground(s);
      // Centre z 10 and depth 1 put the near face at z 9.5, the figure the ray tests expect. The
      // last argument, 0, makes a box without a Rigidbody.
      wall = Box(s, "Wall", {0, 1, 10}, {10, 2, 1}, 0);
      wall->SetLayer(5);
      car = s.CreateObject("Car");
      car->transform().SetPosition({20, 1, 0});
      auto* rb = car->AddComponent<Rigidbody>();
      rb->isKinematic = true;
      // The box spans y 0.5 to 1.5 in the world.
      car->AddComponent<BoxCollider>()->size = {2, 1, 4};
      GameObject* top = car->CreateChild("Roof");
      // World height 2 with a 0.5 m box puts the top of the roof at y 2.25. The child has no
      // Rigidbody of its own, so hits on it report the car's.
      top->transform().SetLocalPosition({0, 1, 0});
      top->SetLayer(6);
      roof = top->AddComponent<BoxCollider>();
      roof->size = {1.5f, 0.5f, 2};
    });
    Steps(1);
  }
};

TEST_F(QueryTest, RaycastReportsTheNearestHit) {
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), wall);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The limit of 9 m ends the ray half a metre short of the wall.
  EXPECT_FALSE(physics->Raycast({0, 1, 0}, {0, 0, 1}, hit, 9.0f));
  // A zero direction counts as a miss.
  EXPECT_FALSE(physics->Raycast({0, 1, 0}, {0, 0, 0}, hit));
  // Masks pick layers; the wall's layer left out, the ray goes on to nothing.
  EXPECT_FALSE(physics->Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, ~(1u << 5)));
  ASSERT_TRUE(physics->Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), ground);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

TEST_F(QueryTest, HitsOnACompoundBodyNameTheChildCollider) {
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({20, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, roof);
  EXPECT_EQ(hit.rigidbody, car->GetComponent<Rigidbody>());
  EXPECT_NEAR(hit.distance, 10 - 2.25f, 1e-3f);
  // The roof's layer masked out: the ray reaches the body's own box below it.
  ASSERT_TRUE(physics->Raycast({20, 10, 0}, {0, -1, 0}, hit, 100, ~(1u << 6)));
  EXPECT_EQ(hit.collider, car->GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

TEST_F(QueryTest, LinecastAndSphereCast) {
  RaycastHit hit;
  // The segment stops at z 9, before the face at 9.5.
  EXPECT_FALSE(physics->Linecast({0, 1, 0}, {0, 1, 9}, hit));
  ASSERT_TRUE(physics->Linecast({0, 1, 0}, {0, 1, 20}, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  // A ball of 0.5 m rolling along at 1 m height touches the wall 0.5 m earlier.
  ASSERT_TRUE(physics->SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, 50));
  EXPECT_EQ(hit.gameObject(), wall);
  // The distance is how far the ball's centre travels, 9.5 - 0.5, while the hit point lies on the
  // wall itself.
  EXPECT_NEAR(hit.distance, 9.0f, 0.01f);
  EXPECT_NEAR(hit.point.z, 9.5f, 0.01f);
}

TEST_F(QueryTest, OverlapSphereListsEachColliderOnceInJoinOrder) {
  std::vector<Collider*> found;
  // The sphere reaches down to y -1, so it takes in the ground as well as both car boxes.
  EXPECT_EQ(physics->OverlapSphere({20, 1, 0}, 2, found), 3);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], car->GetComponent<BoxCollider>());
  EXPECT_EQ(found[1], roof);
  // The ground comes last although SetUp creates it first, so the list does not follow the order
  // of creation.
  EXPECT_EQ(found[2], ground->GetComponent<MeshCollider>());
  found.clear();
  EXPECT_EQ(physics->OverlapSphere({0, 5, 0}, 1, found), 0);
  // The sphere's lowest point is y 0.5, clear of the ground, which leaves the wall as the only
  // candidate.
  EXPECT_EQ(physics->OverlapSphere({0, 1.5f, 10}, 1, found, ~(1u << 5)), 0);
  EXPECT_EQ(physics->OverlapSphere({0, 1.5f, 10}, 1, found), 1);
}

TEST_F(QueryTest, QueriesSeeTransformEditsAfterSyncOrTheNextStep) {
  wall->transform().SetPosition({0, 1, 30});
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);  // not pushed yet
  physics->SyncTransforms();
  ASSERT_TRUE(physics->Raycast({0, 1, 0}, {0, 0, 1}, hit));
  // The near face has moved to 30 - 0.5.
  EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

TEST_F(QueryTest, CollidersOfEveryKindAndScale) {
  GameObject* pill = engine->activeScene()->CreateObject("Pill");
  pill->transform().SetPosition({-20, 0, 0});
  pill->transform().SetLocalScale({2, 2, 2});
  auto* capsule = pill->AddComponent<CapsuleCollider>();
  capsule->radius = 0.5f;
  capsule->height = 3;
  capsule->direction = 0;  // along x: 6 m end to end once scaled
  GameObject* ball = engine->activeScene()->CreateObject("Ball");
  ball->transform().SetPosition({-40, 0, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->radius = 1;
  sphere->center = {0, 2, 0};
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({-30, 0, 0}, {1, 0, 0}, hit));
  // No step was taken since the capsule was added, yet its scaled size already counts: -20 - 6 / 2
  // = -23.
  EXPECT_NEAR(hit.point.x, -23.0f, 1e-3f);
  ASSERT_TRUE(physics->Raycast({-40, 10, 0}, {0, -1, 0}, hit));
  // The centre offset of 2 plus the radius of 1; with radius 2 below, the top rises to 4.
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
  EXPECT_EQ(hit.collider, sphere);
  // Editing the shape reshapes the collider at the next step.
  sphere->radius = 2;
  Steps(1);
  ASSERT_TRUE(physics->Raycast({-40, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 4.0f, 1e-3f);
}

TEST_F(QueryTest, BadMeshesCollideWithNothing) {
  // Index 7 points past the two vertices, which makes the mesh invalid.
  auto broken = std::make_shared<CollisionMesh>("broken", std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}},
                                                std::vector<uint32_t>{0, 1, 7});
  EXPECT_FALSE(broken->IsValid());
  GameObject* o = engine->activeScene()->CreateObject("Broken");
  o->transform().SetPosition({0, 50, 0});
  o->AddComponent<MeshCollider>()->mesh = broken;
  o->AddComponent<MeshCollider>();  // no mesh at all
  Steps(1);
  RaycastHit hit;
  // The ray passes x 0.5 at y 50, between the broken mesh's two vertices, and must go on to the
  // ground.
  ASSERT_TRUE(physics->Raycast({0.5f, 60, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), ground);
}

}  // namespace
}  // namespace cw
