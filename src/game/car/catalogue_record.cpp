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
  if (!record) LogOnce(LogLevel::Error, "catalogue:" + path, "no catalogue record at \"{}\"", path);
  return record;
}

}  // namespace cw::game
