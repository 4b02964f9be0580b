/*
 * Turns touches on the square into saturation and brightness, and shows a given colour by tinting
 * the background and moving the marker. Touches run through MyOnDrag, which updates the picker and
 * tells the setters; SetColor uses SetHue and SetDragPoint, which change the display alone.
 */
#include "platform/ui/color_saturation_brightness_picker.h"

#include "platform/ui/color_hsv.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/picker_point.h"
#include "platform/ui/point_arg.h"

namespace cw {

Image* ColorSaturationBrightnessPicker::Background() const {
  if (Image* image = background.Get()) return image;
  return gameObject().GetComponent<Image>();
}

void ColorSaturationBrightnessPicker::SetColor(Color c) {
  Hsv hsv = RgbToHsv(c);
  // A grey has hue 0, so the background turns pure red.
  SetHue(hsv.h);
  gameObject().SendMessage("SetDragPoint", PointArg({hsv.s, hsv.v, 0}));
}

void ColorSaturationBrightnessPicker::SetHue(float hue) {
  // The image's own alpha is passed through, so recolouring does not undo a fade.
  if (Image* image = Background()) image->color = HsvToRgb(hue, 1, 1, image->color.a);
}

void ColorSaturationBrightnessPicker::MyOnDrag(Vec2 point) {
  GameObject* parent = gameObject().parentObject();
  // Stored before the broadcast, so receivers that ask the picker get the new colour.
  if (auto* picker = gameObject().GetComponentInParent<ColorPicker>())
    picker->SetSaturationBrightnessValue(point.x, point.y);
  PlacePickerMarker(gameObject(), marker.Get(), point, true);
  if (parent) parent->BroadcastMessage("SetSaturationBrightness", PointArg({point.x, point.y, 0}));
}

void ColorSaturationBrightnessPicker::SetDragPoint(std::string point) {
  Vec3 p = ReadPointArg(point);
  PlacePickerMarker(gameObject(), marker.Get(), {p.x, p.y}, true);
}

void ColorSaturationBrightnessPicker::OnPress(const PointerEvent& e) {
  Vec2 point;
  if (e.pressed && PickerPointOf(gameObject(), e, point)) MyOnDrag(point);
}

void ColorSaturationBrightnessPicker::OnDrag(const PointerEvent& e) {
  Vec2 point;
  if (PickerPointOf(gameObject(), e, point)) MyOnDrag(point);
}

}  // namespace cw
