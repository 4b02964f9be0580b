/*
 * Turns an ordered ring of waypoints into a closed route read by distance. The cache functions
 * fill `nodes`, `distances`, `numNodes` and `Length` together; GetRoutePosition then finds the
 * segment a distance falls in and interpolates along it. GetRoutePoint reads two nearby positions
 * to get a direction as well.
 */
#include "game/race/waypoint_manager.h"

#include <algorithm>
#include <cmath>

#include "game/race/catmull_rom.h"

namespace cw::game {

void WaypointManager::Awake() {
  listWaypointNodes.track = this;
  numNodes = static_cast<int>(listWaypointNodes.waypoints.size());
  if (numNodes > 1) CachePositionsAndDistances();
}

void WaypointManager::CachePositionsAndDistances() {
  std::vector<Vec3> points;
  // References that give no transform are left out, so numNodes can end up below the size of the
  // waypoint list.
  for (const Ref<Transform>& w : listWaypointNodes.waypoints)
    if (Transform* t = w.Get()) points.push_back(t->position());
  CachePositions(points);
}

void WaypointManager::CachePositions(const std::vector<Vec3>& points) {
  const size_t n = points.size();
  numNodes = static_cast<int>(n);
  nodes.assign(n + 1, Vec3{});
  distances.assign(n + 1, 0.0f);
  float d = 0;
  for (size_t i = 0; i <= n && n > 0; ++i) {
    const Vec3 a = points[i % n], b = points[(i + 1) % n];
    nodes[i] = a;
    distances[i] = d;
    d += Distance(a, b);
  }
  Length = n > 1 ? distances[n] : 0;
}

Vec3 WaypointManager::GetRoutePosition(float dist) {
  if (Length == 0 && !distances.empty()) Length = distances.back();
  if (!Usable() || Length <= 0) {
    // Nothing to follow: stand on the first waypoint.
    const auto& points = listWaypointNodes.waypoints;
    if (!nodes.empty()) return nodes[0];
    if (!points.empty() && points[0].Get()) return points[0]->position();
    return {};
  }
  const int n = numNodes;
  // With distances 0, 10, 30, 40 and dist -5, floor gives -1 and dist becomes 35; the search stops
  // at point 3 and i is (35 - 30) / (40 - 30) = 0.5, halfway along the closing segment.
  dist = std::clamp(dist - std::floor(dist / Length) * Length, 0.0f, Length);
  int point = 0;
  while (point < n && distances[static_cast<size_t>(point)] < dist) ++point;
  // At dist 0 the search stops at point 0 and p1 wraps to the last waypoint; i then works out as
  // 1, which still lands on waypoint 0.
  const int p1 = (point - 1 + n) % n;
  const int p2 = point;
  const float d1 = distances[static_cast<size_t>(p1)], d2 = distances[static_cast<size_t>(p2)];
  const float i = d1 == d2 ? 0.0f : std::clamp((dist - d1) / (d2 - d1), 0.0f, 1.0f);
  if (smoothNodes) {
    const int p0 = (point - 2 + n) % n;
    const int p3 = (point + 1) % n;
    return CatmullRom(nodes[static_cast<size_t>(p0)], nodes[static_cast<size_t>(p1)],
                      nodes[static_cast<size_t>(point % n)], nodes[static_cast<size_t>(p3)], i);
  }
  const Vec3 a = nodes[static_cast<size_t>(p1)], b = nodes[static_cast<size_t>(point)];
  return a + (b - a) * i;
}

RoutePoint WaypointManager::GetRoutePoint(float dist) {
  const Vec3 a = GetRoutePosition(dist);
  const Vec3 b = GetRoutePosition(dist + 0.1f);
  const Vec3 delta = b - a;
  return {a, delta.Length() > 0.00001f ? delta.Normalized() : Vec3{}};
}

}  // namespace cw::game
