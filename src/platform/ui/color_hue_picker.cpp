/*
 * Turns touches on the hue strip into a hue. Presses and drags go through MyOnDrag, which updates
 * the picker and tells the setters, while SetColor goes through SetDragPoint, which just moves the
 * marker.
 */
#include "platform/ui/color_hue_picker.h"

#include "platform/ui/color_hsv.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/picker_point.h"
#include "platform/ui/point_arg.h"

namespace cw {

void ColorHuePicker::SetColor(Color c) { gameObject().SendMessage("SetDragPoint", PointArg({RgbToHsv(c).h, 0, 0})); }

void ColorHuePicker::MyOnDrag(Vec2 point) {
  GameObject* parent = gameObject().parentObject();
  // The picker must take the hue before the broadcast, or receivers would read the old colour.
  if (auto* picker = gameObject().GetComponentInParent<ColorPicker>()) picker->SetHueValue(point.x);
  PlacePickerMarker(gameObject(), marker.Get(), point, false);
  if (parent) parent->BroadcastMessage("SetHue", point.x);
}

void ColorHuePicker::SetDragPoint(std::string point) {
  Vec3 p = ReadPointArg(point);
  PlacePickerMarker(gameObject(), marker.Get(), {p.x, p.y}, false);
}

void ColorHuePicker::OnPress(const PointerEvent& e) {
  Vec2 point;
  if (e.pressed && PickerPointOf(gameObject(), e, point)) MyOnDrag(point);
}

void ColorHuePicker::OnDrag(const PointerEvent& e) {
  Vec2 point;
  if (PickerPointOf(gameObject(), e, point)) MyOnDrag(point);
}

}  // namespace cw
