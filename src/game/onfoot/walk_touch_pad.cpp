/*
 * Drags become static values for Walker and WalkingCamera: the joystick pull is overwritten on
 * each drag and zeroed on release, while look deltas add up until the camera takes them.
 */
#include "game/onfoot/walk_touch_pad.h"

#include "game/onfoot/walker.h"
#include "game/onfoot/walking_camera.h"
#include "platform/ui/pointer_event.h"

namespace cw::game {

void WalkTouchPad::OnPress(const PointerEvent& e) {
  if (!e.pressed) return Release();
  start_ = e.position;
}

void WalkTouchPad::OnDrag(const PointerEvent& e) {
  if (role == Role::Look) {
    WalkingCamera::look.x += e.delta.x * lookDegreesPerPixel;
    WalkingCamera::look.y += e.delta.y * lookDegreesPerPixel;
    return;
  }
  Vec2 pull = (e.position - start_) * (1.0f / reach);
  const float length = pull.Length();
  // length stays unclamped for the run test. At reach 110, a 165 pixel drag gives 1.5, so pull is
  // cut to 1 and the walker runs.
  if (length > 1) pull = pull * (1.0f / length);
  Walker::joystick = pull;
  Walker::joystickRun = length > runBeyond;
  if (Transform* k = knob.Get()) k->SetLocalPosition({pull.x * knobTravel, pull.y * knobTravel, 0});
}

void WalkTouchPad::Release() {
  // A look pad must not clear the joystick, which another pad may be holding.
  if (role == Role::Joystick) {
    Walker::joystick = {};
    Walker::joystickRun = false;
  }
  if (Transform* k = knob.Get()) k->SetLocalPosition({});
}

}  // namespace cw::game
