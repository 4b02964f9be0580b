/*
 * A press only sets the direction in which the gas moves; Update then ramps `input` and Pressed
 * hands it to the car each frame, so the pedal keeps writing gasInput even when idle.
 */
#include "game/controls/gas_button.h"

#include "game/car/car_assembly.h"
#include "game/controls/pedal_tween.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
constexpr float kPressedAngle = 40;  // degrees about x
}

void GasButton::Hold(bool pressing, bool byDevice, float level) {
  if (sources.Hold(pressing, byDevice, level)) Apply(sources.held());
}

void GasButton::HoldForGame(bool pressing) {
  // Apply gets the combined state of the sources, not `pressing`, so a player's hold outlasts the
  // game's release.
  if (sources.HoldForGame(pressing)) Apply(sources.held());
}

void GasButton::Apply(bool pressing) {
  direction = pressing ? kPressDirection : kReleaseDirection;
  TurnPivot(gasSpritePivot, {pressing ? kPressedAngle : 0.0f, 0, 0});
  pressed = pressing;
}

void GasButton::Update() {
  // A trigger eased off lowers the gas at once; a finger always pushes fully.
  const float limit = sources.held() ? sources.level() : 1.0f;
  // With a trigger at 0.5, 0.1 s of pressing would add 0.8, but the gas stops at 0.5.
  input = Clamp(input + engine().time().deltaTime * direction, 0.0f, limit);
  Pressed();
}

void GasButton::Pressed() {
  if (VehicleController* car = TheManager::vehicleController.Get()) car->gasInput = input;
  if (pressed) CarAssembly::SetActiveLensFlares(false);
}

void GasButton::BindOperations(OperationBinder<GasButton>& b) {
  b.Add("OnPress", static_cast<void (GasButton::*)(bool)>(&GasButton::OnPress));
  b.Add("Pressed", &GasButton::Pressed);
}

}  // namespace cw::game
