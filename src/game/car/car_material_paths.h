#pragma once
#include <string_view>

namespace cw::game::car_materials {

// Shared car materials by path: every car and every build uses the same instance of each, so a
// colour set in the garage shows on the car the driving scene builds.
inline constexpr std::string_view kRim = "CarMaterials/rim";
inline constexpr std::string_view kTireSide = "CarMaterials/tire_side";
inline constexpr std::string_view kDisk = "CarMaterials/disk";
inline constexpr std::string_view kDiskDiffuse = "CarMaterials/diskDiffuse";
inline constexpr std::string_view kWheelsLOD = "CarMaterials/WheelsLOD";
inline constexpr std::string_view kCarLed = "CarMaterials/carled";
// What the paint screens colour.
inline constexpr std::string_view kHood = "CarMaterials/hood";
inline constexpr std::string_view kRoof = "CarMaterials/roof";
inline constexpr std::string_view kSpoiler = "CarMaterials/spoiler";
inline constexpr std::string_view kCaliper = "CarMaterials/caliper";
inline constexpr std::string_view kWindow = "CarMaterials/window";
inline constexpr std::string_view kSideBackWindow = "CarMaterials/sideBackWindow";

inline constexpr std::string_view kSkidMat = "Misc/SkidMat";

}  // namespace cw::game::car_materials

namespace cw::game::car_effects {

// Per-car effects created with the drivable car.
inline constexpr std::string_view kNosLightEffect = "Misc/NosLightEffect";
inline constexpr std::string_view kHeadLight = "Misc/HeadLight";
inline constexpr std::string_view kCinematicCameraPositions = "Misc/CinematicCameraPositions";
inline constexpr std::string_view kOffroadSound = "Misc/OffroadSound";

}  // namespace cw::game::car_effects
