/*
 * A change in the combined hold reaches Apply, which sets the car's boost input and, if tank and
 * gas allow, the boosting state and lights. Those conditions are tested at the press alone, so gas
 * added later in the same hold does not light them.
 */
#include "game/controls/nos_button.h"

#include "game/core/the_manager.h"
#include "platform/render/camera.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
constexpr float kLightsNitro = 10;  // the tank must hold more than this for the lights
constexpr float kLightsGas = 0.5f;  // and the gas be above this
}  // namespace

void NOSButton::Hold(bool pressing, bool byDevice) {
  if (sources.Hold(pressing, byDevice)) Apply(sources.held());
}

void NOSButton::Apply(bool pressing) {
  using M = TheManager;
  VehicleController* car = M::vehicleController.Get();
  pressed = pressing;
  if (pressing) {
    if (car) car->boostInput = extraNos + kBaseBoost;
    // Both limits are strict: a tank at exactly 10 still gets the boost input, but no lights.
    if (car && car->nitroAmount > kLightsNitro && car->gasInput > kLightsGas) {
      M::boosting = true;
      if (Camera* camera = M::mainGamePlayCam.Get()) M::lastFov = camera->fieldOfView;
      if (GameObject* lights = M::nosLightEffectParent.Get()) lights->SetActive(true);
    }
    return;
  }
  // The boost input rests at 1, not 0.
  if (car) car->boostInput = 1;
  M::boosting = false;
  if (GameObject* lights = M::nosLightEffectParent.Get()) lights->SetActive(false);
}

void NOSButton::BindOperations(OperationBinder<NOSButton>& b) {
  b.Add("OnPress", static_cast<void (NOSButton::*)(bool)>(&NOSButton::OnPress));
}

}  // namespace cw::game
