/*
 * Turns axis and action readings into Hold calls on the on-screen controls, so a release is sent
 * the same way as a press, as a Hold with false on a later Update. The held controls come first
 * and follow the input even while the menu is paused. The one-shot actions, such as gear changes,
 * come last and stop at the pause check. LetGo releases what Update held once the component is
 * disabled.
 */
#include "game/driving/device_controls.h"

#include <cmath>

#include "game/controls/arrows_control_button.h"
#include "game/controls/brake_button.h"
#include "game/controls/gas_button.h"
#include "game/controls/hand_brake_button.h"
#include "game/controls/nos_button.h"
#include "game/controls/steering_wheel.h"
#include "game/driving/menu_controller.h"
#include "platform/core/engine.h"
#include "platform/input/driving_actions.h"
#include "platform/input/input_system.h"

namespace cw::game {

namespace {
float Level(float v) { return std::fabs(v) > DeviceControls::kAxisDeadZone ? std::fabs(v) : 0.0f; }
}  // namespace

void DeviceControls::Update() {
  InputSystem* input = engine().GetSystem<InputSystem>();
  if (!input) return;
  const float pedals = Clamp(input->GetAxis("Vertical"), -1.0f, 1.0f);
  const float steer = Clamp(input->GetAxis("Horizontal"), -1.0f, 1.0f);
  // One axis splits into two one-sided amounts, so it cannot press gas and brake together.
  const float forward = pedals > 0 ? Level(pedals) : 0.0f;
  const float backward = pedals < 0 ? Level(pedals) : 0.0f;
  if (GasButton* g = gas.Get()) g->Hold(forward > 0, true, forward);
  if (BrakeButton* b = brake.Get()) b->Hold(backward > 0, true, backward);
  const ActionMap& actions = input->actions();
  if (HandBrakeButton* h = handBrake.Get()) h->Hold(input->GetAxis("Jump") > 0.5f, true);
  if (NOSButton* n = nitro.Get()) n->Hold(actions.Held(*input, driving_actions::kNitro), true);

  const float right = steer > 0 ? Level(steer) : 0.0f;
  const float left = steer < 0 ? Level(steer) : 0.0f;
  if (ArrowsControlButton* r = arrows[0].Get()) r->Hold(right > 0, true, right);
  if (ArrowsControlButton* l = arrows[1].Get()) l->Hold(left > 0, true, left);
  // A steer of -0.4 makes right 0 and left 0.4, so the wheel gets -0.4.
  if (SteeringWheel* w = wheel.Get()) w->deviceSteer = right - left;

  MenuController* m = menu.Get();
  if (!m || m->paused) return;
  if (actions.Down(*input, driving_actions::kGearUp)) m->GearUp();
  if (actions.Down(*input, driving_actions::kGearDown)) m->GearDown();
  if (actions.Down(*input, driving_actions::kHeadlights)) m->HeadLightsButton();
  if (actions.Down(*input, driving_actions::kResetCar)) m->ResetCar();
}

// The HUD hides (a panel, the pause menu): whatever the keys held is let go with it.
void DeviceControls::OnDisable() { LetGo(); }

// Has to cover the same controls as Update; one left out would stay pressed while the HUD is
// hidden.
void DeviceControls::LetGo() {
  if (GasButton* g = gas.Get()) g->Hold(false, true);
  if (BrakeButton* b = brake.Get()) b->Hold(false, true);
  if (HandBrakeButton* h = handBrake.Get()) h->Hold(false, true);
  if (NOSButton* n = nitro.Get()) n->Hold(false, true);
  for (const Ref<ArrowsControlButton>& arrow : arrows)
    if (ArrowsControlButton* a = arrow.Get()) a->Hold(false, true);
  if (SteeringWheel* w = wheel.Get()) w->deviceSteer = 0;
}

}  // namespace cw::game
