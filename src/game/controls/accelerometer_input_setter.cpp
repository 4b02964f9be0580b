/*
 * Each frame one tilt value drives both the car's steering and the on-screen indicator. A measured
 * tilt is used as it comes, while the axis is limited to -1…1 and eased.
 */
#include "game/controls/accelerometer_input_setter.h"

#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
constexpr float kIndicatorDegreesPerG = 40;
}

void AccelerometerInputSetter::Update() {
  InputSystem* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  if (input->hasAccelerometer())
    tiltX = input->acceleration().x;
  else
    tiltX =
        MoveTowards(tiltX, Clamp(input->GetAxis("Horizontal"), -1.0f, 1.0f), kKeyTiltRate * engine().time().deltaTime);
  if (VehicleController* car = TheManager::vehicleController.Get()) car->steerInput = tiltX * sensitivity;
  // The sign is flipped: a tilt of 0.5 turns the indicator to -20 degrees.
  if (Transform* t = tiltIndicator.Get()) t->SetLocalEulerAngles({0, 0, -tiltX * kIndicatorDegreesPerG});
}

}  // namespace cw::game
