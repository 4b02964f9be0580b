#pragma once
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/pointer_handler.h"

namespace cw {

// The hue strip of a ColorPicker: x across the strip is the hue.
class ColorHuePicker : public Behaviour<ColorHuePicker>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "ColorHuePicker";

  Ref<GameObject> marker;  // a child moved to the drag point

  // Shows the colour's hue: sends "SetDragPoint" (hue, 0, 0) to this object.
  void SetColor(Color c);
  // The player picked `point` (0..1 across the strip): the picker's hue becomes point.x and
  // "SetHue" goes to the parent and everything below it.
  void MyOnDrag(Vec2 point);
  void SetDragPoint(std::string point);

  uint8_t HandledPointerEvents() const override { return kPressEvents | kDragEvents; }
  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

  static void BindOperations(OperationBinder<ColorHuePicker>& b) {
    b.Add("SetDragPoint", &ColorHuePicker::SetDragPoint);
  }
};

}  // namespace cw
