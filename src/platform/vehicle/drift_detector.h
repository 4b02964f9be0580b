#pragma once

namespace cw {

// Decides when the car counts as drifting: grounded, fast enough and sliding at a clear angle for a
// moment. A drift lasts until the slide straightens or the car slows down, with a short grace so
// a wobble mid-drift does not split it in two.
class DriftDetector {
 public:
  // Entering: at least this speed (km/h) and slip angle (degrees) for kEnterSeconds.
  static constexpr float kEnterSpeedKmh = 30;
  static constexpr float kEnterAngle = 14;
  static constexpr float kEnterSeconds = 0.15f;
  // Leaving: below this speed or angle for kExitSeconds; leaving the ground ends it at once.
  static constexpr float kExitSpeedKmh = 20;
  static constexpr float kExitAngle = 7;
  static constexpr float kExitSeconds = 0.3f;
  // Slides beyond this angle are the car going backwards, not a drift.
  static constexpr float kMaxAngle = 110;

  bool drifting() const { return drifting_; }
  // `slipAngle` is the angle between the car's heading and its ground velocity, 0…180 degrees.
  bool Update(float speedKmh, float slipAngle, bool grounded, float dt);
  void Reset() {
    drifting_ = false;
    timer_ = 0;
  }

 private:
  bool drifting_ = false;
  float timer_ = 0;
};

// Angle in degrees (0…180) between the car's forward axis and its velocity in the ground plane,
// from the velocity in the car's own axes (x right, z forward).
float SlipAngle(float lateralVelocity, float forwardVelocity);

}  // namespace cw
