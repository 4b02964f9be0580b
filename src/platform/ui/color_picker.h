#pragma once
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/color_hsv.h"

namespace cw {

class ColorHuePicker;
class ColorSaturationBrightnessPicker;

// A colour picker: a hue strip and a saturation/brightness square below this object. The player
// drags the pieces; each updates the colour here and then broadcasts "SetHue" (hue) or
// "SetSaturationBrightness" (point text, see point_arg.h) from this object down, so a setter on
// this object or below reads the new colour().
class ColorPicker : public Behaviour<ColorPicker> {
 public:
  static constexpr std::string_view kTypeName = "ColorPicker";

  Ref<ColorHuePicker> huePicker;                                    // unset: the one below
  Ref<ColorSaturationBrightnessPicker> saturationBrightnessPicker;  // unset: the one below

  // The current colour, alpha included.
  Color color() const { return HsvToRgb(hsv_.h, hsv_.s, hsv_.v, alpha_); }
  Hsv hsv() const { return hsv_; }
  // Shows `c` on the pieces (their markers move); sends nothing to the setters.
  void SetColor(Color c);
  void SetAlpha(float a) { alpha_ = Clamp01(a); }

  // From the pieces, while dragged.
  void SetHueValue(float h) { hsv_.h = Clamp01(h); }
  void SetSaturationBrightnessValue(float s, float v) {
    hsv_.s = Clamp01(s);
    hsv_.v = Clamp01(v);
  }

 private:
  Hsv hsv_{0, 0, 1};
  float alpha_ = 1;
};

}  // namespace cw
