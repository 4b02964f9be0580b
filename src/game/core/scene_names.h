#pragma once
#include <string_view>

namespace cw::game::scenes {

// Scenes the game loads or tests by name, in build order from "Splash" (build index 0).
inline constexpr std::string_view kSplash = "Splash";
inline constexpr std::string_view kSceneLoader = "SceneLoader";
inline constexpr std::string_view kMainGarage = "MainGarage";
inline constexpr std::string_view kFreeroam = "Freeroam2";
inline constexpr std::string_view kStoryFreeroam = "Freeroam2 2";  // reached as a map's scene
inline constexpr std::string_view kStunt = "Stunt";
inline constexpr std::string_view kTuningShop = "TuningShop";
inline constexpr std::string_view kCarShop = "CarShop";

// A showroom scene: the garage or one of the two shops that reuse its controller and screens. The
// car assembly builds the showroom's cars there, and the driving scenes' car everywhere else.
constexpr bool IsShowroomScene(std::string_view scene) {
  return scene == kMainGarage || scene == kTuningShop || scene == kCarShop;
}

// Values of TheManager::currentScene.
inline constexpr std::string_view kGarageLabel = "MainGarage";
inline constexpr std::string_view kGameplayLabel = "Gameplay";

}  // namespace cw::game::scenes
