/*
 * Computes grip from three straight pieces and its peak, both scaled by stiffness and floored at
 * 0.
 */
#include "platform/physics/wheel_friction_curve.h"

#include <algorithm>
#include <cmath>

namespace cw {

float WheelFrictionCurve::Evaluate(float slip) const {
  float s = std::fabs(slip);
  float value;
  if (s <= extremumSlip) {
    value = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
  } else if (s < asymptoteSlip) {
    // Here asymptoteSlip exceeds extremumSlip, so the divisor is positive; the defaults at slip
    // 0.6 give t 0.5, grip 0.75.
    float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * t;
  } else {
    value = asymptoteValue;
  }
  return std::max(0.0f, value * stiffness);
}

float WheelFrictionCurve::Peak() const { return std::max(0.0f, std::max(extremumValue, asymptoteValue) * stiffness); }

}  // namespace cw
