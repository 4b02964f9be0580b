/*
 * Passes input from the colour panel on to the shared TuningColorSetter and the garage manager.
 * Sliders and finish buttons write their values into the setter and then call ApplyColor, while
 * presses and arrows tell the garage to offer a purchase or step the selection. A handler whose
 * needed objects are missing does nothing.
 */
#include "game/garage/customization_controls.h"

#include <cmath>
#include <string>

#include "game/core/ref_setters.h"
#include "game/core/the_manager.h"
#include "game/garage/main_garage_manager.h"
#include "game/garage/tuning_color_setter.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace cw::game {

namespace {
Slider* SliderOf(const Ref<Slider>& slider, GameObject& object) {
  if (Slider* s = slider.Get()) return s;
  return object.GetComponent<Slider>();
}
}  // namespace

void ColorSoftnessSetter::UpdateValue() {
  Slider* s = SliderOf(slider, gameObject());
  TuningColorSetter* setter = tcs.Get();
  if (!s || !setter) return;
  // A slider at 0 gives softness 0.75, at 0.4 gives 0.85 and at 1 gives 1.
  setter->softness = s->value() * 0.25f + 0.75f;
  setter->ApplyColor();
}

void WindowTransparencySetter::UpdateTransparencyValue() {
  Slider* s = SliderOf(slider, gameObject());
  TuningColorSetter* setter = tcs.Get();
  if (!s || !setter) return;
  // A slider value of 0.55 gives 0.5, and 1.1 gives full alpha.
  setter->transparency = s->value() / kSliderScale;
  // The tint's darkness is the picker's alpha: what the preview shows and the purchase stores.
  if (ColorPicker* picker =
          setter->color.Get() ? setter->color.Get() : setter->gameObject().GetComponent<ColorPicker>())
    picker->SetAlpha(setter->transparency);
  setter->ApplyColor();
}

void ColorPickerButton::OnPress(const PointerEvent& e) {
  MainGarageManager* garage = mgm.Get();
  // The release of the same touch arrives here too and is ignored.
  if (!e.pressed || !garage) return;
  SetShown(garage->installedSprite, false);
  garage->OfferCustomization();
}

void SoftnessSliderButton::OnPress(const PointerEvent& e) {
  MainGarageManager* garage = mgm.Get();
  if (!e.pressed || !garage) return;
  SetShown(garage->paintedSprite, false);
  garage->OfferCustomization();
}

void TransparencySliderButton::OnPress(const PointerEvent& e) {
  MainGarageManager* garage = mgm.Get();
  if (!e.pressed || !garage) return;
  SetShown(garage->paintedSprite, false);
  garage->OfferCustomization();
}

void MetallicButton::OnClick() {
  TuningColorSetter* setter = tcs.Get();
  MainGarageManager* garage = mgm.Get();
  if (!setter || !garage) return;
  // All values must be in the setter before ApplyColor, which takes no arguments.
  setter->colorToSet = metallicColor;
  setter->metallic = metallic;
  setter->ApplyColor();
  garage->ChooseMetalFinish(priceMultiplier);
}

void PartSelector::OnClick() {
  MainGarageManager* garage = mgm.Get();
  if (!garage || arrayUp == arrayDown) return;  // an arrow steps one way
  // SelectorArrow takes no argument, so the direction is left in the garage first.
  garage->currentDirection = arrayUp ? 1 : -1;
  garage->SelectorArrow();
}

void SliderPercentage::Update() {
  Slider* s = slider.Get();
  // The label is resolved every frame, and the shown value is stored only once there is one to
  // write to.
  Label* l = label.Get() ? label.Get() : gameObject().GetComponent<Label>();
  if (!s || !l) return;
  const int percent = static_cast<int>(std::lround(s->normalizedValue() * 100));
  // The stored value starts at -1, so a first reading of 0% is still written. Rounding is to the
  // nearest: 0.456 shows as 46%.
  if (percent == shown_) return;
  shown_ = percent;
  l->text = std::to_string(percent) + "%";
}

}  // namespace cw::game
