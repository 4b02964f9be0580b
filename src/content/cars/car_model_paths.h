#pragma once
#include <string>
#include <string_view>

namespace cw::content {

// Car assets that only the car models name (the assembly's own paths are in game/car).
inline std::string RimPath(std::string_view partNo) { return "Wheels/Rims/" + std::string(partNo); }
inline constexpr std::string_view kTireType = "Standard";
inline std::string EngineSoundPath(int cylinders) { return "CarSounds/Engine" + std::to_string(cylinders); }
inline constexpr std::string_view kSkidSound = "CarSounds/Skid";
inline constexpr std::string_view kOffroadClip = "CarSounds/Offroad";
inline constexpr std::string_view kDoorAnimator = "CarAnimations/Door";

}  // namespace cw::content
