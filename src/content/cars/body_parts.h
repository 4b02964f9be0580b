#pragma once
#include <memory>
#include <string>

#include "platform/core/game_object.h"

namespace cw {
class Resources;
}

namespace cw::content {

struct CarCatalogueEntry;

// A car's add-on parts, each with its PartProperties, modelled in the car's own space so they sit
// right when placed on its parts anchor unturned: spoilers "CarParts/" + id + "/Spoilers/" and
// hoods "/Hoods/", part numbers "010", "020", "030" ("010" the stock spoiler).
inline constexpr int kBodyPartVariants = 3;
std::string SpoilerPath(std::string_view carId, int variant);
std::string HoodPath(std::string_view carId, int variant);
std::string BodyPartNo(int variant);

std::unique_ptr<GameObject> BuildSpoiler(Resources& resources, const CarCatalogueEntry& car, int catalogueIndex,
                                         int variant);
std::unique_ptr<GameObject> BuildHood(Resources& resources, const CarCatalogueEntry& car, int catalogueIndex,
                                      int variant);

}  // namespace cw::content
