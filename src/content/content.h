#pragma once
#include <array>
#include <string_view>

namespace cw {
class Engine;
}

namespace cw::content {

// Registers every scene, template and asset of the game with the engine.
void RegisterContent(Engine& engine);

// The scenes for trying things out (README). Started with `--scene`, they run on a profile kept in
// memory unless `--profile` names one: building a test car writes new-car defaults, and a test scene
// must not change the player's profile.
inline constexpr std::array<std::string_view, 6> kDeveloperScenes = {
    "TestTrack", "Arena", "CameraTest", "CarPhotoPlay", "CarPhotoDisplay", "MarketPreview"};

constexpr bool IsDeveloperScene(std::string_view scene) {
  for (std::string_view s : kDeveloperScenes)
    if (s == scene) return true;
  return false;
}

}  // namespace cw::content
