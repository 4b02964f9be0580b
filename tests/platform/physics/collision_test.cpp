// Contacts between solid bodies: enter/stay/exit with contact points, and the layer matrix.
#include <string>
#include <vector>

#include "event_log.h"
#include "physics_fixture.h"

namespace cw {
namespace {

using testing::EventLog;
using Lines = std::vector<std::string>;

class CollisionTest : public testing::PhysicsFixture {
 protected:
  Lines log;
  GameObject* ground = nullptr;
  GameObject* box = nullptr;
  void Build(int boxLayer = 0, int groundLayer = 0) {
    LoadScene([&](Scene& s) {
      ground = Ground(s);
      ground->SetLayer(groundLayer);
      ground->AddComponent<EventLog>()->lines = &log;
      box = Box(s, "Box", {0, 3, 0}, {1, 1, 1}, 2);
      box->SetLayer(boxLayer);
      box->AddComponent<EventLog>()->lines = &log;
    });
  }
};

TEST_F(CollisionTest, LandingEntersOnceWithPointsNormalsAndImpactVelocity) {
  Build();
  Steps(100);
  ASSERT_EQ(log, (Lines{"Box.CollisionEnter(Ground)", "Ground.CollisionEnter(Box)"}));
  const Collision& seenByBox = box->GetComponent<EventLog>()->lastCollision;
  EXPECT_EQ(seenByBox.other, ground);
  ASSERT_FALSE(seenByBox.contacts.empty());
  for (const ContactPoint& cp : seenByBox.contacts) {
    EXPECT_NEAR(cp.normal.y, 1.0f, 1e-3f);  // from the ground towards the box
    EXPECT_NEAR(cp.point.y, 0.0f, 0.02f);
  }
  const Collision& seenByGround = ground->GetComponent<EventLog>()->lastCollision;
  EXPECT_NEAR(seenByGround.contacts.front().normal.y, -1.0f, 1e-3f);

  // The enter carries the speed it hit with: about sqrt(2 g 2.5) downwards for the box.
  log.clear();
  Vec3 impact;
  box->GetComponent<EventLog>()->onEvent = [&](const std::string& kind, GameObject&) {
    if (kind == "CollisionEnter") impact = box->GetComponent<EventLog>()->lastCollision.relativeVelocity;
  };
  box->transform().SetPosition({0, 3, 0});  // lift it: it leaves, falls and lands again
  Steps(100);
  EXPECT_EQ(log, (Lines{"Box.CollisionExit(Ground)", "Ground.CollisionExit(Box)", "Box.CollisionEnter(Ground)",
                        "Ground.CollisionEnter(Box)"}));
  EXPECT_NEAR(impact.y, -7.0f, 0.3f);
}

TEST_F(CollisionTest, LayersThatDoNotCollidePassThroughSilently) {
  physics->SetLayerCollision(8, 9, false);
  EXPECT_FALSE(physics->GetLayerCollision(9, 8));
  EXPECT_TRUE(physics->GetLayerCollision(8, 8));
  Build(8, 9);
  Steps(60);
  EXPECT_TRUE(log.empty());
  EXPECT_LT(box->transform().position().y, -1.0f);
  RaycastHit hit;
  EXPECT_TRUE(physics->Raycast({5, 5, 5}, {0, -1, 0}, hit));  // queries use masks, not the matrix
}

TEST_F(CollisionTest, ChangingLayersAppliesAtOnce) {
  physics->SetLayerCollision(8, 9, false);
  Build(0, 9);
  Steps(100);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
  box->SetLayer(8);
  Steps(30);
  EXPECT_LT(box->transform().position().y, 0.0f);
  EXPECT_EQ(log.back(), "Ground.CollisionExit(Box)");
}

TEST_F(CollisionTest, StaticColliderMovedByItsTransformStillHoldsBodies) {
  GameObject* lift = nullptr;
  LoadScene([&](Scene& s) {
    lift = Box(s, "Lift", {0, 0, 0}, {4, 0.5f, 4}, 0);
    box = Box(s, "Box", {0, 0.76f, 0}, {1, 1, 1}, 1);
  });
  Steps(50);
  float rest = box->transform().position().y;
  // Each move is a jump (no velocity), so what stands on it is pushed out rather than carried.
  for (int i = 0; i < 50; ++i) {
    lift->transform().Translate({0, 0.02f, 0});
    Steps(1);
  }
  Steps(25);
  EXPECT_NEAR(box->transform().position().y, rest + 1.0f, 0.02f);
}

}  // namespace
}  // namespace cw
