#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw {

// Per-car camera framing, on the car object; the chase camera reads it when it takes the car.
class VehicleCameraConfig : public Behaviour<VehicleCameraConfig> {
 public:
  static constexpr std::string_view kTypeName = "VehicleCameraConfig";
  float distance = 6;  // m behind the target
  float height = 2;    // m above it
};

}  // namespace cw
