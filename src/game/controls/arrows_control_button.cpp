/*
 * Hold records who presses an arrow, and Update ramps that arrow's side and steers the car by the
 * difference of the two sides. The sides are static, so each arrow's Update sees the other's
 * input.
 */
#include "game/controls/arrows_control_button.h"

#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

void ArrowsControlButton::Hold(bool pressing, bool byDevice, float level) {
  (byDevice ? sources.device : sources.finger) = pressing;
  if (byDevice) sources.deviceLevel = Clamp(level, 0.0f, 1.0f);
  // The face is recoloured only when the combined hold flips.
  if (Pressing() != sources.held()) {
    Pressing() = sources.held();
    ShowHeld();
  }
}

// The ramped input is not zeroed here; later updates let it fall at `gravity`.
void ArrowsControlButton::Release() {
  sources = {};
  rpressing = lpressing = false;
  ShowHeld();
}

void ArrowsControlButton::ShowHeld() {
  if (Image* image = face.Get()) image->color = Pressing() ? heldColor : idleColor;
}

void ArrowsControlButton::Update() {
  const float dt = engine().time().deltaTime;
  float& side = right ? rightInput : leftInput;
  // A device may hold the arrow part way (a stick); a finger or a key holds it fully.
  const float limit = sources.held() ? sources.level() : 1.0f;
  // At sensitivity 2, a 0.1 s frame adds 0.2; a stick eased back to 0.5 caps the side there at
  // once.
  if (Pressing())
    side = std::min(side + dt * sensitivity, limit);
  else
    side -= dt * gravity;
  side = Clamp(side, 0.0f, 1.0f);
  if (VehicleController* car = TheManager::vehicleController.Get()) car->steerInput = rightInput - leftInput;
}

void ArrowsControlButton::BindOperations(OperationBinder<ArrowsControlButton>& b) {
  b.Add("OnPress", static_cast<void (ArrowsControlButton::*)(bool)>(&ArrowsControlButton::OnPress));
}

}  // namespace cw::game
