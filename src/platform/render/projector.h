#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/render/layer_mask.h"
#include "platform/render/material.h"

namespace cw {

// Casts its material onto the surfaces in front of it along its forward: the blob shadow under a
// car, the LED underglow. Surfaces on `ignoreLayers` are left alone (the car's own parts).
class Projector : public Behaviour<Projector> {
 public:
  static constexpr std::string_view kTypeName = "Projector";

  bool orthographic = true;
  float orthographicSize = 2;  // m, half the height of the projected area
  float aspectRatio = 1;       // width over height
  float fieldOfView = 60;      // degrees, when not orthographic
  float nearClipPlane = 0.1f;  // m
  float farClipPlane = 10;     // m
  std::shared_ptr<Material> material;
  uint32_t ignoreLayers = LayerMask::kNothing;
};

}  // namespace cw
