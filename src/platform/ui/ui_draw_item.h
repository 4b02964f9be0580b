#pragma once
#include "platform/core/math.h"

namespace cw {

class Graphic;

// One graphic to draw, in order (later on top). The backend reads what to draw (sprite, fill,
// texture, text) from the graphic itself.
struct UiDrawItem {
  const Graphic* graphic = nullptr;
  Vec2 corners[4];  // screen pixels: bottom-left, bottom-right, top-right, top-left
  Color color;      // colour × tint × the alpha of the groups above
  bool clipped = false;
  Vec2 clipMin, clipMax;  // screen pixels, when clipped by a scroll view
};

}  // namespace cw
