#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_event.h"

namespace cw {

// A value between minValue and maxValue, set by pressing and dragging along the slider's width
// (left = min). Only the player's changes send onValueChanged: SetValue from code is silent, so
// opening a settings panel can show the stored values without writing them back.
class Slider : public UiBehaviour<Slider, Selectable> {
 public:
  static constexpr std::string_view kTypeName = "Slider";

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fillImage;    // its fill amount shows the normalised value
  Ref<GameObject> handle;  // a child, slid along the slider's width
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  // Clamped to the range (and rounded, halves to even, for whole numbers). No event.
  void SetValue(float v);
  // As the player would: sends onValueChanged when the value changes.
  void SetValueFromUser(float v);
  void SetNormalizedValue(float t) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t))); }

  uint8_t HandledPointerEvents() const override { return kPressEvents | kDragEvents; }
  void ListBindings(std::vector<Binding>& out) const override { onValueChanged.ListBindings(out, "onValueChanged"); }
  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEnable() override;

  static void BindOperations(OperationBinder<Slider>& b) {
    b.Add("SetValue", &Slider::SetValue);
    b.Add("SetValueFromUser", &Slider::SetValueFromUser);
  }

 private:
  float Constrain(float v) const;
  void MoveTo(const PointerEvent& e);
  void ShowValue();
  float value_ = 0;
};

}  // namespace cw
