// The system across scenes and templates, debug lines, and the joint data component.
#include <vector>

#include "physics_fixture.h"
#include "platform/physics/configurable_joint.h"

namespace cw {
namespace {

class PhysicsSystemTest : public testing::PhysicsFixture {};

TEST_F(PhysicsSystemTest, EachSceneGetsAFreshWorldAndSurvivorsMoveToTheirs) {
  GameObject* keeper = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    Box(s, "Box", {0, 0.5f, 0}, {1, 1, 1}, 1);
    keeper = Box(s, "Keeper", {10, 50, 0}, {1, 1, 1}, 1);
  });
  Steps(5);
  // The ground counts as a body too, although it has a collider and no Rigidbody.
  EXPECT_EQ(physics->BodyCount(), 3);
  // This has to come before the next LoadScene, or the keeper would go with the first scene as the
  // box does.
  engine->DontDestroyOnLoad(*keeper);
  LoadScene([](Scene& s) { Ground(s, 50, 2); }, "Other");
  Steps(5);
  EXPECT_EQ(physics->BodyCount(), 2);  // the new ground and the keeper
  float y = keeper->transform().position().y;
  Steps(10);
  EXPECT_LT(keeper->transform().position().y, y);  // still falling, in its own world
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({10, 100, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), keeper);  // queries see every world
}

TEST_F(PhysicsSystemTest, ASystemAddedAfterTheSceneFindsItsBodies) {
  engine.reset();
  // Called on the base by name: the physics fixture's own SetUp would add a PhysicsSystem straight
  // away, and here the scene must exist first. Until one is added below, the physics pointer still
  // refers to the destroyed engine's system and must not be used.
  EngineFixture::SetUp();
  GameObject* box = nullptr;
  LoadScene([&](Scene& s) {
    Ground(s);
    box = Box(s, "Box", {0, 3, 0}, {1, 1, 1}, 1);
  });
  physics = engine->AddSystem(std::make_unique<PhysicsSystem>());
  Steps(100);
  // A one metre box at rest on ground at height 0 has its centre at 0.5.
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsSystemTest, InstantiatedCopiesSimulateOnTheirOwn) {
  engine->resources().RegisterTemplate("Crate", [] {
    auto crate = std::make_unique<GameObject>("Crate");
    crate->AddComponent<Rigidbody>()->mass = 20;
    crate->AddComponent<BoxCollider>();
    return crate;
  });
  LoadScene([](Scene& s) { Ground(s); });
  GameObject* a = engine->Instantiate(*engine->resources().Load("Crate"), {0, 0.5f, 0}, Quat::Identity());
  GameObject* b = engine->Instantiate(*engine->resources().Load("Crate"), {5, 5, 0}, Quat::Identity());
  a->GetComponent<Rigidbody>()->SetVelocity({0, 0, 2});  // before it has joined: kept
  Steps(100);
  // With g at 9.81 that is 4 / 11.8, about 0.34 m, so 0.25 leaves some margin while still failing
  // if the early velocity is lost.
  EXPECT_GT(a->transform().position().z, 0.25f);  // slid 2²/(2 × 0.6 g) m
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsSystemTest, DebugLinesOutlineCollidersAndWheels) {
  Car car;
  LoadScene([&](Scene& s) {
    Ground(s, 200, 20);
    car = MakeCar(s, {0, 0.7f, 0});
  });
  Steps(5);
  std::vector<DebugLine> lines;
  DebugDrawOptions near;
  near.focus = {0, 0, 0};
  near.focusRadius = 5;
  physics->DebugDraw(lines, near);
  size_t focused = lines.size();
  EXPECT_GT(focused, 12u + 4u);  // the chassis box and four wheel rays at least
  lines.clear();
  physics->DebugDraw(lines);
  // The ground's 20 × 20 cells make 800 triangles, or 2400 lines at three each. Drawing each
  // shared edge once would give only 1240 and miss this bound.
  EXPECT_GT(lines.size(), focused + 2000);  // every ground triangle
}

TEST_F(PhysicsSystemTest, JointSettingsSurviveCloningWithTheirBody) {
  auto mount = std::make_unique<GameObject>("Car");
  auto* body = mount->AddComponent<Rigidbody>();
  GameObject* cam = mount->CreateChild("HoodMount");
  auto* joint = cam->AddComponent<ConfigurableJoint>();
  joint->connectedBody = body;
  joint->autoConfigureConnectedAnchor = false;
  joint->anchor = {0, 1, 2};
  // The joint refers to a body elsewhere in the same tree, so cloning has to redirect that
  // reference to the copy's own body; a plain member copy would leave it on the original. The tree
  // is cloned without being in a scene.
  auto copy = mount->CloneTree();
  auto* copied = copy->transform().Find("HoodMount")->gameObject().GetComponent<ConfigurableJoint>();
  EXPECT_EQ(copied->connectedBody.Get(), copy->GetComponent<Rigidbody>());
  EXPECT_FALSE(copied->autoConfigureConnectedAnchor);
  EXPECT_EQ(copied->anchor, (Vec3{0, 1, 2}));
}

}  // namespace
}  // namespace cw
