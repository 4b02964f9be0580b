#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The tilt control of the touch controls: steers by the device's sideways tilt. Without an
// accelerometer (a desktop) the "Horizontal" axis (keys, a stick) tilts it instead, eased in as a
// hand would tilt, so the tilt setting stays playable.
class AccelerometerInputSetter : public Behaviour<AccelerometerInputSetter> {
 public:
  static constexpr std::string_view kTypeName = "AccelerometerInputSetter";
  static constexpr float kKeyTiltRate = 4;  // g per second the keys' tilt moves

  // Tilt gain: steering input per g of sideways acceleration; the settings write it.
  static inline float sensitivity = 0;

  float tiltX = 0;               // sideways acceleration used this frame, g
  Ref<Transform> tiltIndicator;  // turned to show the tilt

  void Update() override;
};

}  // namespace cw::game
