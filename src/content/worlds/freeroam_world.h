#pragma once

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// "Freeroam2"'s world: ground, roads, town, ring road, harbour and countryside edges, the sun,
// sky and fog, and every named object the driving scene finds ("CarStart", "EventsParent",
// "Traffic" (an empty root the traffic system fills), zones, pickups, shops, stations, props).
// The driving rig (GamePlayManager, MenuController, HUD) is added by the scene's registration.
void BuildFreeroamWorld(Engine& engine, Scene& scene);

}  // namespace cw::content
