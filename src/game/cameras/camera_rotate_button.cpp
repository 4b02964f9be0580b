/*
 * Forwards the button's pointer events to the orbit pivot, passing the touch position before the
 * press so that a drag starts where the finger landed.
 */
#include "game/cameras/camera_rotate_button.h"

namespace cw::game {

void CameraRotateButton::OnPress(bool pressing) {
  if (pivot) pivot->Press(pressing);
}

void CameraRotateButton::OnPress(const PointerEvent& e) {
  if (pivot) pivot->SetTouchPosition(e.worldPosition.x, e.worldPosition.y);
  OnPress(e.pressed);
}

void CameraRotateButton::OnDrag(const PointerEvent& e) {
  if (pivot) pivot->SetTouchPosition(e.worldPosition.x, e.worldPosition.y);
}

}  // namespace cw::game
