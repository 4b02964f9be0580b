// The keyboard and controllers drive the player's car through the input system's keys and axes.
#include "platform/backend/device_driving.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/input/input_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::testing {
namespace {

// SetUp adds the input system and the driving system to the engine, then loads a scene holding one
// car. Tests set keys or axes on input, run frames, and read the pedals and steering off the car.
class DeviceDrivingTest : public EngineFixture {
 protected:
  InputSystem* input = nullptr;
  DeviceDriving* driving = nullptr;
  VehicleController* car = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    input = engine->AddSystem(std::make_unique<InputSystem>());
    driving = engine->AddSystem(std::make_unique<DeviceDriving>());
    LoadScene([&](Scene& s) { car = s.CreateObject("Car")->AddComponent<VehicleController>(); });
  }
};

// Read is called directly here, so no frames run and the car plays no part. Boost rests at 1, not
// 0, and rises to 1.51 while either shift key is held.
TEST_F(DeviceDrivingTest, KeysMapToPedalsHandbrakeAndNitro) {
  struct Case {
    const char* key;
    float throttle, brake, handbrake, boost;
  };
  const Case cases[] = {
      {"w", 1, 0, 0, 1},
      {"up", 1, 0, 0, 1},
      {"s", 0, 1, 0, 1},
      {"down", 0, 1, 0, 1},
      {"space", 0, 0, 1, 1},
      {"left shift", 0, 0, 0, 1.51f},
      {"right shift", 0, 0, 0, 1.51f},
  };
  for (const Case& c : cases) {
    input->SetKey(c.key, true);
    DriveInput d = driving->Read(*input, {}, 1.0f / 60);
    EXPECT_FLOAT_EQ(d.throttle, c.throttle) << c.key;
    EXPECT_FLOAT_EQ(d.brake, c.brake) << c.key;
    EXPECT_FLOAT_EQ(d.handbrake, c.handbrake) << c.key;
    EXPECT_FLOAT_EQ(d.boost, c.boost) << c.key;
    // Each key is let go before the next case; otherwise "w" would still press the throttle while
    // "s" is being checked.
    input->SetKey(c.key, false);
  }
}

// At 1/60 s a frame, 6 frames at 4/s give 0.4. Another 30 would add 2, so the value stops at 1.
// Letting go takes off 6 × 0.1 = 0.6, which leaves 0.4 again.
TEST_F(DeviceDrivingTest, SteeringRampsToTheKeyAndBackFasterThanItWent) {
  input->SetKey("d", true);
  Frames(6);  // 0.1 s at 4/s
  EXPECT_NEAR(car->steerInput, 0.4f, 1e-4f);
  Frames(30);
  EXPECT_FLOAT_EQ(car->steerInput, 1);
  input->SetKey("d", false);
  Frames(6);  // 0.1 s at 6/s
  EXPECT_NEAR(car->steerInput, 0.4f, 1e-4f);
  input->SetKey("a", true);
  Frames(60);
  EXPECT_FLOAT_EQ(car->steerInput, -1);
}

// One signed axis feeds two pedals: -0.5 becomes a brake of 0.5 and no gas. The 60 frames leave
// the steering ample time to ramp to 0.25.
TEST_F(DeviceDrivingTest, AControllerStickArrivesAsTheSameAxis) {
  input->SetAxis("Vertical", -0.5f);
  input->SetAxis("Horizontal", 0.25f);
  Frames(60);
  EXPECT_FLOAT_EQ(car->brakeInput, 0.5f);
  EXPECT_FLOAT_EQ(car->gasInput, 0);
  EXPECT_FLOAT_EQ(car->steerInput, 0.25f);
}

TEST_F(DeviceDrivingTest, AnIdleKeyboardLeavesOtherControlsAloneAfterLettingGoOnce) {
  input->SetKey("w", true);
  Frames(2);
  EXPECT_FLOAT_EQ(car->gasInput, 1);
  input->SetKey("w", false);
  Frames(1);
  EXPECT_FLOAT_EQ(car->gasInput, 0);  // let go: released once
  // The on-screen pedals now press the gas; the keyboard does not undo it.
  car->gasInput = 0.7f;
  car->steerInput = -0.3f;
  // Ten frames without a key must not write to the car. A zero written every idle frame, rather
  // than once on release, would wipe out the 0.7 and -0.3 set above.
  Frames(10);
  EXPECT_FLOAT_EQ(car->gasInput, 0.7f);
  EXPECT_FLOAT_EQ(car->steerInput, -0.3f);
}

TEST_F(DeviceDrivingTest, SwitchedOffItWritesNothing) {
  driving->enabled = false;
  input->SetKey("w", true);
  Frames(3);
  EXPECT_FLOAT_EQ(car->gasInput, 0);
}

}  // namespace
}  // namespace cw::testing
