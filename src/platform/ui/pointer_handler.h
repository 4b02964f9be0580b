#pragma once
#include "platform/ui/pointer_event.h"

namespace cw {

// Mixed into a component that takes touches, beside Behaviour<T>:
//   class GasButton : public Behaviour<GasButton>, public PointerHandler {
//     void OnPress(const PointerEvent& e) override { Press(e.pressed); }
//   };
// A component with a handler makes its object's rect touchable. Handlers of hidden objects, of
// disabled components, of non-interactable ones and of objects under a non-interactable
// AlphaGroup get nothing; the event is still theirs (it does not pass to what lies below).
//
// Per touch: OnPress(pressed) on down; once it moves past the drag threshold OnDragStart and then
// OnDrag for each move; on release OnPress(released) to the object that got the down, OnClick if
// it is released over the same clickable object and no drag was taken, and OnDragEnd if dragging.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual uint8_t HandledPointerEvents() const { return kAllPointerEvents; }
  virtual bool IsInteractable() const { return true; }

  virtual void OnPress(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnDragStart(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};

}  // namespace cw
