#pragma once
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

namespace cw {

// Base of the widgets the player works (button, toggle, slider): the interactable flag and the
// tint of the graphic that shows their state. The tint multiplies the graphic's own colour, so
// game code may recolour either: the button's normalColor or the image's color.
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // unset: the graphic on this object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable itself and not locked by an AlphaGroup above.
  bool IsInteractable() const override;
  bool isPressed() const { return pressCount_ > 0; }

  void OnPress(const PointerEvent& e) override;
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }

 protected:
  Graphic* Target() const;
  void ApplyTint();

 private:
  int pressCount_ = 0;  // touches holding it down
};

}  // namespace cw
