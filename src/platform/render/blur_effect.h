#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace cw {

// Full-screen blur of its camera's picture (behind modal panels); drawn while enabled.
class BlurEffect : public Behaviour<BlurEffect> {
 public:
  static constexpr std::string_view kTypeName = "BlurEffect";
  float blurSize = 3;  // spread in pixels at 1080 lines; 0 leaves the picture sharp
  int iterations = 2;
};

}  // namespace cw
