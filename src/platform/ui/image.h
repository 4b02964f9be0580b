#pragma once
#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace cw {

// A sprite or a solid colour filling its rect; a filled image shows only `fillAmount` of itself.
class Image final : public UiBehaviour<Image, Graphic> {
 public:
  static constexpr std::string_view kTypeName = "Image";
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<Texture> sprite;  // null: a solid colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Above 0, touches only count where the sprite's alpha is above this (the sprite must be readable).
  float alphaHitTestMinimumThreshold = 0;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  Kind kind() const override { return Kind::Image; }
  bool HitsAt(Vec2 local) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace cw
