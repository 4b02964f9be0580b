#pragma once
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw {
class Label;
class Slider;
}  // namespace cw

namespace cw::game {

class MainGarageManager;
class TuningColorSetter;

// The small components of the customisation screens' colour panel.

// On the softness slider: softness = slider × 0.25 + 0.75, previewed at once.
class ColorSoftnessSetter : public Behaviour<ColorSoftnessSetter> {
 public:
  static constexpr std::string_view kTypeName = "ColorSoftnessSetter";
  Ref<Slider> slider;  // unset: the one on this object
  Ref<TuningColorSetter> tcs;
  void UpdateValue();
  static void BindOperations(OperationBinder<ColorSoftnessSetter>& b) {
    b.Add("UpdateValue", &ColorSoftnessSetter::UpdateValue);
  }
};

// On the tint slider: transparency = slider ÷ 1.1, which becomes the picker's alpha (the window
// tint's darkness) and is previewed at once.
class WindowTransparencySetter : public Behaviour<WindowTransparencySetter> {
 public:
  static constexpr std::string_view kTypeName = "WindowTransparencySetter";
  static constexpr float kSliderScale = 1.1f;
  Ref<Slider> slider;  // unset: the one on this object
  Ref<TuningColorSetter> tcs;
  void UpdateTransparencyValue();
  static void BindOperations(OperationBinder<WindowTransparencySetter>& b) {
    b.Add("UpdateTransparencyValue", &WindowTransparencySetter::UpdateTransparencyValue);
  }
};

// On each piece of the picker (a press goes to the piece under the finger): the first touch of a
// colour offers the apply button and its price.
class ColorPickerButton : public Behaviour<ColorPickerButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "ColorPickerButton";
  Ref<MainGarageManager> mgm;
  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override;
};

// On the softness slider and on the tint slider: pressing one offers the apply button and price.
class SoftnessSliderButton : public Behaviour<SoftnessSliderButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "SoftnessSliderButton";
  Ref<MainGarageManager> mgm;
  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override;
};
class TransparencySliderButton : public Behaviour<TransparencySliderButton>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "TransparencySliderButton";
  Ref<MainGarageManager> mgm;
  uint8_t HandledPointerEvents() const override { return kPressEvents; }
  void OnPress(const PointerEvent& e) override;
};

// One metallic finish of the metal steps; its values are the scene's.
class MetallicButton : public Behaviour<MetallicButton> {
 public:
  static constexpr std::string_view kTypeName = "MetallicButton";
  Color metallicColor = Color::White();
  float metallic = 1;
  int priceMultiplier = 1;
  Ref<TuningColorSetter> tcs;
  Ref<MainGarageManager> mgm;
  void OnClick();
  static void BindOperations(OperationBinder<MetallicButton>& b) { b.Add("OnClick", &MetallicButton::OnClick); }
};

// On each arrow of the entry selector: `arrayUp` steps +1, `arrayDown` −1.
class PartSelector : public Behaviour<PartSelector> {
 public:
  static constexpr std::string_view kTypeName = "PartSelector";
  Ref<MainGarageManager> mgm;
  bool arrayUp = false;
  bool arrayDown = false;
  void OnClick();
  static void BindOperations(OperationBinder<PartSelector>& b) { b.Add("OnClick", &PartSelector::OnClick); }
};

// A percentage read-out of a slider, written when the value changes.
class SliderPercentage : public Behaviour<SliderPercentage> {
 public:
  static constexpr std::string_view kTypeName = "SliderPercentage";
  Ref<Slider> slider;
  Ref<Label> label;  // unset: the one on this object
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace cw::game
