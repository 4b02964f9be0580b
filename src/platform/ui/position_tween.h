/*
 * Moves an object along the straight line between two local positions, at the fraction handed to
 * Apply.
 */
#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_tween.h"

namespace cw {

// Slides the object's local position.
class PositionTween : public UiBehaviour<PositionTween, UiTween> {
 public:
  static constexpr std::string_view kTypeName = "PositionTween";
  Vec3 from;
  Vec3 to;
  UiTweenKind kind() const override { return UiTweenKind::Position; }

 protected:
  // Not clamped here: from 0 to 100, t = 1.1 gives 110.
  void Apply(float t) override { transform().SetLocalPosition(from + (to - from) * t); }
};

}  // namespace cw
