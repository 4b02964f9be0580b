#pragma once
#include <vector>

#include "platform/ui/ui_draw_item.h"

namespace cw {

class Canvas;

// Flattens canvases (bottom first) into the graphics to draw, in order; fully transparent
// graphics are left out.
class UiDrawList {
 public:
  static void Collect(const std::vector<Canvas*>& canvases, std::vector<UiDrawItem>& out);
};

}  // namespace cw
