#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace cw {

// Blur along the camera's motion (speed boosts).
class MotionBlurEffect : public Behaviour<MotionBlurEffect> {
 public:
  static constexpr std::string_view kTypeName = "MotionBlurEffect";
  float amount = 0.5f;  // 0..1 of the previous frame kept
};

}  // namespace cw
