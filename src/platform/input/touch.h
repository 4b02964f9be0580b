#pragma once
#include "platform/core/math.h"

namespace cw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse acting as one). Screen pixels, origin at the bottom-left, y up.
struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 delta;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// One change of a pointer, in the order the device reported it within the frame.
struct PointerInput {
  int id = 0;
  Vec2 position;  // screen pixels, origin at the bottom-left, y up
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace cw
