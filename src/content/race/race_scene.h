#pragma once
#include <string>
#include <vector>

namespace cw {
class Engine;
class Scene;
}  // namespace cw
namespace cw::game {
class CarEngine;
class WaypointManager;
}  // namespace cw::game

namespace cw::content::race {

inline constexpr const char* kRaceSceneName = "Race";
inline constexpr const char* kRaceMenuTemplate = "Race/Menu";

// The circuit and its cars on the grid, 2 abreast and 8 m apart behind WP00. Car 0 is the
// player's (when `withPlayer`), the rest are computer drivers of the catalogue designs in turn.
struct RaceWorld {
  game::WaypointManager* circuit = nullptr;
  std::vector<game::CarEngine*> cars;
};
RaceWorld BuildRaceWorld(Scene& scene, int carCount, bool withPlayer, const std::string& playerCarId);

// The race: the world with four cars, the race controller, cameras, start lights and HUD. The
// player's car is the profile's current car.
void BuildRaceScene(Scene& scene);

// Registers "Race/Menu" and the scene "Race".
void RegisterRaceScene(Engine& engine);

}  // namespace cw::content::race
