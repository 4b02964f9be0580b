// TheManager's current car: which car it is, what is stored for it, and its catalogue record.
#include "game/car/catalogue_record.h"
#include "game/car/stock_car_properties.h"
#include "game/core/profile_store.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::game {

StockCarProperties* TheManager::CurrentCarRecord(Engine& engine) {
  return FindCatalogueRecord(engine.resources(), currentCarID);
}

void TheManager::GetCurrentCarValues(Engine& engine, bool getRealCarValues) {
  ProfileStore profile(*engine.services().store);
  if (getRealCarValues) currentCarID = profile.Get(keys::CurrentCarID);

  // No car chosen yet, or a damaged profile's unknown ID: the starter car (the stored ID is kept).
  currentCarID = CarIDToBuild(engine.resources(), currentCarID);
  StockCarProperties* record = CurrentCarRecord(engine);
  // Level 1 keeps prices from collapsing to nothing when the catalogue is missing altogether.
  currentCarLevel = record ? record->requiredLevel : 1;

  const std::string& car = currentCarID;
  currentRimType = profile.GetForCar(car, keys::CurrentRimType);
  currentRimID = profile.GetForCar(car, keys::CurrentRimID);
  currentTireSizeID = profile.GetForCar(car, keys::CurrentTireSizeID);
  currentTireType = profile.GetForCar(car, keys::CurrentTireType);
  currentHoodID = profile.GetForCar(car, keys::CurrentHoodID);
  currentRoofScoopID = profile.GetForCar(car, keys::CurrentRoofScoopID);
  currentSpoilerID = profile.GetForCar(car, keys::CurrentSpoilerID);
  currentVinylID = profile.GetForCar(car, keys::CurrentVinylName);
  currentVinylType = profile.GetForCar(car, keys::CurrentVinylType);
  currentWindowStickerID = profile.GetForCar(car, keys::CurrentWindowStickerID);
  currentTireSideID = profile.GetForCar(car, keys::CurrentTireSideID);
}

float TheManager::stockCarViewDistance() {
  GameObject* car = carObject.Get();
  auto* record = car ? car->GetComponent<StockCarProperties>() : nullptr;
  return record ? record->stockCarViewDistance : 0;
}

}  // namespace cw::game
