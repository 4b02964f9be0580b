#pragma once
#include <array>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

class ArrowsControlButton;
class BrakeButton;
class GasButton;
class HandBrakeButton;
class MenuController;
class NOSButton;
class SteeringWheel;

// Keys and gamepads on the driving HUD: they press the on-screen controls for the player, so one
// path drives the car and the pedals, arrows and wheel on screen move with the keys. What works
// each action is the input system's action map (defaults in platform/input/driving_actions.cpp,
// rebound by the player):
//   "Vertical" (gas minus brake) — gas and brake pedals, as far as the axis goes
//   "Horizontal" (steer right minus left) — the arrows, the wheel or, without an accelerometer, the
//                                          tilt (which reads it itself)
//   "Jump" (handbrake) — handbrake; Nitro, GearUp, GearDown, Headlights, ResetCar — their buttons.
// ChangeView and Esc are the controller's own, LeaveCar the game play manager's.
// A finger on a control keeps it held whatever the keys do. Runs before the controls each frame.
class DeviceControls : public Behaviour<DeviceControls> {
 public:
  static constexpr std::string_view kTypeName = "DeviceControls";
  static constexpr float kAxisDeadZone = 0.05f;

  Ref<MenuController> menu;
  Ref<GasButton> gas;
  Ref<BrakeButton> brake;
  Ref<HandBrakeButton> handBrake;
  Ref<NOSButton> nitro;
  std::array<Ref<ArrowsControlButton>, 2> arrows;  // right, left
  Ref<SteeringWheel> wheel;

  int ExecutionOrder() const override { return -10; }
  void OnDisable() override;
  void Update() override;

 private:
  void LetGo();
};

}  // namespace cw::game
