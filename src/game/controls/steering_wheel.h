#pragma once
#include <string_view>

#include "platform/core/game_object.h"

namespace cw::game {

// The on-screen steering wheel of the touch controls. The driving scene sets its full-lock angle
// from the stored sensitivity and lets go of it whenever a panel takes over the screen.
class SteeringWheel : public Behaviour<SteeringWheel> {
 public:
  static constexpr std::string_view kTypeName = "SteeringWheel";

  float maxAngle = 500;       // degrees of wheel that mean full steering
  float wheelFreeSpeed = 10;  // degrees per frame a released wheel turns back
  float wheelAngle = 0;       // degrees, positive right
  bool isHold = false;        // a touch holds the wheel
};

}  // namespace cw::game
