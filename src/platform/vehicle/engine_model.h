#pragma once
#include <vector>

namespace cw {

// A point of an engine's torque curve: rpm as a share of idle…redline (0…1), torque as a share of
// the engine's peak torque.
struct TorquePoint {
  float rpmShare = 0;
  float torqueShare = 1;
};

// The shape most road engines share: strong mid-range, a little softer at idle and at the redline.
std::vector<TorquePoint> DefaultTorqueCurve();

// Torque share at `rpmShare`, read off a piecewise-linear curve sorted by rpm; flat beyond its ends.
// An empty curve is flat at 1.
float TorqueShareAt(const std::vector<TorquePoint>& curve, float rpmShare);

// Where an rpm lies between idle (0) and redline (1), clamped.
float RpmShare(float rpm, float idleRpm, float redlineRpm);

// Engine speed the drivetrain pulls the engine towards. With the clutch engaged the engine turns
// with the wheels, but never below the launch rpm the slipping clutch holds under gas; with it open
// (shifting, no gear, airborne wheels) the engine revs freely with the pedal.
float TargetEngineRpm(float wheelDrivenRpm, float gas, bool clutchEngaged, float idleRpm, float redlineRpm);

// Final drive ratio that puts the redline of the top gear at `headroom` × the top speed, so the
// gearbox suits whatever top speed the car is given and the limiter, not the redline, ends the pull.
float FinalDriveFor(float topSpeedKmh, float topGearRatio, float wheelRadius, float redlineRpm, float headroom);

// Wheel rpm at a road speed.
float WheelRpmAt(float speedMs, float wheelRadius);

// Engine sound: pitch follows the rpm between the minimum and maximum pitch; volume follows the
// pedal, silent with the engine off.
float EngineSoundPitch(float rpmShare, float minPitch, float maxPitch);
float EngineSoundVolume(float gas, float maxVolume, bool running);

}  // namespace cw
