#pragma once
#include <vector>

#include "platform/core/math.h"

namespace cw {

// One direction of travel along a road: a polyline with its cumulative length, so a car is just
// (lane, distance along it).
struct TrafficLane {
  std::vector<Vec3> points;       // on the road surface, in driving order
  std::vector<float> cumulative;  // m from the first point to each point (Finish fills it)
  float width = 3.5f;             // m
  float speedLimit = 13.9f;       // m/s
  std::vector<int> successors;    // lanes a car may take at the end
  int junction = -1;              // the junction the lane's end enters; -1: none (a plain bend)

  float length() const { return cumulative.empty() ? 0 : cumulative.back(); }
};

// Where a lane passes a distance along it.
struct LaneSample {
  Vec3 position;
  Vec3 direction;  // unit, along the lane
};

// The lanes of a world. Content builds it once; every traffic system on it shares it read-only.
class TrafficNetwork {
 public:
  // Returns the new lane's index. Fewer than two points make an empty lane no car enters.
  int AddLane(std::vector<Vec3> points, float width = 3.5f, float speedLimit = 13.9f, int junction = -1);
  void Connect(int from, int to);

  const std::vector<TrafficLane>& lanes() const { return lanes_; }
  const TrafficLane& lane(int i) const { return lanes_[i]; }
  int laneCount() const { return static_cast<int>(lanes_.size()); }
  int junctionCount() const { return junctionCount_; }

  // Distance is clamped to the lane.
  LaneSample Sample(int lane, float distance) const;
  // Horizontal distance from a point to the lane's centre line (tests and checks).
  float DistanceToLane(int lane, Vec3 point) const;

 private:
  std::vector<TrafficLane> lanes_;
  int junctionCount_ = 0;
};

}  // namespace cw
