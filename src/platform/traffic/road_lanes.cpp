/*
 * Turns a graph of nodes and two-way roads into a lane network. BuildRoadLanes trims each centre
 * line back from its nodes, offsets it once per direction and counts road ends to find junctions.
 * LinkLanesAtNodes adds those lanes to a fresh network, then bridges the gaps at each node with
 * curved connectors; it can also be called directly with lanes made elsewhere. Roads or lanes with
 * too few points or a node out of range are skipped without an error.
 */
#include "platform/traffic/road_lanes.h"

#include <algorithm>
#include <cmath>

namespace cw {

namespace {

// Works in the horizontal plane: heading +z gives +x. A zero or vertical direction has no
// horizontal right, so a fixed one is returned.
Vec3 RightOf(Vec3 d) {
  Vec3 r{d.z, 0, -d.x};
  return r.SqrLength() > 0 ? r.Normalized() : Vec3::Right();
}

// The polyline from `trimStart` metres after its start to `trimEnd` metres before its end.
std::vector<Vec3> Trim(const std::vector<Vec3>& line, float trimStart, float trimEnd) {
  float total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += Distance(line[i - 1], line[i]);
  float room = total - 5;  // keep at least 5 m of lane
  // Both trims shrink by the same factor. A 12 m line trimmed 7 m at each end has 7 m of room, so
  // k is 0.5 and 3.5 m goes from each end, leaving 5 m. A line of 5 m or less is not trimmed.
  if (trimStart + trimEnd > room) {
    float k = room > 0 ? room / (trimStart + trimEnd) : 0;
    trimStart *= k;
    trimEnd *= k;
  }
  float from = trimStart, to = total - trimEnd;
  std::vector<Vec3> out;
  float at = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    Vec3 a = line[i - 1], b = line[i];
    float len = Distance(a, b);
    float next = at + len;
    auto point = [&](float s) { return len > 0 ? Lerp(a, b, (s - at) / len) : a; };
    if (out.empty() && next >= from) out.push_back(point(from));
    // Strict comparisons keep a vertex lying exactly on either cut from being added twice.
    if (!out.empty() && next < to && next > from) out.push_back(b);
    if (next >= to) {
      out.push_back(point(to));
      break;
    }
    at = next;
  }
  return out;
}

// Offsets a polyline sideways by `offset` metres (positive: to the right of travel).
std::vector<Vec3> Offset(const std::vector<Vec3>& line, float offset) {
  std::vector<Vec3> out(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    // Needs at least two points. End points have one neighbour, so they reuse that segment's
    // direction; inner points use the average of both.
    Vec3 before = i > 0 ? line[i] - line[i - 1] : line[1] - line[0];
    Vec3 after = i + 1 < line.size() ? line[i + 1] - line[i] : before;
    Vec3 r = RightOf(before.Normalized() + after.Normalized());
    out[i] = line[i] + r * offset;
  }
  return out;
}

// A quadratic curve from `a` (heading `da`) to `b` (heading `db`), through the meeting point of
// the two headings when they cross ahead, in `segments` pieces.
std::vector<Vec3> Connector(Vec3 a, Vec3 da, Vec3 b, Vec3 db) {
  float cross = da.x * db.z - da.z * db.x;
  // With the midpoint as control the curve is a straight line, which suits headings that are
  // nearly parallel or do not meet ahead.
  Vec3 control = (a + b) * 0.5f;
  Vec3 ab = b - a;
  if (std::abs(cross) > 0.05f) {
    // Distance along da to the line through b. From (0, 0, 0) heading +z to (4, 0, 4) heading +x,
    // cross is -1 and t is 4, so the control is the corner (0, 0, 4). The upper bound below
    // rejects meeting points far beyond both ends.
    float t = (ab.x * db.z - ab.z * db.x) / cross;
    if (t > 0 && t < 2 * ab.Length() + 1) control = a + da * t;
  } else if (Dot(da, db) < 0) {
    // A U-turn: two control points ahead of both ends.
    float reach = std::max(3.0f, ab.Length());
    std::vector<Vec3> out;
    Vec3 p1 = a + da * reach, p2 = b - db * reach;
    for (int i = 0; i <= 8; ++i) {
      float t = i / 8.0f, u = 1 - t;
      out.push_back(a * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + b * (t * t * t));
    }
    return out;
  }
  std::vector<Vec3> out;
  for (int i = 0; i <= 6; ++i) {
    float t = i / 6.0f, u = 1 - t;
    out.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
  }
  return out;
}

Vec3 EndDirection(const std::vector<Vec3>& line) { return (line.back() - line[line.size() - 2]).Normalized(); }
Vec3 StartDirection(const std::vector<Vec3>& line) { return (line[1] - line[0]).Normalized(); }

}  // namespace

