/*
 * A change in the combined hold reaches Apply, which switches drift handling, sets the handbrake
 * and turns the lever. In drift-extreme mode the drift flag and wheel behaviour are left alone,
 * while the handbrake itself still works.
 */
#include "game/controls/hand_brake_button.h"

#include "game/controls/pedal_tween.h"
#include "game/core/the_manager.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
constexpr float kPulledAngle = -30;  // degrees about z
}

void HandBrakeButton::Hold(bool pressing, bool byDevice) {
  if (sources.Hold(pressing, byDevice)) Apply(sources.held());
}

void HandBrakeButton::Apply(bool pressing) {
  using M = TheManager;
  VehicleController* car = M::vehicleController.Get();
  if (pressing) {
    if (!M::driftExtremeMode) {
      M::driftMode = true;
      if (car) car->RefreshWheelBehaviour(true);
    }
  } else if (!M::driftExtremeMode && !(car && car->IsDrifting())) {
    // Let go during a drift, drift handling stays on: the drift's end turns it off.
    M::driftMode = false;
    // Reached only when the car is not drifting; with no car, the drift flag above is still
    // cleared.
    if (car) car->RefreshWheelBehaviour(false);
  }
  if (car) car->handbrakeInput = pressing ? 1.0f : 0.0f;
  TurnPivot(handBrakeSpritePivot, {0, 0, pressing ? kPulledAngle : 0.0f});
}

void HandBrakeButton::BindOperations(OperationBinder<HandBrakeButton>& b) {
  b.Add("OnPress", static_cast<void (HandBrakeButton::*)(bool)>(&HandBrakeButton::OnPress));
}

}  // namespace cw::game
