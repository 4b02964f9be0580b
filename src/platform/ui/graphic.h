#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace cw {

// A widget that draws: image, raw image or label (the only kinds the backend draws, so there are
// no others). What is drawn is `color` × `tint` × the alpha of every AlphaGroup above it.
class Graphic : public Component {
 public:
  enum class Kind { Image, RawImage, Label };

  Color color = Color::White();
  // Takes touches inside its rect (and so covers what is below it).
  bool raycastTarget = true;
  // Set by the button, toggle or slider that shows its state on this graphic.
  Color tint = Color::White();

  virtual Kind kind() const = 0;
  // Whether a touch at this local point (inside the rect) counts; images may test their alpha.
  virtual bool HitsAt(Vec2 /*local*/) const { return true; }
};

}  // namespace cw