std::shared_ptr<TrafficNetwork> LinkLanesAtNodes(int nodeCount, const std::vector<NodeLane>& lanes,
                                                 const std::vector<bool>& junction) {
  auto network = std::make_shared<TrafficNetwork>();
  std::vector<std::vector<int>> arriving(nodeCount), leaving(nodeCount);
  // Indexed by lane index: the network starts empty and each accepted lane adds one entry.
  // Connectors come later and are never looked up here.
  std::vector<int> laneRoad;
  auto inRange = [nodeCount](int n) { return n >= 0 && n < nodeCount; };
  for (const NodeLane& l : lanes) {
    if (l.points.size() < 2 || !inRange(l.fromNode) || !inRange(l.toNode)) continue;
    bool isJunction = static_cast<size_t>(l.toNode) < junction.size() && junction[l.toNode];
    int index = network->AddLane(l.points, l.width, l.speedLimit, isJunction ? l.toNode : -1);
    arriving[l.toNode].push_back(index);
    leaving[l.fromNode].push_back(index);
    laneRoad.push_back(l.road);
  }
  for (int node = 0; node < nodeCount; ++node) {
    // Stays true only if every arriving and leaving pair belongs to the same road; then the U-turn
    // is the only way on.
    bool deadEnd = true;
    for (int in : arriving[node])
      for (int out : leaving[node]) deadEnd &= laneRoad[in] == laneRoad[out];
    for (int in : arriving[node])
      for (int out : leaving[node]) {
        if (laneRoad[in] == laneRoad[out] && !deadEnd) continue;
        const TrafficLane& a = network->lane(in);
        const TrafficLane& b = network->lane(out);
        Vec3 da = EndDirection(a.points), db = StartDirection(b.points);
        std::vector<Vec3> curve = Connector(a.points.back(), da, b.points.front(), db);
        float speed = std::min(a.speedLimit, b.speedLimit);
        // A dot product below 0.9 means the heading changes by more than about 26 degrees.
        if (Dot(da, db) < 0.9f) speed = std::min(speed, 8.0f);  // m/s through a turn
        // Read before AddLane, which may reallocate the lane storage and leave a and b dangling.
        float width = a.width;
        int link = network->AddLane(std::move(curve), width, speed);
        network->Connect(in, link);
        network->Connect(link, out);
      }
  }
  return network;
}

std::shared_ptr<TrafficNetwork> BuildRoadLanes(int nodeCount, const std::vector<TrafficRoad>& roads,
                                               float junctionRadius) {
  // Counts road ends, so a road that starts and ends at the same node adds two.
  std::vector<int> degree(nodeCount, 0);
  auto valid = [nodeCount](const TrafficRoad& r) {
    return r.centre.size() >= 2 && r.from >= 0 && r.to >= 0 && r.from < nodeCount && r.to < nodeCount;
  };
  for (const TrafficRoad& r : roads)
    if (valid(r)) {
      ++degree[r.from];
      ++degree[r.to];
    }
  std::vector<NodeLane> lanes;
  for (size_t ri = 0; ri < roads.size(); ++ri) {
    const TrafficRoad& r = roads[ri];
    if (!valid(r)) continue;
    std::vector<Vec3> trimmed = Trim(r.centre, junctionRadius, junctionRadius);
    if (trimmed.size() < 2) continue;
    // Reversing the line puts its right-hand side across the road, so the same positive offset
    // serves both directions.
    std::vector<Vec3> backwards(trimmed.rbegin(), trimmed.rend());
    float half = r.laneWidth * 0.5f;
    int road = static_cast<int>(ri);
    lanes.push_back({Offset(trimmed, half), r.from, r.to, road, r.laneWidth, r.speedLimit});
    lanes.push_back({Offset(backwards, half), r.to, r.from, road, r.laneWidth, r.speedLimit});
  }
  std::vector<bool> junction(nodeCount);
  for (int n = 0; n < nodeCount; ++n) junction[n] = degree[n] >= 3;
  return LinkLanesAtNodes(nodeCount, lanes, junction);
}

}  // namespace cw
