/*
 * Keeps a road network in two arrays that only grow, and answers questions about it by scanning
 * them. An id is an index into its array, so a node has to be added before a road that names it.
 * Lane generation reads both arrays and turns each road of usable length into one offset polyline
 * per lane, listed in that lane's own direction of travel.
 */
#include "content/worlds/road_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cw::content {

int RoadGraph::AddNode(Vec3 position, int junctionId) {
  int id = static_cast<int>(nodes_.size());
  nodes_.push_back({id, position, junctionId});
  return id;
}

int RoadGraph::AddRoad(int from, int to, int lanesForward, int lanesBackward, float width, float speedLimit,
                       std::string name) {
  int id = static_cast<int>(roads_.size());
  roads_.push_back({id, from, to, lanesForward, lanesBackward, width, speedLimit, std::move(name)});
  return id;
}

std::vector<int> RoadGraph::RoadsAt(int node) const {
  std::vector<int> out;
  for (const Road& r : roads_)
    if (r.from == node || r.to == node) out.push_back(r.id);
  return out;
}

// The node must be one of the road's ends; for an unrelated node this returns the road's from
// node.
int RoadGraph::OtherEnd(int road, int node) const {
  const Road& r = this->road(road);
  return r.from == node ? r.to : r.from;
}

// Flood fill from node 0 over links stored both ways. A node is marked when pushed, not when
// popped, so loops and parallel roads cannot count it twice.
bool RoadGraph::IsConnected() const {
  if (nodes_.empty()) return true;
  std::vector<std::vector<int>> next(nodes_.size());
  for (const Road& r : roads_) {
    next[static_cast<size_t>(r.from)].push_back(r.to);
    next[static_cast<size_t>(r.to)].push_back(r.from);
  }
  std::vector<bool> seen(nodes_.size(), false);
  std::vector<int> open{0};
  seen[0] = true;
  size_t count = 1;
  while (!open.empty()) {
    int n = open.back();
    open.pop_back();
    for (int m : next[static_cast<size_t>(n)])
      if (!seen[static_cast<size_t>(m)]) {
        seen[static_cast<size_t>(m)] = true;
        ++count;
        open.push_back(m);
      }
  }
  return count == nodes_.size();
}

int RoadGraph::NearestNode(Vec3 point) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (const RoadNode& n : nodes_) {
    // Squared distance gives the same order without a root, and the strict comparison keeps the
    // earliest node on a tie.
    float dx = n.position.x - point.x, dz = n.position.z - point.z;
    float d = dx * dx + dz * dz;
    if (d < bestDistance) {
      bestDistance = d;
      best = n.id;
    }
  }
  return best;
}

std::vector<LanePolyline> RoadGraph::LaneCentreLines(float spacing, float junctionInset) const {
  std::vector<LanePolyline> out;
  // The floor keeps a zero or negative spacing from reaching the division below.
  spacing = std::max(spacing, 0.5f);
  for (const Road& r : roads_) {
    Vec3 a = node(r.from).position, b = node(r.to).position;
    Vec3 along = b - a;
    float length = along.Length();
    if (length < 1e-3f) continue;
    Vec3 dir = along * (1 / length);
    // On a sloping road the flat part of dir is shorter than 1, so it is normalised to keep lane
    // offsets in true metres.
    Vec3 right{dir.z, 0, -dir.x};
    right = right.Normalized();
    float startInset = node(r.from).junctionId >= 0 ? junctionInset : 0;
    float endInset = node(r.to).junctionId >= 0 ? junctionInset : 0;
    // Insets that would eat over 80% of a road are both dropped: on 20 m with 9 m at each end, 18
    // exceeds 16, so the lane runs the full length.
    if (startInset + endInset > length * 0.8f) startInset = endInset = 0;
    // A 12 m road with two lanes each way has 3 m lanes, centred at -4.5, -1.5, 1.5 and 4.5 m.
    float lane = r.laneWidth();
    // Lane centres measured from the road's left kerb (seen along from → to).
    auto offsetOf = [&](int slot) { return -r.width / 2 + lane * (static_cast<float>(slot) + 0.5f); };
    auto emit = [&](bool forward, int index, int slot) {
      LanePolyline l;
      l.road = r.id;
      l.forward = forward;
      l.index = index;
      l.speedLimit = r.speedLimit;
      l.fromNode = forward ? r.from : r.to;
      l.toNode = forward ? r.to : r.from;
      float off = offsetOf(slot);
      // s runs from the lane's own start, so a backward lane swaps the insets. Rounding the step
      // count up keeps gaps within the spacing: 92 m at 5 m gives 19 steps and 20 points.
      float s0 = forward ? startInset : endInset, s1 = length - (forward ? endInset : startInset);
      int steps = std::max(1, static_cast<int>(std::ceil((s1 - s0) / spacing)));
      for (int i = 0; i <= steps; ++i) {
        float s = s0 + (s1 - s0) * static_cast<float>(i) / static_cast<float>(steps);
        float t = forward ? s / length : 1 - s / length;
        l.points.push_back(Lerp(a, b, t) + right * off);
      }
      out.push_back(std::move(l));
    };
    // Slots 0 … backward−1 lie left of the centre (the backward lanes), the rest right of it.
    for (int i = 0; i < r.lanesForward; ++i) emit(true, i, r.lanesBackward + i);
    // Counted down so that index 0 is beside the centre: with two backward lanes, index 0 takes
    // slot 1 and index 1 takes slot 0.
    for (int i = 0; i < r.lanesBackward; ++i) emit(false, i, r.lanesBackward - 1 - i);
  }
  return out;
}

}  // namespace cw::content
