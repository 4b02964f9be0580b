/*
 * Looks up a car's catalogue record on its model prefab and settles which car ID to build from a
 * stored one, falling back to the starter car.
 */
#include "game/car/catalogue_record.h"

#include "game/car/car_asset_paths.h"
#include "game/car/stock_car_properties.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace cw::game {

StockCarProperties* FindCatalogueRecord(Resources& resources, std::string_view carId) {
  std::string path = CarPrefabPath(carId);
  GameObject* model = resources.Load(path);
  auto* record = model ? model->GetComponent<StockCarProperties>() : nullptr;
  // Keyed by path, so each missing record is reported separately. Callers must handle the null.
  if (!record) LogOnce(LogLevel::Error, "catalogue:" + path, "no catalogue record at \"{}\"", path);
  return record;
}

std::string CarIDToBuild(Resources& resources, std::string_view storedId) {
  if (storedId.empty()) return std::string(kStarterCarID);
  // The starter ID is accepted before any lookup, which spares a load.
  if (storedId == kStarterCarID || FindCatalogueRecord(resources, storedId)) return std::string(storedId);
  // With no starter record to fall back on, the unknown ID is returned unchanged.
  if (!FindCatalogueRecord(resources, kStarterCarID)) return std::string(storedId);
  LogOnce(LogLevel::Warning, "unknown car:" + std::string(LogValue(storedId)),
          "car \"{}\" is not in the catalogue; using the starter car \"{}\"", LogValue(storedId), kStarterCarID);
  return std::string(kStarterCarID);
}

}  // namespace cw::game
