#pragma once
#include <string_view>
#include <vector>

#include "platform/input/action_map.h"

namespace cw {

// The driving actions and their default controls: the keyboard's arrows and WASD, the controller's
// triggers and left stick (the d-pad counts as the stick). The InputSystem's "Horizontal",
// "Vertical" and "Jump" axes are made of the first five.
namespace driving_actions {
inline constexpr std::string_view kGas = "Gas";
inline constexpr std::string_view kBrake = "Brake";
inline constexpr std::string_view kSteerLeft = "SteerLeft";
inline constexpr std::string_view kSteerRight = "SteerRight";
inline constexpr std::string_view kHandbrake = "Handbrake";
inline constexpr std::string_view kNitro = "Nitro";
inline constexpr std::string_view kGearUp = "GearUp";
inline constexpr std::string_view kGearDown = "GearDown";
inline constexpr std::string_view kChangeView = "ChangeView";
inline constexpr std::string_view kHeadlights = "Headlights";
inline constexpr std::string_view kResetCar = "ResetCar";
inline constexpr std::string_view kLeaveCar = "LeaveCar";
}  // namespace driving_actions

std::vector<ActionDefinition> DefaultDrivingActions();

}  // namespace cw
