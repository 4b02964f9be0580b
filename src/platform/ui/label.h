#pragma once
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace cw {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Text drawn inside its rect. Numbers are formatted by the caller (platform/ui/format.h).
// Labels let touches through unless raycastTarget is set.
class Label final : public UiBehaviour<Label, Graphic> {
 public:
  static constexpr std::string_view kTypeName = "Label";

  Label() { raycastTarget = false; }

  std::string text;
  std::string font;     // empty: the default font
  float fontSize = 32;  // canvas units
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool wrap = true;  // wrap at the rect's width; off: one line, overflowing

  Kind kind() const override { return Kind::Label; }
};

}  // namespace cw
