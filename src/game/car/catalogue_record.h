#pragma once
#include <string_view>

namespace cw {
class Resources;
}

namespace cw::game {

class StockCarProperties;

// The catalogue record on the car model's template, read without instantiating it; null (logged
// once per ID) when no model has that ID.
StockCarProperties* FindCatalogueRecord(Resources& resources, std::string_view carId);

}  // namespace cw::game
