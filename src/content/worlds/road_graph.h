#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace cw::content {

// The road network of a driving world, as plain data. It is the single source of the road
// meshes and colliders, the traffic lanes and the challenge checkpoints, so the three always
// agree. Positions are world metres; y is the height of the road surface the car drives on.

struct RoadNode {
  int id = 0;
  Vec3 position;        // m, on the road surface
  int junctionId = -1;  // the junction this node belongs to (several nodes for a roundabout), or -1
};

// A straight road between two nodes. Lanes run on the right of their direction (left-handed,
// y up: heading +z, the right is +x).
struct Road {
  int id = 0;
  int from = 0;  // node ids
  int to = 0;
  int lanesForward = 1;   // lanes running from → to
  int lanesBackward = 1;  // lanes running to → from (0 for a one-way road)
  float width = 10;       // m, kerb to kerb
  float speedLimit = 50;  // km/h
  std::string name;       // "Grid", "Ring", "Roundabout", "Stub": what kind of road it is

  int laneCount() const { return lanesForward + lanesBackward; }
  float laneWidth() const { return laneCount() > 0 ? width / static_cast<float>(laneCount()) : width; }
};

// One lane's centre line: points on the road surface from the lane's start to its end.
struct LanePolyline {
  int road = 0;
  bool forward = true;    // runs from → to
  int index = 0;          // 0 = the lane nearest the road's centre line
  float speedLimit = 50;  // km/h
  int fromNode = 0;       // the node the lane leaves (for forward lanes, road.from)
  int toNode = 0;         // the node it enters
  std::vector<Vec3> points;
};

class RoadGraph {
 public:
  int AddNode(Vec3 position, int junctionId = -1);
  // Joins two existing nodes; returns the road id.
  int AddRoad(int from, int to, int lanesForward, int lanesBackward, float width, float speedLimit, std::string name);

  const std::vector<RoadNode>& nodes() const { return nodes_; }
  const std::vector<Road>& roads() const { return roads_; }
  const RoadNode& node(int id) const { return nodes_[static_cast<size_t>(id)]; }
  const Road& road(int id) const { return roads_[static_cast<size_t>(id)]; }
  // Roads touching a node, in the order they were added.
  std::vector<int> RoadsAt(int node) const;
  // The node at the other end of `road` from `node`.
  int OtherEnd(int road, int node) const;
  // True when every node can be reached from every other along roads (ignoring direction).
  bool IsConnected() const;
  // The node nearest a point (x-z distance), or -1 in an empty graph.
  int NearestNode(Vec3 point) const;

  // Every lane's centre line, points at most `spacing` metres apart, each on the surface. Lanes
  // stop `junctionInset` metres short of a junction node so they do not cross the junction box.
  std::vector<LanePolyline> LaneCentreLines(float spacing = 5, float junctionInset = 0) const;

 private:
  std::vector<RoadNode> nodes_;
  std::vector<Road> roads_;
};

}  // namespace cw::content
