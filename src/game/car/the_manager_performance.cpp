// TheManager's performance model: stock values plus upgrade levels give the controller settings,
// the garage's bars and the nitro tank. Single-precision arithmetic in the order written: the
// garage's numbers depend on it.
#include "game/car/car_keeper.h"
#include "game/car/car_performance_settings.h"
#include "game/car/stock_car_properties.h"
#include "game/controls/nos_button.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/vehicle/vehicle_controller.h"

namespace cw::game {

// Puts the working values back to stock. GetPerformanceValues adds the upgrades to these same
// fields, so this has to run before it each time, or the upgrades would be counted twice.
void TheManager::GetStockPerformanceValues(Engine& engine) {
  const StockCarProperties* record = CurrentCarRecord(engine);
  if (!record) return;  // already logged; the working values keep what they had
  engineTorqueToSet = record->stockTorque;
  maxSpeedToSet = record->stockTopSpeed;
  steerHelperToSet = record->stockHandling;
  gearDelayToSet = record->stockGearDelay;
  currentOffroadAbility = record->stockOffroadAbility;
}

// Loads the stored upgrade levels of the car in currentCarID, so that ID must be settled first.
void TheManager::GetCurrentPerformanceValues(Engine& engine) {
  ProfileStore profile(*engine.services().store);
  const std::string& car = currentCarID;
  currentEngineLevel = profile.GetForCar(car, keys::CurrentEngineLevel);
  currentTransmissionLevel = profile.GetForCar(car, keys::CurrentTransmissionLevel);
  currentTurboLevel = profile.GetForCar(car, keys::CurrentTurboLevel);
  currentTireLevel = profile.GetForCar(car, keys::CurrentTireLevel);
  currentSuspensionLevel = profile.GetForCar(car, keys::CurrentSuspensionLevel);
  currentNitroLevel = profile.GetForCar(car, keys::CurrentNitroLevel);
}

// Adds the upgrades onto the working values in place, using freshly loaded levels.
void TheManager::GetPerformanceValues(Engine& engine) {
  GetCurrentPerformanceValues(engine);
  const float e = static_cast<float>(currentEngineLevel);
  const float t = static_cast<float>(currentTransmissionLevel);
  const float tu = static_cast<float>(currentTurboLevel);
  const float ti = static_cast<float>(currentTireLevel);
  const float s = static_cast<float>(currentSuspensionLevel);
  const float n = static_cast<float>(currentNitroLevel);

  transmissionBarMultiplier = t * 0.01f;
  // Each transmission level takes a thirtieth of a second off the shift: level 3 turns a stock
  // delay of 0.5 into 0.4.
  gearDelayToSet = gearDelayToSet + t / -30.0f;
  steerHelperToSet = steerHelperToSet + (t / 60.0f + (s / 70.0f + ti / 60.0f));
  currentOffroadAbility = currentOffroadAbility + (t / 20.0f + (s / 25.0f + ti / 15.0f));
  // Engine level 2 with turbo level 1 adds 2 × 90 + 40 = 220 torque; the next line adds 2 × 3 + 2
  // = 8 top speed, plus 1 per transmission level.
  engineTorqueToSet = (engineTorqueToSet + e * 90.0f) + 40.0f * tu;
  maxSpeedToSet = ((maxSpeedToSet + e * 3.0f) + tu * 2.0f) + t;
  turboToSet = tu / 14.0f;
  extraNosToSet = n / 40.0f;
}

// Rebuilds the working values from stock before scaling them for the bars, so repeated calls give
// the same result. No controller is touched.
void TheManager::GetNormalizedPerformanceValues(Engine& engine, bool /*getRealStockValues*/) {
  GetStockPerformanceValues(engine);
  GetPerformanceValues(engine);
  // A steerHelperToSet of 0.9 at transmission level 5 gives 0.9 / 1.5 + 0.05 = 0.65.
  normalizedHandling = steerHelperToSet / 1.5f + transmissionBarMultiplier;
  // An ability of 0.8 is an empty bar and 6.8 a full one.
  normalizedOffroad = (currentOffroadAbility - 0.8f) / 6.0f;
  // The acceleration bar follows top speed and nitro, not torque.
  normalizedTorque = (maxSpeedToSet - 150.0f) / 400.0f + static_cast<float>(currentNitroLevel) / 50.0f;

  if (const StockCarProperties* record = CurrentCarRecord(engine)) {
    currentCarType = record->carType;
    currentFuelType = record->fuelType;
    currentWeight = record->weight;
  }
  // Relies on the transmission level that GetPerformanceValues has just loaded.
  currentDriveline = std::string(defaultDrivelineTransmission());
}

void TheManager::SetCarPerformance(Engine& engine) {
  GetStockPerformanceValues(engine);
  GetPerformanceValues(engine);
  CarPerformanceSettings settings = CarPerformanceSettings::FromCurrentCar(carKeeper.Get());
  // The nitro values are kept even when there is no controller to receive the rest.
  NOSButton::extraNos = settings.extraNos;
  maxNosTank = settings.maxNosTank;
  if (VehicleController* controller = vehicleController.Get()) {
    settings.ApplyTo(*controller);
  } else {
    LogWarning("no vehicle controller to put car \"{}\"'s performance on", currentCarID);
  }
}

// Fills up to the tank size that SetCarPerformance stored, so that has to come first.
void TheManager::RefillNOSTank() {
  if (VehicleController* controller = vehicleController.Get()) controller->nitroAmount = maxNosTank;
}

// Read from the store on each call, by player name rather than by car.
int TheManager::currentGearShiftingType(Engine& engine) {
  return ProfileStore(*engine.services().store).GetForPlayer(currentPlayerName, keys::CurrentGearShiftingType);
}

// Levels 0 and 1 give FWD, 2 to 9 RWD, 10 and up AWD.
std::string_view TheManager::defaultDrivelineTransmission() {
  if (currentTransmissionLevel < 2) return "FWD";
  if (currentTransmissionLevel > 9) return "AWD";
  return "RWD";
}

}  // namespace cw::game
