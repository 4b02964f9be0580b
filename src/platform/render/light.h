#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/layer_mask.h"
#include "platform/render/quality_settings.h"

namespace cw {

enum class LightType { Directional, Spot, Point };
enum class LightShadows { None, Hard, Soft };

// A light along its object's forward (directional and spot) or all round (point).
class Light : public Behaviour<Light> {
 public:
  static constexpr std::string_view kTypeName = "Light";

  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;      // m, spot and point
  float spotAngle = 30;  // degrees, full cone
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;
  uint32_t cullingMask = LayerMask::kEverything;

  // The shadows this light casts at a quality level: never better than the level allows.
  LightShadows EffectiveShadows(const QualityLevel& quality) const {
    if (quality.shadows == ShadowQuality::Disabled) return LightShadows::None;
    if (quality.shadows == ShadowQuality::HardOnly && shadows == LightShadows::Soft) return LightShadows::Hard;
    return shadows;
  }
};

}  // namespace cw
