#include "platform/vehicle/handling_helpers.h"

#include <cmath>

namespace cw {

namespace {
constexpr float kMaxHeadingChange = 10.0f;  // degrees per step
constexpr float kSlideStart = 5.0f;         // degrees of slip angle before the traction helper acts
constexpr float kSlideFull = 30.0f;
constexpr float kMaxGripCut = 0.4f;
}  // namespace

Vec3 SteerHelperVelocity(Vec3 velocity, float headingChangeDegrees, float strength) {
  if (std::fabs(headingChangeDegrees) >= kMaxHeadingChange) return velocity;
  return Quat::AngleAxis(headingChangeDegrees * Clamp01(strength), Vec3::Up()) * velocity;
}

float TractionHelperFrontGrip(float slipAngle, float strength) {
  float slide = Clamp01((slipAngle - kSlideStart) / (kSlideFull - kSlideStart));
  return 1.0f - Clamp01(strength) * kMaxGripCut * slide;
}

}  // namespace cw
