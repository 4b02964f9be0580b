/*
 * Fills in the stored settings a car needs before it can be built, for profiles that lack them. It
 * works in one pass during Awake, reading the current car id from the store and writing defaults
 * back from the car's catalogue entry.
 */
#include "content/cars/first_run_car_setup.h"

#include <string>

#include "content/catalogue/car_catalogue.h"
#include "game/car/catalogue_record.h"
#include "game/core/profile_keys.h"
#include "game/core/profile_store.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace cw::content {

void FirstRunCarSetup::Awake() {
  KeyValueStore* store = engine().services().store;
  if (!store) return;
  game::ProfileStore profile(*store);
  namespace k = game::keys;
  // Tests for the key rather than the value, so a stored multiplier is kept whatever it is.
  if (!store->HasKey(k::CarViewDistanceMultiplier.name)) profile.SetForPlayer("", k::CarViewDistanceMultiplier, 1.0f);

  std::string id = profile.Get(k::CurrentCarID);
  // Goes through CarIDToBuild so that the settings land on the car that will be built, under that
  // entry's own id.
  const CarCatalogueEntry* car = FindCatalogueEntry(game::CarIDToBuild(engine().resources(), id));
  // The tire type key stands for the whole set: once it exists, none of the settings below are
  // written. A setting added to this list will therefore not reach cars that already have a tire
  // type.
  if (!car || store->HasKey(game::CarKey(car->carID, k::CurrentTireType.name))) return;
  LogInfo("car \"{}\" was never set up in the garage; giving it the new-car settings", car->carID);
  const std::string c(car->carID);
  profile.SetForCar(c, k::CurrentTireType, "Standard");
  profile.SetForCar(c, k::CurrentTireSizeID, car->stockTireSizeID);
  profile.SetForCar(c, k::CurrentRimID, car->stockRimID);
  profile.SetForCar(c, k::CurrentBodyColor, car->stockColor);
  profile.SetForCar(c, k::CurrentVinylType, "Plain");
  profile.SetForCar(c, k::CurrentVinylName, VinylTextureName(car->carID, 0));
  profile.SetForCar(c, k::CurrentVinylColor, Color{1, 1, 1, 1});
  profile.SetForCar(c, k::CurrentBodySoftness, 0.97f);
  profile.SetForCar(c, k::CurrentBodyMetallic, 0.0f);
  profile.SetForCar(c, k::CurrentSuspensionHeightValue, car->stockSuspensionHeight);
  profile.SetForCar(c, k::CurrentCamberValue, car->stockCamber);
}

}  // namespace cw::content
