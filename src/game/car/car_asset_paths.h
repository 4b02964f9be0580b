#pragma once
#include <string>
#include <string_view>

namespace cw::game {

// Where car assets are found by path; id is the three-digit car ID.
inline constexpr std::string_view kCarPrefabsFolder = "CarPrefabs/";

// "CarPrefabs/010_Car": the car model, also read as its catalogue record alone.
std::string CarPrefabPath(std::string_view carId);
// "CarPartsSimple/010_PartsSimple": the garage's display parts of the car.
std::string CarPartsSimplePath(std::string_view carId);
std::string CarSpoilersFolder(std::string_view carId);  // "CarParts/010/Spoilers/"
std::string CarHoodsFolder(std::string_view carId);     // "CarParts/010/Hoods/"
std::string BrakeLightMaterialPath(std::string_view carId);
std::string CarShadowPath(std::string_view carId);
// "Wheels/Tires/Standard/040_Tire".
std::string TirePath(std::string_view tireType, std::string_view tireSizeId);
std::string TireFolder(std::string_view tireType);

}  // namespace cw::game
