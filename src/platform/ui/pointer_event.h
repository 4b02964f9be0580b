#pragma once
#include <cstdint>

#include "platform/core/math.h"

namespace cw {

// One UI event raised by one touch; the position is that touch's, so two fingers on two widgets
// (gas pedal and steering wheel) each see their own.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left, y up
  Vec2 delta;          // screen pixels since this touch's previous event
  Vec2 pressPosition;  // where it went down
  Vec3 worldPosition;  // on the canvas of the widget, world units
  Vec3 worldDelta;
  bool pressed = false;   // press events: true on touch down, false on release
  bool dragging = false;  // the touch has moved past the drag threshold
};

// Which events a handler takes; an event goes to the nearest object, from the widget hit upwards,
// that has a handler for it.
enum PointerEventMask : uint8_t {
  kPressEvents = 1,  // OnPress
  kClickEvents = 2,  // OnClick
  kDragEvents = 4,   // OnDragStart, OnDrag, OnDragEnd
  kAllPointerEvents = 7,
};

}  // namespace cw
