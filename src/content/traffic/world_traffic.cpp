#include "content/traffic/world_traffic.h"

#include <vector>

#include "content/traffic/traffic_cars.h"
#include "content/traffic/traffic_player_link.h"
#include "content/worlds/road_graph.h"
#include "game/core/the_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/resources/resources.h"
#include "platform/traffic/road_lanes.h"
#include "platform/traffic/traffic_system.h"

namespace cw::content {

namespace {
constexpr float kJunctionInset = 8;      // m the lanes stop short of a junction node
constexpr float kSpawnNearest = 50;      // m from the player
constexpr float kFogHidesBeyond = 0.9f;  // of the far clip: the haze is near 90 % there
}  // namespace

std::shared_ptr<TrafficNetwork> BuildWorldLanes(const RoadGraph& graph) {
  int nodes = static_cast<int>(graph.nodes().size());
  std::vector<NodeLane> lanes;
  for (const LanePolyline& l : graph.LaneCentreLines(5, kJunctionInset)) {
    const Road& road = graph.road(l.road);
    lanes.push_back({l.points, l.fromNode, l.toNode, l.road, road.laneWidth(), l.speedLimit / 3.6f});
  }
  std::vector<bool> junction(static_cast<size_t>(nodes));
  for (const RoadNode& n : graph.nodes())
    junction[static_cast<size_t>(n.id)] = n.junctionId >= 0 || graph.RoadsAt(n.id).size() >= 3;
  return LinkLanesAtNodes(nodes, lanes, junction);
}

void AddWorldTraffic(Scene& scene, const RoadGraph& graph) {
  GameObject* root = scene.Find("Traffic");
  if (!root) {
    LogError("traffic: the scene \"{}\" has no \"Traffic\" root; no traffic", scene.name());
    return;
  }
  auto* traffic = root->AddComponent<TrafficSystem>();
  traffic->network = BuildWorldLanes(graph);
  for (GameObject* t : scene.engine().resources().LoadAll(kTrafficCarsFolder)) traffic->carTemplates.push_back(t);
  traffic->maxCars = TrafficSystem::MaxCarsForGraphicsLevel(game::TheManager::currentGraphicsLevel(scene.engine()));
  // The town's streets are walled by buildings, so a player sees a street or two, not a ring
  // 250 m out: cars come to life nearer (out of view), or down the street where the fog hides them.
  traffic->spawnRadiusMin = kSpawnNearest;
  traffic->hiddenDepth = kFogHidesBeyond;
  root->AddComponent<TrafficPlayerLink>();
}

}  // namespace cw::content
