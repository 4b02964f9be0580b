#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_tween.h"

namespace cw {

// Turns the object through local Euler angles from → to as written, so 0 → 360 spins once
// (unlike the object tweens, which take the shorter way to a target).
class RotationTween : public UiBehaviour<RotationTween, UiTween> {
 public:
  static constexpr std::string_view kTypeName = "RotationTween";
  Vec3 from;
  Vec3 to;
  UiTweenKind kind() const override { return UiTweenKind::Rotation; }

 protected:
  void Apply(float t) override { transform().SetLocalEulerAngles(from + (to - from) * t); }
};

}  // namespace cw
