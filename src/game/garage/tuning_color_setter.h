#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {
class ColorPicker;
class Material;
}  // namespace cw

namespace cw::game {

// The customisation screens' one colour setter: it sits on the colour picker and previews the
// step's choice live on the car's shared materials (what it writes depends on `paintingType`).
class TuningColorSetter : public Behaviour<TuningColorSetter> {
 public:
  static constexpr std::string_view kTypeName = "TuningColorSetter";

  // What ApplyColor writes.
  static constexpr std::string_view kFullBody = "fullBody";
  static constexpr std::string_view kSinglePart = "singlePart";
  static constexpr std::string_view kMetallicFull = "metallicFull";
  static constexpr std::string_view kMetallicSingle = "metallicSingle";
  static constexpr std::string_view kWindows = "windows";
  static constexpr std::string_view kVinyl = "vinyl";
  static constexpr std::string_view kCarLed = "carLed";

  Ref<ColorPicker> color;             // unset: the picker on this object
  Color colorToSet = Color::White();  // the chosen metallic finish, and a step's start colour
  std::string paintingType;
  std::shared_ptr<Material> materialToSet;  // target of the single-part types
  float softness = 0.97f;                   // 0.75 to 1.0
  float metallic = 0;
  float transparency = 1;  // the tint slider ÷ 1.1

  // The picker's colour, alpha included (white when there is no picker).
  Color PickerColor() const;
  // Shows `c` on the picker without previewing it: a step starts from its part's own colour.
  void ShowOnPicker(Color c);

  void ApplyColor();
  // From the picker's pieces: both only preview.
  void SetHue(float hue);
  void SetSaturationBrightness(std::string point);

  static void BindOperations(OperationBinder<TuningColorSetter>& b) {
    b.Add("ApplyColor", &TuningColorSetter::ApplyColor);
    b.Add("SetHue", &TuningColorSetter::SetHue);
    b.Add("SetSaturationBrightness", &TuningColorSetter::SetSaturationBrightness);
  }

 private:
  ColorPicker* Picker() const;
};

}  // namespace cw::game
