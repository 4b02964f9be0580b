/*
 * Switches a drift flag on and off with a delay each way. timer_ measures how long the condition
 * for the next switch has held without a break: entering while not drifting, leaving while
 * drifting.
 */
#include "platform/vehicle/drift_detector.h"

#include <cmath>

#include "platform/core/math.h"

namespace cw {

bool DriftDetector::Update(float speedKmh, float slipAngle, bool grounded, float dt, bool handbrakeTurn) {
  if (!grounded) {
    Reset();
    return drifting_;
  }
  if (!drifting_) {
    bool angled = slipAngle >= kEnterAngle && slipAngle <= kMaxAngle;
    bool sliding = speedKmh >= kEnterSpeedKmh && (angled || (handbrakeTurn && slipAngle <= kMaxAngle));
    timer_ = sliding ? timer_ + dt : 0;
    // The small tolerance lets steps that add up to the delay, such as three of 0.05 s, count
    // despite float rounding.
    if (timer_ >= kEnterSeconds - 1e-5f) {
      drifting_ = true;
      timer_ = 0;
    }
  } else {
    // Angles from 7 up to 14 degrees keep a drift going but cannot start one without the
    // handbrake.
    bool straight = slipAngle < kExitAngle && !handbrakeTurn;
    bool over = speedKmh < kExitSpeedKmh || straight || slipAngle > kMaxAngle;
    timer_ = over ? timer_ + dt : 0;
    if (timer_ >= kExitSeconds - 1e-5f) {
      drifting_ = false;
      timer_ = 0;
    }
  }
  return drifting_;
}

float SlipAngle(float lateralVelocity, float forwardVelocity) {
  // At a standstill the angle would be noise, so it reads as no slip.
  if (std::fabs(lateralVelocity) + std::fabs(forwardVelocity) < 1e-3f) return 0.0f;
  // The forward sign is kept: pure sideways motion gives 90 degrees, rolling straight back 180.
  return std::atan2(std::fabs(lateralVelocity), forwardVelocity) * kRad2Deg;
}

}  // namespace cw
