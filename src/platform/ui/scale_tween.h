/*
 * Scales an object linearly between two local scales, at the fraction handed to Apply.
 */
#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_tween.h"

namespace cw {

// Scales the object (local scale).
class ScaleTween : public UiBehaviour<ScaleTween, UiTween> {
 public:
  static constexpr std::string_view kTypeName = "ScaleTween";
  Vec3 from{0.01f, 0.01f, 0.01f};
  Vec3 to = Vec3::One();
  UiTweenKind kind() const override { return UiTweenKind::Scale; }

 protected:
  // With the default ends, t = 0.5 gives 0.01 + 0.99 × 0.5 = 0.505 on each axis.
  void Apply(float t) override { transform().SetLocalScale(from + (to - from) * t); }
};

}  // namespace cw
