#pragma once
#include <memory>

namespace cw {
class Scene;
class TrafficNetwork;
}  // namespace cw

namespace cw::content {

class RoadGraph;

// The traffic lanes of a road graph: every lane centre line (half a lane off the road's centre,
// on the road surface, stopped short of junctions) joined at the nodes by connector curves; the
// graph's junction nodes, and nodes where three or more roads meet, take one car at a time.
std::shared_ptr<TrafficNetwork> BuildWorldLanes(const RoadGraph& graph);

// Puts a TrafficSystem with the town's car templates on the scene's "Traffic" root (the root is
// left active or not as placed: the driving set-up switches it), sized by the graphics level,
// and a link that hands it the player's car once the car is built.
void AddWorldTraffic(Scene& scene, const RoadGraph& graph);

}  // namespace cw::content
