/*
 * Stores a colour as HSV plus alpha and passes it on to the two pieces that display it.
 */
#include "platform/ui/color_picker.h"

#include "platform/core/game_object.h"
#include "platform/ui/color_hue_picker.h"
#include "platform/ui/color_saturation_brightness_picker.h"

namespace cw {

void ColorPicker::SetColor(Color c) {
  // A grey resets the stored hue to 0, as RgbToHsv finds none in it.
  hsv_ = RgbToHsv(c);
  alpha_ = Clamp01(c.a);
  ColorHuePicker* hue = huePicker.Get();
  if (!hue) hue = gameObject().GetComponentInChildren<ColorHuePicker>(true);
  ColorSaturationBrightnessPicker* square = saturationBrightnessPicker.Get();
  if (!square) square = gameObject().GetComponentInChildren<ColorSaturationBrightnessPicker>(true);
  if (hue) hue->SetColor(c);
  if (square) square->SetColor(c);
}

}  // namespace cw
