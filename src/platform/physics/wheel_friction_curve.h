#pragma once

namespace cw {

// Tyre grip over slip: rises in a straight line from (0, 0) to the extremum, falls in a straight
// line to the asymptote and stays there; values are friction coefficients (force per unit of
// load) and are multiplied by the stiffness.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;

  // Grip at this slip (the sign of the slip is ignored), stiffness included.
  float Evaluate(float slip) const;
  // Largest grip anywhere on the curve, stiffness included.
  float Peak() const;
};

}  // namespace cw
