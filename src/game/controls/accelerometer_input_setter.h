#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The tilt control of the touch controls: steers by the device's sideways tilt.
class AccelerometerInputSetter : public Behaviour<AccelerometerInputSetter> {
 public:
  static constexpr std::string_view kTypeName = "AccelerometerInputSetter";

  // Tilt gain: steering input per g of sideways acceleration; the settings write it.
  static inline float sensitivity = 0;
};

}  // namespace cw::game
