/*
 * Stateless engine and drivetrain formulas: torque by rpm share, the rpm the engine is pulled
 * towards, the final drive ratio, wheel rpm, and sound pitch and volume. Small floors on spans,
 * radii and ratios keep the divisions finite.
 */
#include "platform/vehicle/engine_model.h"

#include <cmath>

#include "platform/core/math.h"

namespace cw {

namespace {
constexpr float kRpmToRadPerSecond = 2.0f * kPi / 60.0f;
constexpr float kLaunchRpmShare = 0.35f;  // of idle…redline, held by the clutch at full gas
}  // namespace

std::vector<TorquePoint> DefaultTorqueCurve() {
  return {{0.0f, 0.72f}, {0.3f, 0.9f}, {0.6f, 1.0f}, {0.85f, 0.96f}, {1.0f, 0.84f}};
}

float TorqueShareAt(const std::vector<TorquePoint>& curve, float rpmShare) {
  if (curve.empty()) return 1.0f;
  if (rpmShare <= curve.front().rpmShare) return curve.front().torqueShare;
  for (size_t i = 1; i < curve.size(); ++i) {
    const TorquePoint& a = curve[i - 1];
    const TorquePoint& b = curve[i];
    if (rpmShare <= b.rpmShare) {
      float span = b.rpmShare - a.rpmShare;
      // Two points at the same rpm would divide by zero, so the later one is taken. On the default
      // curve a share of 0.45 lies halfway between 0.9 and 1.0 and gives 0.95.
      float t = span > 1e-6f ? (rpmShare - a.rpmShare) / span : 1.0f;
      return a.torqueShare + (b.torqueShare - a.torqueShare) * t;
    }
  }
  return curve.back().torqueShare;
}

float RpmShare(float rpm, float idleRpm, float redlineRpm) {
  float span = redlineRpm - idleRpm;
  // With almost no range the share becomes a step at the redline.
  if (span <= 1.0f) return rpm >= redlineRpm ? 1.0f : 0.0f;
  return Clamp01((rpm - idleRpm) / span);
}

float TargetEngineRpm(float wheelDrivenRpm, float gas, bool clutchEngaged, float idleRpm, float redlineRpm) {
  float span = std::max(redlineRpm - idleRpm, 0.0f);
  float pedal = Clamp01(gas);
  // With idle 1000 and redline 7000, full gas at a standstill gives 3100 rpm with the clutch
  // engaged and 7000 with it open.
  float target = clutchEngaged ? std::max(std::fabs(wheelDrivenRpm), idleRpm + pedal * kLaunchRpmShare * span)
                               : idleRpm + pedal * span;
  return Clamp(target, idleRpm, redlineRpm);
}

float FinalDriveFor(float topSpeedKmh, float topGearRatio, float wheelRadius, float redlineRpm, float headroom) {
  float topSpeed = std::max(topSpeedKmh, 10.0f) / 3.6f * std::max(headroom, 1.0f);
  float ratio = std::max(std::fabs(topGearRatio), 0.05f);
  float radius = std::max(wheelRadius, 0.05f);
  // Solves for the ratio at which the redline turns the wheels at topSpeed. For 180 km/h, headroom
  // 1.1, a 0.3 m wheel, top gear 0.8 and 7000 rpm it is about 5.0.
  return redlineRpm * kRpmToRadPerSecond * radius / (topSpeed * ratio);
}

float WheelRpmAt(float speedMs, float wheelRadius) {
  return speedMs / std::max(wheelRadius, 0.05f) / kRpmToRadPerSecond;
}

float EngineSoundPitch(float rpmShare, float minPitch, float maxPitch) {
  return LerpUnclamped(minPitch, maxPitch, Clamp01(rpmShare));
}

float EngineSoundVolume(float gas, float maxVolume, bool running) {
  if (!running) return 0.0f;
  // With the pedal released a running engine still sounds at 45% of the maximum.
  return maxVolume * Lerp(0.45f, 1.0f, gas);
}

}  // namespace cw
