#pragma once
#include <optional>

#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

class CarKeeper;

// Everything the performance model puts on the vehicle controller, worked out from TheManager's
// working values and upgrade levels (after the stock and upgrade steps).
struct CarPerformanceSettings {
  float maxEngineTorque = 0;      // engineTorqueToSet ÷ 1.4
  float maxSpeed = 0;             // maxSpeedToSet ÷ 1.2
  float steerHelperStrength = 0;  // handling clamped to 0…1
  float gearShiftDelay = 0;       // s, not clamped
  float extraNos = 0;             // for the nitro button
  float brakeTorque = 6000;
  float turboBoostScale = 0;
  bool useTurbo = false;
  bool useNitro = false;
  float maxNosTank = 100;
  std::optional<float> maxEngineSoundPitch;  // only for cars whose keeper tunes the pitch
  float maxEngineSoundVolume = 1;
  Driveline driveline = Driveline::AllWheelDrive;  // whatever the car or its levels

  static CarPerformanceSettings FromCurrentCar(const CarKeeper* keeper);
  static float NosTankFor(int nitroLevel);
  // In the order the controller takes them.
  void ApplyTo(VehicleController& controller) const;
};

}  // namespace cw::game
