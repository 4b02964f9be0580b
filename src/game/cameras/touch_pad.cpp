/*
 * Sums the holding finger's drag deltas and serves them as axes. The sum is stamped with its frame
 * number, so a frame without drag events reads zero and nothing has to clear it.
 */
#include "game/cameras/touch_pad.h"

#include "game/cameras/camera_input.h"

namespace cw::game {

void TouchPad::OnPress(const PointerEvent& e) {
  if (e.pressed) {
    if (pressed_) return;
    pressed_ = true;
    pointerId_ = e.pointerId;
    movement_ = {};
    movementFrame_ = -1;
  } else if (pressed_ && e.pointerId == pointerId_) {
    pressed_ = false;
  }
}

void TouchPad::OnDrag(const PointerEvent& e) {
  if (!pressed_ || e.pointerId != pointerId_) return;
  int64_t frame = engine().time().frameCount;
  if (movementFrame_ != frame) {
    movement_ = {};
    movementFrame_ = frame;
  }
  movement_ = movement_ + e.delta;
}

// Ending the hold here means a release missed while disabled cannot leave the pad pressed.
void TouchPad::OnDisable() { pressed_ = false; }

Vec2 TouchPad::FrameMovement() const { return movementFrame_ == engine().time().frameCount ? movement_ : Vec2{}; }

float TouchPad::GetAxis(std::string_view name) const {
  if (!pressed_) return 0;
  if (name == "Mouse X") return FrameMovement().x * sensitivity;
  if (name == "Mouse Y") return FrameMovement().y * sensitivity;
  if (name == "Mouse ScrollWheel") return AxisOf(InputOf(*this), name);
  return 0;
}

}  // namespace cw::game
