/*
 * Stores lanes as polylines with running lengths and answers position queries on them. AddLane
 * fixes the lengths that Sample later searches, and Connect needs both lanes added first. The two
 * queries index lanes unchecked, so callers must pass a valid lane index.
 */
#include "platform/traffic/traffic_network.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cw {

int TrafficNetwork::AddLane(std::vector<Vec3> points, float width, float speedLimit, int junction) {
  TrafficLane lane;
  lane.points = std::move(points);
  lane.width = width;
  lane.speedLimit = speedLimit;
  lane.junction = junction;
  lane.cumulative.reserve(lane.points.size());
  float total = 0;
  for (size_t i = 0; i < lane.points.size(); ++i) {
    if (i > 0) total += Distance(lane.points[i - 1], lane.points[i]);
    lane.cumulative.push_back(total);
  }
  if (lane.points.size() < 2) lane.cumulative.assign(lane.points.size(), 0);
  // Highest id plus one, so ids may have gaps; -1 leaves the count alone.
  junctionCount_ = std::max(junctionCount_, junction + 1);
  lanes_.push_back(std::move(lane));
  return static_cast<int>(lanes_.size()) - 1;
}

void TrafficNetwork::Connect(int from, int to) {
  // Indices out of range are ignored, and a repeated link is stored once.
  if (from < 0 || to < 0 || from >= laneCount() || to >= laneCount()) return;
  auto& next = lanes_[from].successors;
  if (std::find(next.begin(), next.end(), to) == next.end()) next.push_back(to);
}

LaneSample TrafficNetwork::Sample(int laneIndex, float distance) const {
  const TrafficLane& lane = lanes_[laneIndex];
  if (lane.points.size() < 2) return {lane.points.empty() ? Vec3{} : lane.points[0], Vec3::Forward()};
  const auto& c = lane.cumulative;
  distance = std::clamp(distance, 0.0f, c.back());
  // First point beyond the distance: the segment is [i - 1, i].
  size_t i = static_cast<size_t>(std::upper_bound(c.begin(), c.end(), distance) - c.begin());
  // With lengths 0, 10, 25, a distance of 12 picks i = 2 and t = 2/15. At 25 no point lies beyond,
  // so i = 3 is pulled back to 2 and t is 1.
  i = std::clamp<size_t>(i, 1, c.size() - 1);
  Vec3 a = lane.points[i - 1], b = lane.points[i];
  float span = c[i] - c[i - 1];
  float t = span > 0 ? (distance - c[i - 1]) / span : 0;
  Vec3 dir = span > 0 ? (b - a) * (1 / span) : Vec3::Forward();
  return {Lerp(a, b, t), dir};
}

// Projects the point onto each segment with heights ignored and keeps the nearest; a lane without
// segments gives infinity.
float TrafficNetwork::DistanceToLane(int laneIndex, Vec3 point) const {
  const TrafficLane& lane = lanes_[laneIndex];
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 1; i < lane.points.size(); ++i) {
    Vec3 a = lane.points[i - 1], b = lane.points[i];
    Vec3 ab{b.x - a.x, 0, b.z - a.z}, ap{point.x - a.x, 0, point.z - a.z};
    float len2 = ab.SqrLength();
    float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0;
    best = std::min(best, (ap - ab * t).Length());
  }
  return best;
}

}  // namespace cw
