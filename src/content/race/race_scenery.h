#pragma once

namespace cw {
class GameObject;
class Random;
class Renderer;
class Scene;
}  // namespace cw
namespace cw::game {
class WaypointManager;
}

namespace cw::content::race {

// The start gantry over WP00: a body whose material shows red or green and three lamp discs.
struct StartGantry {
  GameObject* lamps[3] = {};
  Renderer* body = nullptr;
};

// Tyre-wall barriers along both sides (one shared mesh and material), a grandstand beside the
// main straight and trees scattered over the grass clear of the road.
void AddScenery(Scene& scene, game::WaypointManager& route, Random& random);
StartGantry AddStartGantry(Scene& scene, game::WaypointManager& route);

}  // namespace cw::content::race
