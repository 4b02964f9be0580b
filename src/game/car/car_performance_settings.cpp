/*
 * Takes a snapshot of TheManager's working values and upgrade levels, then copies it onto a
 * vehicle controller. The snapshot doesn't follow later changes to those statics, so it has to be
 * taken again after an upgrade.
 */
#include "game/car/car_performance_settings.h"

#include "game/car/car_keeper.h"
#include "game/core/the_manager.h"
#include "platform/core/math.h"

namespace cw::game {

// Tests run from the highest threshold down: level 15 gives 300, 8 to 14 give 200, and 7 or lower
// gives 100.
float CarPerformanceSettings::NosTankFor(int nitroLevel) {
  if (nitroLevel >= 15) return 300;
  if (nitroLevel >= 8) return 200;
  return 100;
}

CarPerformanceSettings CarPerformanceSettings::FromCurrentCar(const CarKeeper* keeper) {
  CarPerformanceSettings s;
  // A working torque of 700 becomes 500 here.
  s.maxEngineTorque = TheManager::engineTorqueToSet / 1.4f;
  s.maxSpeed = TheManager::maxSpeedToSet / 1.2f;
  s.steerHelperStrength = Clamp01(TheManager::steerHelperToSet);
  s.gearShiftDelay = TheManager::gearDelayToSet;
  s.extraNos = TheManager::extraNosToSet;
  s.turboBoostScale = TheManager::turboToSet;
  s.useTurbo = TheManager::currentTurboLevel > 0;
  s.useNitro = TheManager::currentNitroLevel > 0;
  s.maxNosTank = NosTankFor(TheManager::currentNitroLevel);
  if (keeper) s.maxEngineSoundPitch = keeper->EnginePitchFor(TheManager::currentEngineLevel);
  return s;
}

// extraNos and maxNosTank aren't passed on here; a caller must read them from the struct.
void CarPerformanceSettings::ApplyTo(VehicleController& controller) const {
  controller.maxEngineTorque = maxEngineTorque;
  controller.maxSpeed = maxSpeed;
  controller.steerHelperStrength = steerHelperStrength;
  controller.gearShiftDelay = gearShiftDelay;
  controller.brakeTorque = brakeTorque;
  controller.turboBoostScale = turboBoostScale;
  controller.useTurbo = useTurbo;
  controller.useNitro = useNitro;
  // Without a tuned pitch the controller keeps the value it already has.
  if (maxEngineSoundPitch) controller.maxEngineSoundPitch = *maxEngineSoundPitch;
  controller.maxEngineSoundVolume = maxEngineSoundVolume;
  controller.driveline = driveline;
}

}  // namespace cw::game
