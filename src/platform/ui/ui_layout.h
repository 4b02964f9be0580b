#pragma once
#include "platform/core/math.h"

namespace cw {

class Canvas;
class GameObject;

// Keeps anchored widgets in place when their parent's size changes (a new screen shape, a
// stretched panel): each widget's local position moves with its anchor. Widgets are authored
// against the reference resolution, so one seen for the first time is placed from there; one moved
// to another parent keeps the place the code gave it there.
class UiLayout {
 public:
  static void Layout(Canvas& canvas);

 private:
  static void LayoutChildren(GameObject& parent, Vec2 size, Vec2 referenceSize, Vec2 pivot);
};

}  // namespace cw
