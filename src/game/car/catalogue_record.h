#pragma once
#include <string>
#include <string_view>

namespace cw {
class Resources;
}

namespace cw::game {

class StockCarProperties;

// The catalogue record on the car model's template, read without instantiating it; null (logged
// once per ID) when no model has that ID.
StockCarProperties* FindCatalogueRecord(Resources& resources, std::string_view carId);

// The car every profile starts with.
inline constexpr std::string_view kStarterCarID = "010";

// The one rule for a stored car ID: an empty ID, or one that names no car in the catalogue, is the
// starter car (when the starter itself is there); every other ID is kept. The stored key is not
// rewritten: a later catalogue may know the car.
std::string CarIDToBuild(Resources& resources, std::string_view storedId);

}  // namespace cw::game
