/*
 * A change in the pedal's combined hold goes through Apply, which sets the brake input, light
 * glow, flares and pedal image together. While the hold lasts, a device's new level changes the
 * brake input alone. BrakeButtonForLight shares the light calls but never reaches the car.
 */
#include "game/controls/brake_button.h"

#include "game/car/car_assembly.h"
#include "game/controls/pedal_tween.h"
#include "game/core/the_manager.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

namespace {
constexpr float kPressedAngle = 40;  // degrees about x
constexpr float kFullGlow = 1;
constexpr float kLightButtonGlow = 0.7f;
}  // namespace

void BrakeButton::Hold(bool pressing, bool byDevice, float level) {
  if (sources.Hold(pressing, byDevice, level)) Apply(sources.held());
  // A trigger pulled further or eased off while held brakes that far.
  else if (sources.held() && byDevice)
    if (VehicleController* car = TheManager::vehicleController.Get()) car->brakeInput = sources.level();
}

void BrakeButton::Apply(bool pressing) {
  VehicleController* car = TheManager::vehicleController.Get();
  // The lights and the pedal image below still respond when there is no car.
  if (car) car->brakeInput = pressing ? sources.level() : 0.0f;
  // Letting go returns to TheManager's default glow, whereas the light-only button goes to 0.
  CarAssembly::SetBrakeMaterial(pressing ? kFullGlow : TheManager::brakeLightsOnDefaultEmmision);
  CarAssembly::SetActiveLensFlares(pressing);
  TurnPivot(brakeSpritePivot, {pressing ? kPressedAngle : 0.0f, 0, 0});
}

void BrakeButton::Press(bool pressing) { CarAssembly::SetActiveLensFlares(pressing); }

void BrakeButton::BindOperations(OperationBinder<BrakeButton>& b) {
  // OnPress is overloaded, so the cast is needed to pick the bool version.
  b.Add("OnPress", static_cast<void (BrakeButton::*)(bool)>(&BrakeButton::OnPress));
  b.Add("Press", &BrakeButton::Press);
}

void BrakeButtonForLight::OnPress(bool pressing) {
  CarAssembly::SetBrakeMaterial(pressing ? kLightButtonGlow : 0.0f);
  CarAssembly::SetActiveLensFlares(pressing);
}

void BrakeButtonForLight::BindOperations(OperationBinder<BrakeButtonForLight>& b) {
  b.Add("OnPress", static_cast<void (BrakeButtonForLight::*)(bool)>(&BrakeButtonForLight::OnPress));
}

}  // namespace cw::game
