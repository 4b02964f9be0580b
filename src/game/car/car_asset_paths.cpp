/*
 * Builds the resource paths of a car's assets by pasting IDs into fixed patterns, without checking
 * that anything exists there. Builders named as folders end in a slash, so an asset name can be
 * appended directly.
 */
#include "game/car/car_asset_paths.h"

#include <fmt/format.h>

namespace cw::game {

// The ID goes in unchanged, so an empty one gives "CarPrefabs/_Car".
std::string CarPrefabPath(std::string_view carId) { return fmt::format("{}{}_Car", kCarPrefabsFolder, carId); }
std::string CarPartsSimplePath(std::string_view carId) { return fmt::format("CarPartsSimple/{}_PartsSimple", carId); }
std::string CarSpoilersFolder(std::string_view carId) { return fmt::format("CarParts/{}/Spoilers/", carId); }
std::string CarHoodsFolder(std::string_view carId) { return fmt::format("CarParts/{}/Hoods/", carId); }
std::string BrakeLightMaterialPath(std::string_view carId) { return fmt::format("BrakeLightMaterials/{}", carId); }
std::string CarShadowPath(std::string_view carId) { return fmt::format("CarShadows/{}", carId); }
std::string TirePath(std::string_view tireType, std::string_view tireSizeId) {
  return fmt::format("Wheels/Tires/{}/{}_Tire", tireType, tireSizeId);
}
// Must stay the same prefix that TirePath writes.
std::string TireFolder(std::string_view tireType) { return fmt::format("Wheels/Tires/{}/", tireType); }

}  // namespace cw::game
