/*
 * Builds the default action table from which an ActionMap takes its definitions and first
 * bindings.
 */
#include "platform/input/driving_actions.h"

namespace cw {

std::vector<ActionDefinition> DefaultDrivingActions() {
  namespace a = driving_actions;
  // The last three arguments must stay in BindingSlot order, because they fill the slots array by
  // position.
  auto row = [](std::string_view id, const char* label, const char* key, const char* alt, const char* pad) {
    return ActionDefinition{std::string(id), label, ActionControls{{key, alt, pad}}};
  };
  // ActionMap copies these defaults without Bind's checks, so a control listed in two rows would
  // work both actions.
  return {
      row(a::kGas, "GAS", "up", "w", "pad rt"),
      row(a::kBrake, "BRAKE / REVERSE", "down", "s", "pad lt"),
      row(a::kSteerLeft, "STEER LEFT", "left", "a", "pad stick left"),
      row(a::kSteerRight, "STEER RIGHT", "right", "d", "pad stick right"),
      row(a::kHandbrake, "HANDBRAKE", "space", "", "pad b"),
      row(a::kNitro, "NITRO", "left shift", "right shift", "pad a"),
      row(a::kGearUp, "GEAR UP", "e", "pageup", "pad rb"),
      row(a::kGearDown, "GEAR DOWN", "q", "pagedown", "pad lb"),
      row(a::kChangeView, "CHANGE VIEW", "c", "", "pad y"),
      row(a::kHeadlights, "HEADLIGHTS", "h", "", "pad x"),
      row(a::kResetCar, "RESET THE CAR", "r", "", ""),
      row(a::kLeaveCar, "GET OUT / GET IN", "f", "", "pad back"),
  };
}

}  // namespace cw
