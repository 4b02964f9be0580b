/*
 * Turns the input axes and the nitro action into one DriveInput per frame and copies it into the
 * car found in the scene. OnInput feeds its previous result, drive_, back into Read, so steering
 * ramps over frames while pedals, handbrake and boost follow the devices at once.
 */
#include "platform/backend/device_driving.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw {

bool DeviceDriving::Active(const InputSystem& input) {
  return input.GetAxis("Horizontal") != 0 || input.GetAxis("Vertical") != 0 || input.GetAxis("Jump") != 0 ||
         input.actions().Level(input, driving_actions::kNitro) > 0;
}

DriveInput DeviceDriving::Read(const InputSystem& input, const DriveInput& current, float dt) const {
  DriveInput d;
  float target = Clamp(input.GetAxis("Horizontal"), -1.0f, 1.0f);
  // Back to the centre (also when the other way is asked for) is quicker than away from it.
  bool returning = target == 0 || (current.steer != 0 && (target > 0) != (current.steer > 0));
  // With dt 0.05, a steer of 0.5 reaches 0.7 towards 1, but drops to 0.2 towards 0 or -1.
  d.steer = MoveTowards(current.steer, target, (returning ? steerReturnRate : steerRate) * dt);
  float pedals = Clamp(input.GetAxis("Vertical"), -1.0f, 1.0f);
  d.throttle = std::fmax(pedals, 0.0f);
  d.brake = std::fmax(-pedals, 0.0f);
  d.handbrake = input.GetAxis("Jump") > 0.5f ? 1.0f : 0.0f;
  d.boost = input.actions().Held(input, driving_actions::kNitro) ? nitroBoost : 1.0f;
  return d;
}

void DeviceDriving::OnInput(Engine& engine) {
  if (!enabled) return;
  auto* input = engine.GetSystem<InputSystem>();
  if (!input || input->touchControlsOwnCar) return;
  bool active = Active(*input);
  bool steering = drive_.steer != 0;
  if (!active && !steering && !wasActive_) return;
  drive_ = Read(*input, drive_, engine.time().unscaledDeltaTime);
  // Stays true while the wheel unwinds after release, so the car is written until steer reaches 0;
  // the frame after that returns early.
  wasActive_ = active || drive_.steer != 0;
  if (auto* car = engine.FindObjectOfType<VehicleController>()) ApplyDriveInput(drive_, *car);
}

void ApplyDriveInput(const DriveInput& drive, VehicleController& car) {
  car.steerInput = drive.steer;
  car.gasInput = drive.throttle;
  car.brakeInput = drive.brake;
  car.handbrakeInput = drive.handbrake;
  car.boostInput = drive.boost;
}

}  // namespace cw
