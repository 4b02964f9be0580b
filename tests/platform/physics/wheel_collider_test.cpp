// A four-wheeled body with the race cars' suspension and tyre curves: resting, driving, braking,
// sliding, and what the wheels report.
#include <cmath>

#include "physics_fixture.h"

namespace cw {
namespace {

class WheelColliderTest : public testing::PhysicsFixture {
 protected:
  Car car;
  void SetUp() override {
    PhysicsFixture::SetUp();
    LoadScene([&](Scene& s) {
      Ground(s, 2000, 40);
      car = MakeCar(s, {0, 0.7f, 0});
    });
  }
  Vec3 LocalVelocity() const { return car.root->transform().InverseTransformDirection(car.body->velocity()); }
  void Drive(float torque, float brake = 0) {
    for (auto* w : car.wheels) {
      w->motorTorque = torque;
      w->brakeTorque = brake;
    }
  }
  void ReachSpeed(float speed) {
    Drive(800);
    for (int i = 0; i < 1000 && LocalVelocity().z < speed; ++i) Steps(1);
    Drive(0);
  }
};

TEST_F(WheelColliderTest, RestsAtTheSpringTargetWhateverTheSpringRate) {
  // A fender around a front wheel's ray: the wheel must look through its own car.
  GameObject* fender = car.root->CreateChild("Fender");
  fender->transform().SetLocalPosition({-0.8f, -0.4f, 1.3f});
  fender->AddComponent<BoxCollider>()->size = {0.5f, 0.1f, 0.8f};
  Steps(400);
  EXPECT_NEAR(car.root->transform().position().y, RestHeight(), 0.001f);
  EXPECT_LT(car.body->velocity().Length(), 0.01f);
  float weight = 0;
  for (WheelCollider* w : car.wheels) {
    ASSERT_TRUE(w->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_NE(hit.gameObject(), car.root);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(w->sprungMass(), 375.0f, 0.5f);
    weight += hit.force;
    Vec3 centre;
    Quat rot;
    w->GetWorldPose(centre, rot);
    EXPECT_NEAR(centre.y, 0.35f, 0.001f);  // radius above the ground
  }
  EXPECT_NEAR(weight, 1500 * 9.81f, 30.0f);
}

TEST_F(WheelColliderTest, SprungMassesFollowTheCentreOfMass) {
  car.body->centerOfMass = {0, 0, 0.65f};  // a quarter of the wheelbase forward
  Steps(300);
  EXPECT_NEAR(car.wheels[0]->sprungMass() + car.wheels[1]->sprungMass(), 1125.0f, 1.0f);
  EXPECT_NEAR(car.wheels[2]->sprungMass() + car.wheels[3]->sprungMass(), 375.0f, 1.0f);
  EXPECT_NEAR(car.root->transform().position().y, RestHeight(), 0.002f);
  EXPECT_LT(Angle(car.root->transform().rotation(), Quat::Identity()), 0.2f);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesForwardWithWheelspinAtLaunch) {
  Steps(100);
  Drive(800);
  Steps(5);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
  EXPECT_LT(hit.forwardSlip, -0.3f);  // spinning up faster than the car moves: negative
  Steps(145);
  float v = LocalVelocity().z;
  EXPECT_GT(v, 8.0f);
  EXPECT_LT(std::fabs(car.root->transform().position().x), 0.05f);
  // The tread runs a little faster than the road while pulling.
  float tread = car.wheels[3]->rpm() * 2 * kPi / 60 * 0.35f;
  EXPECT_GT(tread, v);
  EXPECT_LT(tread, v * 1.25f);
  ASSERT_TRUE(car.wheels[3]->GetGroundHit(hit));
  EXPECT_LT(hit.forwardSlip, 0.0f);
  EXPECT_GT(hit.forwardSlip, -0.3f);
}

TEST_F(WheelColliderTest, PositiveSteerTurnsRight) {
  Steps(50);
  ReachSpeed(10);
  Drive(150);
  car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 8;
  Steps(100);
  float yaw = car.root->transform().eulerAngles().y;
  EXPECT_GT(yaw, 20.0f);
  EXPECT_LT(yaw, 180.0f);
  EXPECT_GT(car.root->transform().position().x, 1.0f);
}

TEST_F(WheelColliderTest, BrakeTorqueLocksTheWheelsAndStopsTheCar) {
  Steps(50);
  ReachSpeed(15);
  Drive(0, 3000);
  Steps(30);  // heavy wheels take a moment to stop spinning
  WheelHit hit;
  ASSERT_TRUE(car.wheels[0]->GetGroundHit(hit));
  EXPECT_NEAR(car.wheels[0]->rpm(), 0.0f, 1e-3f);
  EXPECT_NEAR(hit.forwardSlip, 1.0f, 1e-3f);  // locked: braking slip is positive, 1 at most
  float startZ = car.root->transform().position().z;
  Steps(250);
  EXPECT_LT(car.body->velocity().Length(), 0.05f);
  float stopped = car.root->transform().position().z;
  // Locked tyres slide on the curve's asymptote (0.55 g): about 20 m from 15 m/s.
  EXPECT_GT(stopped - startZ, 12.0f);
  EXPECT_LT(stopped - startZ, 25.0f);
  Steps(100);
  EXPECT_NEAR(car.root->transform().position().z, stopped, 0.01f);  // and stays put
}

TEST_F(WheelColliderTest, SlidesSidewaysOnceTheStiffnessDropsToHalf) {
  Steps(300);
  // A side push of 0.6 g at the height of the road, so the body does not roll onto two wheels:
  // under the 0.75 grip of the curve, over 0.5.
  auto push = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      car.body->AddForceAtPosition({0.6f * 1500 * 9.81f, 0, 0},
                                   car.body->worldCenterOfMass() - Vec3{0, RestHeight(), 0});
      Steps(1);
    }
  };
  push(100);
  EXPECT_LT(std::fabs(car.body->velocity().x), 0.2f);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
  EXPECT_GT(hit.sidewaysSlip, 0.0f);  // pushed to the right
  EXPECT_LT(hit.sidewaysSlip, 0.15f);
  for (WheelCollider* w : car.wheels) w->sidewaysFriction.stiffness = 0.5f;
  push(100);
  EXPECT_GT(car.body->velocity().x, 3.0f);
  ASSERT_TRUE(car.wheels[2]->GetGroundHit(hit));
  EXPECT_GT(hit.sidewaysSlip, 0.15f);
}

TEST_F(WheelColliderTest, PoseFollowsSteerCamberSpinAndLocalPosition) {
  Steps(100);
  WheelCollider* fl = car.wheels[0];
  fl->steerAngle = 20;
  fl->camber = -3;
  Vec3 centre;
  Quat rot;
  fl->GetWorldPose(centre, rot);
  Vec3 axle = rot * Vec3::Right();
  EXPECT_NEAR(std::atan2(-axle.z, axle.x) * kRad2Deg, 20.0f, 0.2f);
  EXPECT_NEAR(std::asin(axle.y) * kRad2Deg, -3.0f, 0.2f);  // negative camber tilts the top towards +x
  fl->transform().SetLocalPosition({-0.9f, -0.3f, 1.3f});
  fl->GetWorldPose(centre, rot);
  EXPECT_NEAR(centre.x, -0.9f, 0.01f);
  // Rolling forward turns the wheel's front downwards.
  fl->steerAngle = 0;
  fl->camber = 0;
  Drive(300);
  Steps(30);
  fl->GetWorldPose(centre, rot);
  EXPECT_GT(fl->rpm(), 10.0f);
  EXPECT_NE(rot * Vec3::Forward(), car.root->transform().forward());
}

TEST_F(WheelColliderTest, AirborneWheelsReportNoGround) {
  car.root->transform().SetPosition({0, 5, 0});
  Steps(1);
  WheelHit hit;
  hit.force = 123;
  for (WheelCollider* w : car.wheels) {
    EXPECT_FALSE(w->isGrounded());
    EXPECT_FALSE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.force, 0.0f);
    EXPECT_EQ(hit.forwardSlip, 0.0f);
  }
  Vec3 centre;
  Quat rot;
  car.wheels[0]->GetWorldPose(centre, rot);
  EXPECT_NEAR(centre.y, car.wheels[0]->transform().position().y - 0.025f, 1e-4f);  // hangs at full travel
}

TEST(WheelFrictionCurveTest, RisesToTheExtremumThenFallsToTheAsymptote) {
  WheelFrictionCurve sideways{0.11f, 1, 2.5f, 0.55f, 0.75f};
  struct Case {
    float slip, grip;
  };
  const Case cases[] = {{0, 0},          {0.055f, 0.375f}, {-0.11f, 0.75f}, {0.11f, 0.75f}, {1.305f, 0.58125f},
                        {2.5f, 0.4125f}, {10, 0.4125f}};
  for (const Case& c : cases) EXPECT_NEAR(sideways.Evaluate(c.slip), c.grip, 1e-5f) << c.slip;
  EXPECT_NEAR(sideways.Peak(), 0.75f, 1e-6f);
  WheelFrictionCurve braking{1.1f, 1.5f, 2, 0.65f, 1};
  EXPECT_NEAR(braking.Evaluate(1), 1.5f / 1.1f, 1e-5f);
}

}  // namespace
}  // namespace cw
