#pragma once
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"

namespace cw {

// The saturation (x) / brightness (y) square of a ColorPicker; its background shows the hue at
// full saturation and brightness.
class ColorSaturationBrightnessPicker : public Behaviour<ColorSaturationBrightnessPicker>, public PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "ColorSaturationBrightnessPicker";

  Ref<Image> background;   // unset: the image on this object
  Ref<GameObject> marker;  // a child moved to the drag point

  // Recolours the background for the colour's hue and sends "SetDragPoint" (s, b, 0) to this object.
  void SetColor(Color c);
  // Recolours the background ("SetHue" from the hue strip).
  void SetHue(float hue);
  // The player picked `point` (0..1 in both axes): the picker takes it and
  // "SetSaturationBrightness" goes to the parent and everything below it.
  void MyOnDrag(Vec2 point);
  void SetDragPoint(std::string point);

  uint8_t HandledPointerEvents() const override { return kPressEvents | kDragEvents; }
  void OnPress(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

  static void BindOperations(OperationBinder<ColorSaturationBrightnessPicker>& b) {
    b.Add("SetHue", &ColorSaturationBrightnessPicker::SetHue);
    b.Add("SetDragPoint", &ColorSaturationBrightnessPicker::SetDragPoint);
  }

 private:
  Image* Background() const;
};

}  // namespace cw
