#pragma once
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace cw::game {

class WaypointManager;

// The circuit's waypoint objects, in circuit order.
struct WaypointNodes {
  std::vector<Ref<Transform>> waypoints;
  Ref<WaypointManager> track;
};

// A point on the circuit: where it is and which way the circuit runs there.
struct RoutePoint {
  Vec3 position;
  Vec3 direction;  // unit length, or zero
};

// A closed circuit through an ordered ring of waypoints, read by distance along it. Distances
// are the straight waypoint-to-waypoint lengths (closing segment included); positions follow a
// Catmull-Rom curve through the waypoints when `smoothNodes` is set.
class WaypointManager : public Behaviour<WaypointManager> {
 public:
  static constexpr std::string_view kTypeName = "WaypointManager";

  WaypointNodes listWaypointNodes;
  bool smoothNodes = true;
  float editorVisualisationSubsteps = 100;
  Vec3 prev2OffSet{-10, 0, 0};

  float Length = 0;  // m
  int numNodes = 0;
  std::vector<Vec3> nodes;       // n + 1 entries, the last repeating waypoint 0
  std::vector<float> distances;  // cumulative, n + 1 entries

  const std::vector<Ref<Transform>>& Waypoints() const { return listWaypointNodes.waypoints; }

  // Any distance wraps round the circuit. With fewer than two waypoints, or all of them at one
  // point, the position is the first waypoint's (or zero) and the direction zero.
  RoutePoint GetRoutePoint(float dist);
  Vec3 GetRoutePosition(float dist);

  // Reads the waypoints' positions again (and the length with them).
  void CachePositionsAndDistances();
  // The same from positions given directly (content that lays the road before the scene runs).
  void CachePositions(const std::vector<Vec3>& points);

  void Awake() override;

 private:
  bool Usable() const { return numNodes > 1 && distances.size() == static_cast<size_t>(numNodes) + 1; }
};

}  // namespace cw::game
