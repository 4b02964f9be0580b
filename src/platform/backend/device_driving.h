#pragma once
#include "platform/core/engine_system.h"
#include "platform/input/drive_input.h"

namespace cw {

class InputSystem;
class VehicleController;

// The keyboard and controllers driving the player's car: arrows/WASD (or a controller's stick and
// triggers, which arrive as the same "Horizontal" and "Vertical" axes) steer and pedal, space is
// the handbrake and shift the nitro. The car is only written while a device is in use and once
// more when it is let go, so on-screen touch controls writing the same inputs are not overridden
// by an idle keyboard. It stands aside while `InputSystem::touchControlsOwnCar` is set: the game's
// own controls then read the keys and pads and press the on-screen pedals for them.
class DeviceDriving : public EngineSystem {
 public:
  bool enabled = true;
  float nitroBoost = 1.51f;      // boost input while nitro is held (the nitro button's base thrust)
  float steerRate = 4.0f;        // 1/s towards the key's steering
  float steerReturnRate = 6.0f;  // 1/s back to centre

  // What the devices ask for now; `current` is last frame's output, for the steering ramp.
  DriveInput Read(const InputSystem& input, const DriveInput& current, float dt) const;
  static bool Active(const InputSystem& input);

  void OnInput(Engine& engine) override;
  void OnSceneLoaded(Engine&, Scene&) override { drive_ = {}, wasActive_ = false; }

 private:
  DriveInput drive_;
  bool wasActive_ = false;
};

void ApplyDriveInput(const DriveInput& drive, VehicleController& car);

}  // namespace cw
