#pragma once

namespace cw {

// Decides when the car counts as drifting: grounded, fast enough and sliding at a clear angle for a
// moment. A drift lasts until the slide straightens or the car slows down, with a short grace so
// a wobble mid-drift does not split it in two.
//
// A handbrake turn (the handbrake held with the front wheels turned) counts as sliding from its
// start: the locked rear lets go at once, while the body takes half a second to reach a clear
// angle. A gripping corner at the same speed never slides past a few degrees, so the angle rule
// alone keeps it out. Tuned over the catalogue (tests/content/drift_tuning_test.cpp): a 50 m
// corner at 60 km/h never flags; a handbrake turn from 60 km/h flags within 0.3 s.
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
  // A handbrake turn: at least this much handbrake and this front-wheel angle (degrees).
  static constexpr float kHandbrakeTurnInput = 0.5f;
  static constexpr float kHandbrakeTurnSteer = 8;

  bool drifting() const { return drifting_; }
  // `slipAngle` is the angle between the car's heading and its ground velocity, 0…180 degrees.
  // `handbrakeTurn`: the handbrake is held with the front wheels turned (see HandbrakeTurn).
  bool Update(float speedKmh, float slipAngle, bool grounded, float dt, bool handbrakeTurn = false);
  static bool HandbrakeTurn(float handbrake, float steerAngle) {
    return handbrake >= kHandbrakeTurnInput &&
           (steerAngle >= kHandbrakeTurnSteer || steerAngle <= -kHandbrakeTurnSteer);
  }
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
