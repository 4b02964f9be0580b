// The drivetrain's pieces on their own: torque curve, gearing, gearbox, automatic shifting.
#include <gtest/gtest.h>

#include "platform/vehicle/engine_model.h"
#include "platform/vehicle/gearbox.h"

namespace cw {
namespace {

TEST(TorqueCurve, InterpolatesBetweenPointsAndIsFlatBeyondTheEnds) {
  std::vector<TorquePoint> curve = {{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.75f}};
  EXPECT_FLOAT_EQ(TorqueShareAt(curve, -1.0f), 0.5f);
  EXPECT_FLOAT_EQ(TorqueShareAt(curve, 0.25f), 0.75f);
  EXPECT_FLOAT_EQ(TorqueShareAt(curve, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(TorqueShareAt(curve, 0.75f), 0.875f);
  EXPECT_FLOAT_EQ(TorqueShareAt(curve, 2.0f), 0.75f);
  EXPECT_FLOAT_EQ(TorqueShareAt({}, 0.3f), 1.0f);
}

TEST(TorqueCurve, DefaultPeaksInTheMidRange) {
  auto curve = DefaultTorqueCurve();
  float peak = TorqueShareAt(curve, 0.6f);
  EXPECT_FLOAT_EQ(peak, 1.0f);
  EXPECT_LT(TorqueShareAt(curve, 0.0f), peak);
  EXPECT_LT(TorqueShareAt(curve, 1.0f), peak);
}

TEST(EngineRpm, ClutchHoldsLaunchRevsThenFollowsTheWheels) {
  // Standing start at full gas: the slipping clutch holds the engine above idle.
  float launch = TargetEngineRpm(0, 1, true, 1000, 7000);
  EXPECT_GT(launch, 2500);
  EXPECT_LT(launch, 4000);
  // Rolling in gear the wheels set the revs.
  EXPECT_FLOAT_EQ(TargetEngineRpm(5000, 1, true, 1000, 7000), 5000);
  // Clutch open: free revving with the pedal, never past the redline.
  EXPECT_FLOAT_EQ(TargetEngineRpm(2000, 1, false, 1000, 7000), 7000);
  EXPECT_FLOAT_EQ(TargetEngineRpm(2000, 0, false, 1000, 7000), 1000);
  EXPECT_FLOAT_EQ(TargetEngineRpm(9000, 1, true, 1000, 7000), 7000);
}

TEST(Gearing, TopGearRedlineSitsJustAboveTheTopSpeed) {
  for (float top : {150.0f, 220.0f, 275.0f, 375.0f}) {
    float fd = FinalDriveFor(top, 0.8f, 0.34f, 7000, 1.1f);
    float wheelRpm = 7000 / (0.8f * fd);
    float speedKmh = wheelRpm * 2 * 3.14159265f / 60 * 0.34f * 3.6f;
    EXPECT_NEAR(speedKmh, top * 1.1f, 0.01f * top) << top;
  }
}

TEST(Gearbox, ShiftTakesTheDelayAndReportsTheOldGearUntilThen) {
  Gearbox box;
  box.ShiftTo(1, 6, 0.3f);
  EXPECT_TRUE(box.shifting());
  EXPECT_EQ(box.gear(), 0);
  EXPECT_EQ(box.targetGear(), 1);
  for (int i = 0; i < 14; ++i) box.Advance(0.02f);
  EXPECT_TRUE(box.shifting());
  box.Advance(0.02f);
  EXPECT_FALSE(box.shifting());
  EXPECT_EQ(box.gear(), 1);
}

TEST(Gearbox, ZeroOrNegativeDelayShiftsAtOnce) {
  for (float delay : {0.0f, -0.4f}) {
    Gearbox box;
    box.ShiftTo(3, 6, delay);
    EXPECT_FALSE(box.shifting());
    EXPECT_EQ(box.gear(), 3);
  }
}

TEST(Gearbox, ClampsToReverseAndTopAndReportsDirection) {
  Gearbox box;
  box.ShiftTo(9, 6, 0);
  EXPECT_EQ(box.gear(), 5);
  box.ShiftTo(-5, 6, 0);
  EXPECT_EQ(box.gear(), -1);
  EXPECT_EQ(box.direction(), -1);
  box.ShiftTo(0, 6, 0);
  EXPECT_EQ(box.direction(), 1);
}

AutoShiftInputs Cruise(int gear, float speedKmh, const std::vector<float>& ratios) {
  AutoShiftInputs in;
  in.gear = gear;
  in.ratios = &ratios;
  in.finalDrive = FinalDriveFor(220, ratios.back(), 0.34f, 7000, 1.1f);
  in.forwardSpeed = speedKmh / 3.6f;
  in.wheelRpm = WheelRpmAt(in.forwardSpeed, 0.34f);
  in.gas = 1;
  in.idleRpm = 900;
  in.redlineRpm = 7000;
  return in;
}

TEST(AutomaticGearbox, UpshiftsNearRedlineAndDownshiftsWhenLugging) {
  std::vector<float> ratios = {3.2f, 2.1f, 1.5f, 1.15f, 0.92f, 0.76f};
  // First gear redlines at about 57 km/h with this gearing.
  EXPECT_EQ(ChooseAutomaticGear(Cruise(0, 30, ratios)), 0);
  EXPECT_EQ(ChooseAutomaticGear(Cruise(0, 55, ratios)), 1);
  EXPECT_EQ(ChooseAutomaticGear(Cruise(3, 35, ratios)), 2);
  EXPECT_EQ(ChooseAutomaticGear(Cruise(5, 215, ratios)), 5);
  // Wheelspin revs the engine but first gear holds until the road speed suits second.
  auto spinning = Cruise(0, 10, ratios);
  spinning.wheelRpm *= 5;
  EXPECT_EQ(ChooseAutomaticGear(spinning), 0);
  spinning.forwardSpeed = 35 / 3.6f;
  spinning.wheelRpm = WheelRpmAt(spinning.forwardSpeed, 0.34f) * 1.6f;
  EXPECT_EQ(ChooseAutomaticGear(spinning), 1);
  auto airborne = Cruise(0, 55, ratios);
  airborne.grounded = false;
  EXPECT_EQ(ChooseAutomaticGear(airborne), 0);
}

TEST(AutomaticGearbox, EveryUpshiftLandsAboveTheDownshiftPoint) {
  std::vector<float> ratios = {3.2f, 2.1f, 1.5f, 1.15f, 0.92f, 0.76f};
  // Wherever a gear hands over to the next, the next one never hands straight back.
  for (int g = 0; g + 1 < static_cast<int>(ratios.size()); ++g) {
    for (float v = 5; v < 230; v += 1) {
      auto in = Cruise(g, v, ratios);
      if (ChooseAutomaticGear(in) != g + 1) continue;
      in.gear = g + 1;
      EXPECT_NE(ChooseAutomaticGear(in), g) << "gear " << g << " at " << v;
    }
  }
}

TEST(AutomaticGearbox, PedalsPickReverseAndFirstAtAStandstill) {
  std::vector<float> ratios = {3.2f, 2.1f};
  auto in = Cruise(0, 0, ratios);
  in.gas = 0;
  in.brake = 1;
  EXPECT_EQ(ChooseAutomaticGear(in), -1);
  in.gear = -1;
  EXPECT_EQ(ChooseAutomaticGear(in), -1);
  in.brake = 0;
  in.gas = 1;
  EXPECT_EQ(ChooseAutomaticGear(in), 0);
  // Braking while still rolling forward is braking, not reverse.
  auto rolling = Cruise(0, 20, ratios);
  rolling.gas = 0;
  rolling.brake = 1;
  EXPECT_EQ(ChooseAutomaticGear(rolling), 0);
}

}  // namespace
}  // namespace cw
