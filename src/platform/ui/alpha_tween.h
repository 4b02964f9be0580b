#pragma once
#include "platform/core/game_object.h"
#include "platform/ui/alpha_group.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_tween.h"

namespace cw {

// Fades the object's alpha (its AlphaGroup, else its graphic's colour alpha).
class AlphaTween : public UiBehaviour<AlphaTween, UiTween> {
 public:
  static constexpr std::string_view kTypeName = "AlphaTween";
  float from = 0;
  float to = 1;
  UiTweenKind kind() const override { return UiTweenKind::Alpha; }

 protected:
  void Apply(float t) override { SetUiAlpha(gameObject(), LerpUnclamped(from, to, t)); }
};

}  // namespace cw
