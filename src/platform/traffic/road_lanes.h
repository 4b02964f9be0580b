#pragma once
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/traffic/traffic_network.h"

namespace cw {

// A two-way road between two nodes of a road graph, as its centre line on the road surface.
struct TrafficRoad {
  int from = 0, to = 0;      // node indices; the centre line runs from `from` to `to`
  std::vector<Vec3> centre;  // m, at least two points
  float laneWidth = 3.5f;    // m, one lane each way
  float speedLimit = 13.9f;  // m/s
};

// One lane of a road graph, already on its side of the road: its centre line from the node it
// leaves to the node it enters.
struct NodeLane {
  std::vector<Vec3> points;  // m, on the road surface
  int fromNode = 0, toNode = 0;
  int road = 0;              // lanes of one road never U-turn into each other except at a dead end
  float width = 3.5f;        // m
  float speedLimit = 13.9f;  // m/s
};

// The network of `lanes` joined at the nodes: short connector lanes (smooth curves) join every
// lane arriving at a node to every lane of another road leaving it (U-turns only at dead ends).
// Lanes arriving at a node with `junction[node]` set carry the node's index as their junction id.
std::shared_ptr<TrafficNetwork> LinkLanesAtNodes(int nodeCount, const std::vector<NodeLane>& lanes,
                                                 const std::vector<bool>& junction);

// Lanes for right-hand traffic on a road graph: each road gives one lane each way, its centre
// line offset by half a lane and trimmed back from the nodes by `junctionRadius`; short
// connector lanes (smooth curves) join every lane arriving at a node to every lane leaving it,
// U-turns only at dead ends. Nodes where three or more roads meet are junctions: the lanes
// arriving there carry the node's index as their junction id.
std::shared_ptr<TrafficNetwork> BuildRoadLanes(int nodeCount, const std::vector<TrafficRoad>& roads,
                                               float junctionRadius = 7);

}  // namespace cw
