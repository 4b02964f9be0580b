/*
 * Computes a car-following acceleration: a free-road term minus the squared ratio of wanted gap to
 * actual gap.
 */
#include "platform/traffic/intelligent_driver.h"

#include <algorithm>
#include <cmath>

namespace cw {

float IntelligentDriver::Acceleration(float v, float desired, float gap, float closing) const {
  float free = desired > 0 ? 1 - std::pow(std::max(0.0f, v) / desired, exponent) : -1;
  float interaction = 0;
  if (std::isfinite(gap)) {
    // At 10 m/s behind a leader of equal speed, the defaults want 2.5 + 13 = 15.5 m.
    float wanted =
        minimumGap + std::max(0.0f, v * timeHeadway + v * closing / (2 * std::sqrt(maxAcceleration * comfortBraking)));
    // The floor keeps a touching or overlapping leader from dividing by zero.
    float g = std::max(gap, 0.1f);
    interaction = (wanted / g) * (wanted / g);
  }
  return std::clamp(maxAcceleration * (free - interaction), -maxBraking, maxAcceleration);
}

}  // namespace cw
