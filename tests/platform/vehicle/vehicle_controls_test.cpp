// How the game drives the controller: gears, inputs it owns, control, engine and enable.
#include "vehicle_world.h"

namespace cw {
namespace {

// BuildWorld applies the test's settings before the first frame and then runs 50 steps of 0.02 s,
// so each test's inputs act on a car that has had a second to settle.
class VehicleControls : public testing::VehicleWorld {};

TEST_F(VehicleControls, ManualGearboxStaysInGearUntilTold) {
  BuildWorld([](VehicleController& c) { c.automaticGear = false; });
  vc->gasInput = 1;
  Drive(8);
  EXPECT_EQ(vc->CurrentGear(), 0);
  EXPECT_GT(vc->EngineRPM(), 0.9f * vc->maxEngineRPM);  // sitting on the limiter
  float firstGearTop = vc->Speed();
  EXPECT_LT(firstGearTop, 70);

  vc->GearUp();
  EXPECT_TRUE(vc->IsShifting());
  // The old gear stays current while the shift runs; the new one counts only when the delay is
  // over.
  EXPECT_EQ(vc->CurrentGear(), 0);
  // The extra 0.04 s is two physics steps, so rounding to whole steps cannot end the drive before
  // the shift does.
  Drive(vc->gearShiftDelay + 0.04f);
  EXPECT_FALSE(vc->IsShifting());
  EXPECT_EQ(vc->CurrentGear(), 1);
  Drive(5);
  EXPECT_EQ(vc->CurrentGear(), 1);
  EXPECT_GT(vc->Speed(), firstGearTop + 15);
}

TEST_F(VehicleControls, GearButtonsWalkThroughReverseAndStopAtTheEnds) {
  BuildWorld([](VehicleController& c) {
    c.automaticGear = false;
    // With no delay a shift completes inside the call, which lets the assertions below run without
    // stepping the world.
    c.gearShiftDelay = 0;
  });
  vc->GearDown();
  EXPECT_EQ(vc->CurrentGear(), -1);
  EXPECT_EQ(vc->Direction(), -1);
  vc->GearDown();  // nothing below reverse
  EXPECT_EQ(vc->CurrentGear(), -1);
  vc->GearUp();  // reverse goes to first
  EXPECT_EQ(vc->CurrentGear(), 0);
  EXPECT_EQ(vc->Direction(), 1);
  // Starting from gear 0, ten calls run into the upper stop as long as the box has no more than
  // ten forward gears.
  for (int i = 0; i < 10; ++i) vc->GearUp();
  EXPECT_EQ(vc->CurrentGear(), vc->TotalGears() - 1);
  vc->ShiftToGear(2);
  EXPECT_EQ(vc->CurrentGear(), 2);
}

TEST_F(VehicleControls, NoSecondShiftWhileOneRuns) {
  BuildWorld([](VehicleController& c) {
    c.automaticGear = false;
    c.gearShiftDelay = 0.5f;
  });
  vc->GearUp();
  // No step separates the two calls, so the first shift is still pending here. Ending in gear 2
  // would mean that both had counted.
  vc->GearUp();
  Drive(0.6f);
  EXPECT_EQ(vc->CurrentGear(), 1);
}

TEST_F(VehicleControls, AutomaticBoxReversesOnTheBrakeAtAStandstill) {
  BuildWorld();
  vc->brakeInput = 1;
  Drive(3);
  EXPECT_EQ(vc->CurrentGear(), -1);
  EXPECT_EQ(vc->Direction(), -1);
  // Speed() carries no sign, so only the forward velocity can show that the car really rolls
  // backwards.
  EXPECT_LT(ForwardKmh(), -5);
  EXPECT_LE(vc->Speed(), vc->maxReverseSpeed + 1);
  // Gas now brakes, then selects first and drives forward.
  vc->brakeInput = 0;
  vc->gasInput = 1;
  Drive(4);
  EXPECT_EQ(vc->Direction(), 1);
  EXPECT_GT(ForwardKmh(), 10);
}

TEST_F(VehicleControls, AutomaticBoxShiftsUpThroughTheGears) {
  BuildWorld();
  vc->gasInput = 1;
  int highest = 0;
  // 20 s taken one step at a time, so that a brief rev peak or a short-lived gear is not missed.
  // Gears count from 0, so index 4 is fifth gear.
  for (int i = 0; i < 1000; ++i) {
    Steps(1);
    highest = std::max(highest, vc->CurrentGear());
    EXPECT_LE(vc->EngineRPM(), vc->maxEngineRPM + 1);
  }
  EXPECT_GE(highest, 4);
}

TEST_F(VehicleControls, InputsAndSettingsSetBeforeTheFirstFrameSurviveIt) {
  // A showroom car: steering held at −0.5, handbrake on, set between creation and first frame.
  BuildWorld([](VehicleController& c) {
    c.steerInput = -0.5f;
    c.handbrakeInput = 1;
    c.maxSpeed = 123;
    c.wheels[0].camber = 4;
  });
  EXPECT_FLOAT_EQ(vc->steerInput, -0.5f);
  EXPECT_FLOAT_EQ(vc->handbrakeInput, 1);
  EXPECT_FLOAT_EQ(vc->maxSpeed, 123);
  auto* fl = vc->wheels[0].collider.Get();
  // The held input must also reach the wheel: half of full lock, to the negative side.
  EXPECT_NEAR(fl->steerAngle, -0.5f * vc->maxSteerAngle, 0.01f);
  EXPECT_FLOAT_EQ(fl->camber, -4);  // left wheel: top inwards is towards +x
  EXPECT_LT(vc->Speed(), 0.5f);
}

TEST_F(VehicleControls, TakingControlAwayIgnoresThePedalsButKeepsTheHandbrake) {
  BuildWorld([](VehicleController& c) { c.canControl = false; });
  vc->gasInput = 1;
  vc->steerInput = 1;
  vc->boostInput = 2;
  Drive(2);
  EXPECT_LT(vc->Speed(), 1);
  EXPECT_FLOAT_EQ(vc->gasInput, 1);  // the input stays as the caller set it
  // The gas is still at 1 from before, so handing control back is enough to make the car pull
  // away.
  vc->canControl = true;
  Drive(1);
  EXPECT_GT(vc->Speed(), 10);
  vc->canControl = false;
  // Gas stays pressed as well, so the stop proves both halves: the pedal is ignored and the
  // handbrake still works.
  vc->handbrakeInput = 1;
  Drive(3);
  EXPECT_LT(vc->Speed(), 1);
}

TEST_F(VehicleControls, KilledEngineDoesNotDriveUntilStarted) {
  BuildWorld();
  vc->KillEngine();
  vc->gasInput = 1;
  Drive(2);
  EXPECT_FALSE(vc->IsEngineRunning());
  EXPECT_LT(vc->Speed(), 1);
  EXPECT_LT(vc->EngineRPM(), 100);
  EXPECT_FLOAT_EQ(vc->EngineSoundVolume(), 0);
  vc->StartEngine();
  Drive(2);
  EXPECT_GT(vc->Speed(), 20);
  EXPECT_GT(vc->EngineSoundVolume(), 0);
}

TEST_F(VehicleControls, DisabledControllerLetsGoOfTheWheels) {
  BuildWorld();
  vc->gasInput = 1;
  Drive(2);
  vc->SetEnabled(false);
  float v = vc->Speed();
  Drive(2);
  EXPECT_LT(vc->Speed(), v + 0.5f);  // it coasts: nothing drives it any more
  // A torque left on a collider would go on pushing the car, so it must be exactly zero on each
  // wheel.
  for (auto& w : vc->wheels) EXPECT_EQ(w.collider->motorTorque, 0);
  vc->SetEnabled(true);
  Drive(1);
  EXPECT_GT(vc->wheels[0].collider->motorTorque, 0);
}

TEST_F(VehicleControls, SpeedStaysInKmhWhateverTheUnitMultiplier) {
  BuildWorld([](VehicleController& c) { c.speedUnitMultiplier = 0.62f; });
  GasUntil(50);
  Vec3 v = body->velocity();
  // 3.6 turns m/s into km/h. If the multiplier leaked in, 50 km/h would read as 31.
  EXPECT_NEAR(vc->Speed(), v.Length() * 3.6f, 1e-3f);
}

TEST_F(VehicleControls, DrivelineChoosesThePoweredWheels) {
  struct Case {
    Driveline driveline;
    bool front, rear;
  } cases[] = {{Driveline::FrontWheelDrive, true, false},
               {Driveline::RearWheelDrive, false, true},
               {Driveline::AllWheelDrive, true, true}};
  for (const Case& c : cases) {
    BuildWorld([&](VehicleController& v) { v.driveline = c.driveline; });
    vc->gasInput = 1;
    float front = 0, rear = 0;
    for (int i = 0; i < 50; ++i) {
      Steps(1);
      // The peak over one second is kept, so a moment without drive does not matter, while an
      // unpowered axle must never rise above 0.
      front = std::max(front, vc->wheels[0].collider->motorTorque);
      rear = std::max(rear, vc->wheels[3].collider->motorTorque);
    }
    EXPECT_EQ(front > 0, c.front);
    EXPECT_EQ(rear > 0, c.rear);
    EXPECT_GT(vc->Speed(), 10);
  }
}

TEST_F(VehicleControls, TiltSteeringIsNotClampedToFullLock) {
  BuildWorld();
  vc->steerInput = 1.4f;
  Drive(0.5f);
  float clamped = vc->SteerAngle();
  VehicleController::useAccelerometerForSteering = true;
  Drive(0.5f);
  float tilted = vc->SteerAngle();
  // The flag is static and outlives this test's car, so it has to be cleared or later tests in the
  // same process would steer unclamped.
  VehicleController::useAccelerometerForSteering = false;
  EXPECT_NEAR(clamped, vc->maxSteerAngle, 0.01f);
  EXPECT_NEAR(tilted, 1.4f * vc->maxSteerAngle, 0.01f);
}

}  // namespace
}  // namespace cw
