/*
 * Measures how far the finger or mouse moved each frame and switches the orbit's `move` flag.
 * Presses come from the widget's pointer event or from polling in Update, and both share Pressed,
 * PointerId and PointerOld. Update first turns the stored position into TouchDist and polls
 * afterwards, so a press found by polling yields movement from the next frame on.
 */
#include "game/cameras/fixed_touch_field.h"

#include "game/cameras/camera_input.h"
#include "game/cameras/orbit_movement.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"

namespace cw::game {

Ref<FixedTouchField> FixedTouchField::instance;

void FixedTouchField::OnPress(const PointerEvent& e) {
  Pressed = e.pressed;
  if (e.pressed) {
    PointerId = e.pointerId;
    PointerOld = e.position;
  }
  Log(LogLevel::Debug, "touch field {} by pointer {} at ({}, {})", e.pressed ? "pressed" : "released", e.pointerId,
      e.position.x, e.position.y);
}

void FixedTouchField::SetMove(bool move) {
  if (OrbitMovement::instance) OrbitMovement::instance->move = move;
}

void FixedTouchField::Update() {
  const InputSystem* input = InputOf(*this);
  if (!input) return;

  if (Pressed) {
    // Looked up by finger id: once an earlier finger lifts, the list index no longer matches it.
    const Touch* touch = input->FindTouch(PointerId);
    Vec2 position = touch ? touch->position : input->mousePosition();
    TouchDist = position - PointerOld;
    PointerOld = position;
  } else {
    TouchDist = {};
  }

  Vec2 mouse = input->mousePosition();
  // On a screen 1080 pixels high, a mouse y strictly between 100 and 1030 starts or continues a
  // drag. Leaving that band does not end the drag; a release does.
  if (input->GetMouseButton(0) && mouse.y > kBottomMargin && mouse.y < input->screenSize().y - kTopMargin) {
    SetMove(true);
    Pressed = true;
    PointerOld = mouse;
  }
  if (input->GetMouseButtonUp(0)) {
    SetMove(false);
    Pressed = false;
  }

  if (input->touchCount() > 0) {
    const Touch& first = input->touches().front();
    bool holding = first.phase == TouchPhase::Stationary || first.phase == TouchPhase::Moved;
    // Storing the finger's id here lets the next frame's lookup follow this same touch.
    if (holding && InTouchArea(first.position)) {
      SetMove(true);
      Pressed = true;
      PointerId = first.id;
      PointerOld = first.position;
    }
    if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) {
      SetMove(false);
      Pressed = false;
    }
  }

  if (input->GetKey("space")) Pressed = true;
}

bool FixedTouchField::InTouchArea(Vec2 screen) const {
  const RectTransform* area = touchArea.Get();
  if (!area || !area->gameObject().activeInHierarchy()) return false;
  const Canvas* canvas = area->gameObject().GetComponentInParent<Canvas>();
  return canvas && area->ContainsWorldPoint(canvas->ScreenToWorld(screen));
}

}  // namespace cw::game
