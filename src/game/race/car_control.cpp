/*
 * Hands the player's axes to the CarEngine on the same object each physics step, with the vertical
 * axis as both throttle and brake, and sends zeros when there is no input system.
 */
#include "game/race/car_control.h"

#include "game/race/car_engine.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"

namespace cw::game {

void CarControl::Awake() { car = gameObject().GetComponent<CarEngine>(); }

void CarControl::FixedUpdate() {
  CarEngine* engineOfCar = car.Get();
  if (!engineOfCar) return;
  const InputSystem* input = engine().GetSystem<InputSystem>();
  const float h = input ? input->GetAxis("Horizontal") : 0;
  const float v = input ? input->GetAxis("Vertical") : 0;
  const float jump = input ? input->GetAxis("Jump") : 0;
  engineOfCar->GetInput(h, v, v, jump);
}

}  // namespace cw::game
