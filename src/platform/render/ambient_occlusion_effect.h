#pragma once
#include <string_view>

#include "platform/core/component.h"

namespace cw {

// Screen-space ambient occlusion on its camera; the garage turns it off at low graphics levels.
class AmbientOcclusionEffect : public Behaviour<AmbientOcclusionEffect> {
 public:
  static constexpr std::string_view kTypeName = "AmbientOcclusionEffect";
  float intensity = 1;
  float radius = 0.3f;  // m
};

}  // namespace cw
