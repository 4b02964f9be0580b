#pragma once
#include <array>

namespace cw {

// What stability control asks for this step: extra brake torque per wheel (FL, FR, RL, RR) and a
// share of the driver's gas to keep.
struct StabilityCorrection {
  std::array<float, 4> brakeTorque{};  // N·m added to each wheel's brake
  float gasShare = 1;                  // 0…1
};

struct StabilityInputs {
  float forwardSpeed = 0;  // m/s
  float yawRate = 0;       // rad/s about up, positive turning right
  float steerAngle = 0;    // degrees, positive right
  float wheelbase = 2.6f;  // m
  float brakeTorque = 0;   // N·m, the car's full-pedal brake per wheel
};

// Compares the yaw rate the car has with the one its steering asks for (capped by what the tyres
// can hold). Turning more than asked (oversteer) brakes the outer front wheel; turning less
// (understeer) brakes the inner rear wheel; either way the gas is eased in proportion.
StabilityCorrection StabilityControl(const StabilityInputs& in);

}  // namespace cw
