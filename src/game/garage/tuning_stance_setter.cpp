/*
 * Each frame turns the slider positions into camber and height, applies both to the car and
 * refreshes the labels. UpdateSliders runs the other way, from the car to the sliders. It has to
 * run before Update when the panel opens, or the old slider positions overwrite the car's stance.
 */
#include "game/garage/tuning_stance_setter.h"

#include <fmt/format.h>

#include "game/car/car_assembly.h"
#include "game/core/the_manager.h"
#include "platform/physics/wheel_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

void TuningStanceSetter::ReadSliders() {
  if (Slider* s = camberSlider.Get()) camberValue = s->value() * Multiplier();
  // Slider 0.5 gives 0.5 / 5 + 0.02 = 0.12 m; the full range is 0.02 to 0.22 m.
  if (Slider* s = heightSlider.Get()) heightValue = s->value() / kHeightSliderScale + kLowestHeight;
}

void TuningStanceSetter::Update() {
  ReadSliders();
  CarAssembly::SetSuspension(camberValue, heightValue);
  WriteLabels();
}

void TuningStanceSetter::WriteLabels() {
  // The remembered value starts at −1, which a 0..1 slider cannot give, so the first pass writes
  // the text.
  if (camberValue != shownCamber_) {
    shownCamber_ = camberValue;
    if (Label* l = camberLabel.Get()) l->text = fmt::format("{:.1f}°", camberValue);
  }
  if (heightValue != shownHeight_) {
    shownHeight_ = heightValue;
    if (Label* l = heightLabel.Get()) l->text = fmt::format("{:.2f} M", heightValue);
  }
}

void TuningStanceSetter::UpdateSliders() {
  VehicleController* controller = TheManager::vehicleController.Get();
  if (!controller) return;
  const VehicleWheel& frontLeft = controller->wheels[0];
  if (Slider* s = camberSlider.Get()) s->SetValue(frontLeft.camber / Multiplier());
  if (WheelCollider* c = frontLeft.collider.Get(); c && heightSlider)
    heightSlider->SetValue((c->suspensionDistance - kLowestHeight) * kHeightSliderScale);
  ReadSliders();
  WriteLabels();
}

}  // namespace cw::game
