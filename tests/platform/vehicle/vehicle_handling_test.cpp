// Drift detection, assists and the tyre settings the game switches.
#include "vehicle_world.h"

namespace cw {
namespace {

class VehicleHandling : public testing::VehicleWorld {};

TEST_F(VehicleHandling, HandbrakeTurnAtSixtyDriftsAndStraighteningEndsIt) {
  BuildWorld();
  // GasUntil returns a negative time when the speed is not reached, and the rest of the test would
  // mean nothing then.
  ASSERT_GT(GasUntil(60), 0);
  vc->RefreshWheelBehaviour(true);  // the handbrake button turns drift mode on
  vc->gasInput = 0.3f;
  vc->steerInput = 1;
  vc->handbrakeInput = 1;
  bool drifted = false;
  // Allows 60 steps, 1.2 s, for the slide to start and stops at the first drifting step, because
  // the drift may end again later.
  for (int i = 0; i < 60 && !drifted; ++i) {
    Steps(1);
    drifted = vc->IsDrifting();
  }
  EXPECT_TRUE(drifted);

  vc->handbrakeInput = 0;
  vc->steerInput = 0;
  vc->gasInput = 0.5f;
  vc->RefreshWheelBehaviour(false);
  Drive(3);
  EXPECT_FALSE(vc->IsDrifting());
}

TEST_F(VehicleHandling, BriskCornerAtFortyIsNoDrift) {
  BuildWorld();
  ASSERT_GT(GasUntil(40), 0);
  vc->steerInput = 0.6f;
  for (int i = 0; i < 200; ++i) {
    // Switching the gas on and off around 40 km/h keeps the corner at a steady speed.
    vc->gasInput = ForwardKmh() < 40 ? 0.6f : 0.0f;
    Steps(1);
    ASSERT_FALSE(vc->IsDrifting()) << "at step " << i;
  }
  // Guards against a hollow pass: a car that had slowed to a crawl would not drift either.
  EXPECT_GT(vc->Speed(), 30);
}

TEST_F(VehicleHandling, WheelBehaviourRefreshPutsDriftCurvesOnTheRearWheels) {
  BuildWorld();
  vc->RefreshWheelBehaviour(true);
  EXPECT_TRUE(vc->DriftMode());
  // Wheels 2 and 3 are the rear pair. Only they take the drift curve; the front wheel checked next
  // keeps its grip curve.
  EXPECT_FLOAT_EQ(vc->wheels[2].collider->sidewaysFriction.extremumValue, vc->driftFriction.sideways.extremumValue);
  EXPECT_FLOAT_EQ(vc->wheels[0].collider->sidewaysFriction.extremumValue, vc->gripFriction.sideways.extremumValue);
  vc->RefreshWheelBehaviour(false);
  EXPECT_FLOAT_EQ(vc->wheels[2].collider->sidewaysFriction.extremumValue, vc->gripFriction.sideways.extremumValue);
}

TEST_F(VehicleHandling, BurnedTyreStiffnessSurvivesEveryRefresh) {
  BuildWorld();
  for (int i : {2, 3}) vc->wheels[i].forwardStiffness = vc->wheels[i].sidewaysStiffness = 0.5f;
  vc->RefreshWheelBehaviour(true);
  vc->RefreshWheelBehaviour(false);
  Steps(2);
  // The wheel's factor applies to the configured curve, not to the collider's current value.
  // Otherwise repeated refreshes would compound it, 0.5 becoming 0.25.
  EXPECT_FLOAT_EQ(vc->wheels[3].collider->forwardFriction.stiffness, 0.5f * vc->gripFriction.forward.stiffness);
  EXPECT_FLOAT_EQ(vc->wheels[3].collider->sidewaysFriction.stiffness, 0.5f * vc->gripFriction.sideways.stiffness);
}

TEST_F(VehicleHandling, TractionControlTamesWheelspinOnLowGrip) {
  float spin[2];
  for (bool tcs : {false, true}) {
    BuildWorld([&](VehicleController& c) {
      c.useTCS = tcs;
      c.maxEngineTorque = 500;
      // Strong torque on weak tyres makes the wheels spin, which gives traction control something
      // to reduce.
      for (VehicleWheel& w : c.wheels) w.forwardStiffness = 0.3f;
    });
    vc->gasInput = 1;
    float worst = 0;
    for (int i = 0; i < 50; ++i) {
      Steps(1);
      WheelHit hit;
      // A wheel off the ground reports no hit and is skipped. The absolute value makes slip of
      // either sign count.
      if (vc->wheels[0].collider->GetGroundHit(hit)) worst = std::max(worst, std::fabs(hit.forwardSlip));
    }
    spin[tcs] = worst;
  }
  EXPECT_LT(spin[1], spin[0]);
}

TEST_F(VehicleHandling, DownforcePressesTheCarIntoTheGroundWithSpeed) {
  float load[2];
  for (bool down : {false, true}) {
    BuildWorld([&](VehicleController& c) { c.applyDownforce = down; });
    // Both runs are measured at the same speed, so the difference in summed wheel load comes from
    // downforce and not from a faster car.
    GasUntil(150);
    float sum = 0;
    for (auto& w : vc->wheels) {
      WheelHit hit;
      if (w.collider->GetGroundHit(hit)) sum += hit.force;
    }
    load[down] = sum;
  }
  EXPECT_GT(load[1], load[0] * 1.1f);
}

}  // namespace
}  // namespace cw
