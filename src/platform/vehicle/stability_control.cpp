#include "platform/vehicle/stability_control.h"

#include <cmath>

#include "platform/core/math.h"

namespace cw {

namespace {
constexpr float kMinSpeed = 5.0f;           // m/s; below it nothing can spin away
constexpr float kMaxLateralAccel = 8.5f;    // m/s², what road tyres hold
constexpr float kDeadBand = 0.08f;          // rad/s of yaw error left alone
constexpr float kBrakePerYawError = 0.6f;   // brake share per rad/s of error
constexpr float kMaxBrakeShare = 0.35f;     // of the full-pedal brake
constexpr float kGasCutPerYawError = 1.5f;  // gas share removed per rad/s of error
enum { kFrontLeft, kFrontRight, kRearLeft, kRearRight };
}  // namespace

StabilityCorrection StabilityControl(const StabilityInputs& in) {
  StabilityCorrection out;
  float speed = in.forwardSpeed;
  if (speed < kMinSpeed) return out;
  float wanted = speed * std::tan(in.steerAngle * kDeg2Rad) / std::max(in.wheelbase, 0.5f);
  float gripLimit = kMaxLateralAccel / speed;
  wanted = Clamp(wanted, -gripLimit, gripLimit);

  float error = std::fabs(in.yawRate) - std::fabs(wanted);
  bool sameWay = in.yawRate * wanted >= 0;
  if (!sameWay) error = std::fabs(in.yawRate - wanted);  // yawing against the steering: a spin
  if (std::fabs(error) < kDeadBand) return out;

  float excess = std::fabs(error) - kDeadBand;
  float torque = std::min(excess * kBrakePerYawError, kMaxBrakeShare) * in.brakeTorque;
  bool turningRight = (sameWay ? (wanted != 0 ? wanted : in.yawRate) : in.yawRate) > 0;
  if (error > 0) {
    // Oversteer: the outer front wheel pulls the nose back out of the turn.
    out.brakeTorque[turningRight ? kFrontLeft : kFrontRight] = torque;
  } else {
    // Understeer: the inner rear wheel tucks the car into the turn.
    out.brakeTorque[turningRight ? kRearRight : kRearLeft] = torque;
  }
  out.gasShare = Clamp01(1.0f - excess * kGasCutPerYawError);
  return out;
}

}  // namespace cw
