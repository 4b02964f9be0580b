// Static batching leaves the physics of what it merged alone: the ground's triangle mesh, a
// wall's box and a trigger volume under the merged root still do what they did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/static_batcher.h"

namespace cw {
namespace {

// Builds a small town of ground, wall and gate, merges their render meshes, then drops balls on
// them to see whether the colliders still work. Build must come first, because it loads the scene
// the balls are dropped into and does the merge. Where each ball comes to rest shows which
// colliders are solid, and the names this recorder collects show which triggers fired.
class Entered : public Behaviour<Entered> {
 public:
  static constexpr std::string_view kTypeName = "Entered";
  std::vector<std::string> triggers;
  void OnTriggerEnter(GameObject& other) override { triggers.push_back(other.name()); }
};

// The pointers and the merge result are null or empty until Build fills them. The scene owns the
// objects, so the pointers hold only while that scene is loaded.
class StaticBatchPhysicsTest : public testing::EngineFixture {
 protected:
  GameObject* wall = nullptr;
  GameObject* gate = nullptr;
  StaticBatchResult merged;

  void SetUp() override {
    EngineFixture::SetUp();
    engine->AddSystem(std::make_unique<PhysicsSystem>());
  }
  void Build() {
    LoadScene([&](Scene& s) {
      auto paint = std::make_shared<Material>("Paint");
      GameObject* town = s.CreateObject("Town");  // all in one 100 m tile
      // Each piece hangs under Town and wears the same material, so one merge of Town can take in
      // all three renderers.
      auto piece = [&](const char* name, std::shared_ptr<Mesh> mesh, Vec3 at) {
        GameObject* o = s.CreateObject(name, &town->transform());
        o->transform().SetPosition(at);
        o->AddComponent<MeshFilter>(mesh);
        o->AddComponent<MeshRenderer>()->SetMaterial(paint);
        return o;
      };
      auto plane = BuildPlane({40, 40}, 4, 4);
      // The collider gets a CollisionMesh of its own, built from the plane's vertices and indices,
      // instead of leaning on the MeshFilter's mesh that the merge works on.
      piece("Ground", plane, {20, 0, 20})->AddComponent<MeshCollider>()->mesh =
          std::make_shared<CollisionMesh>("Ground", plane->vertices(), plane->indices());
      wall = piece("Wall", BuildBox({2, 2, 2}), {25, 1, 20});
      wall->AddComponent<BoxCollider>()->size = {2, 2, 2};
      gate = piece("Gate", BuildBox({2, 2, 2}), {15, 1, 20});
      auto* volume = gate->AddComponent<BoxCollider>();
      volume->size = {2, 2, 2};
      volume->isTrigger = true;
      // Merging comes last, when the colliders are already in place, since the test is about what
      // happens to them.
      merged = MergeStaticMeshes(*town, 100);
    });
  }
  // The ball is created outside Town and after the merge, so it stays a separate moving body.
  GameObject* Drop(const char* name, Vec3 at) {
    GameObject* o = engine->activeScene()->CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<SphereCollider>()->radius = 0.25f;
    o->AddComponent<Rigidbody>();
    o->AddComponent<Entered>();
    return o;
  }
};

TEST_F(StaticBatchPhysicsTest, MergedGroundWallAndTriggerStillCollideAndReport) {
  Build();
  // Stops here if nothing was merged, as the physics checks below would then pass without proving
  // anything.
  ASSERT_EQ(merged.renderersMerged, 3);
  Frames(1);
  EXPECT_EQ(wall->GetComponent<MeshRenderer>(), nullptr);
  ASSERT_NE(wall->GetComponent<BoxCollider>(), nullptr);

  GameObject* onWall = Drop("OnWall", {25, 4, 20});
  GameObject* throughGate = Drop("ThroughGate", {15, 4, 20});
  GameObject* onGround = Drop("OnGround", {20, 3, 28});
  // The longest fall, from 4 m to 0.25 m, takes about 0.9 s under normal gravity; the rest is time
  // to settle.
  Seconds(3, 0.02f);
  // The wall's centre at 1 plus half its height of 2 puts its top at 2, and the ball's radius of
  // 0.25 makes 2.25. A gate turned solid would hold its ball at that same height.
  EXPECT_NEAR(onWall->transform().position().y, 2.25f, 0.05f);       // on the wall's box
  EXPECT_NEAR(throughGate->transform().position().y, 0.25f, 0.05f);  // through the trigger, on the mesh
  EXPECT_NEAR(onGround->transform().position().y, 0.25f, 0.05f);
  // Comparing the whole list also catches a second report of the same entry.
  EXPECT_EQ(throughGate->GetComponent<Entered>()->triggers, std::vector<std::string>{"Gate"});
  EXPECT_TRUE(onWall->GetComponent<Entered>()->triggers.empty());
}

}  // namespace
}  // namespace cw
