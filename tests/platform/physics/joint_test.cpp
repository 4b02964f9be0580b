// Joints: a simulated joint holds two bodies together within its limits; an authored one (as on
// the cars' camera mounts) moves nothing.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/configurable_joint.h"

namespace cw {
namespace {

class JointTest : public testing::PhysicsFixture {
 protected:
  // A heavy box hanging from a kinematic anchor by a joint at the anchor's bottom face.
  ConfigurableJoint* Hang(Scene& s, bool simulate, GameObject*& bob) {
    GameObject* top = Box(s, "Top", {0, 5, 0}, {0.2f, 0.2f, 0.2f}, 1);
    top->GetComponent<Rigidbody>()->isKinematic = true;
    bob = Box(s, "Bob", {0, 4, 0}, {0.2f, 1.6f, 0.2f}, 5);
    auto* joint = bob->AddComponent<ConfigurableJoint>();
    joint->connectedBody = top->GetComponent<Rigidbody>();
    joint->anchor = {0, 0.9f, 0};  // just below the anchor box
    joint->axis = {0, 1, 0};
    joint->secondaryAxis = {1, 0, 0};
    joint->swingLimit = 40;
    joint->simulate = simulate;
    return joint;
  }
};

TEST_F(JointTest, ASimulatedJointHoldsTheBodyUpAndKeepsItsSwingWithinTheCone) {
  Scene& s = LoadScene();
  GameObject* bob = nullptr;
  ConfigurableJoint* joint = Hang(s, true, bob);
  // A sideways kick: the joint keeps the pivot and stops the swing near 40 degrees.
  Frames(2);
  EXPECT_TRUE(joint->simulating());
  bob->GetComponent<Rigidbody>()->SetVelocity({4, 0, 0});
  float widest = 0;
  for (int i = 0; i < 180; ++i) {
    Frames(1);
    const Vec3 down = bob->transform().rotation() * Vec3{0, -1, 0};
    widest = std::max(widest, Angle(down, Vec3{0, -1, 0}));
    const Vec3 pivot = bob->transform().TransformPoint({0, 0.9f, 0});
    ASSERT_LT(Distance(pivot, {0, 4.9f, 0}), 0.15f) << "frame " << i;
  }
  EXPECT_GT(widest, 25.0f);
  EXPECT_LT(widest, 52.0f);
}

TEST_F(JointTest, AnAuthoredJointDoesNotSimulateSoTheBodyFalls) {
  Scene& s = LoadScene();
  GameObject* bob = nullptr;
  ConfigurableJoint* joint = Hang(s, false, bob);
  Seconds(1);
  EXPECT_FALSE(joint->simulating());
  EXPECT_LT(bob->transform().position().y, 0);
}

TEST_F(JointTest, WhenTheConnectedBodyGoesTheJointHoldsToTheWorldWhereItIs) {
  Scene& s = LoadScene();
  GameObject* bob = nullptr;
  ConfigurableJoint* joint = Hang(s, true, bob);
  Frames(3);
  ASSERT_TRUE(joint->simulating());
  engine->Destroy(s.Find("Top"));
  Seconds(1);
  EXPECT_TRUE(joint->simulating());
  EXPECT_GT(bob->transform().position().y, 3.5f);
  // Off and on again it joins anew.
  joint->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(joint->simulating());
  joint->SetEnabled(true);
  Frames(2);
  EXPECT_TRUE(joint->simulating());
}

}  // namespace
}  // namespace cw
