#pragma once
#include <memory>
#include <vector>

#include "platform/traffic/road_lanes.h"

namespace cw::testing {

// A town of straight two-way streets: `columns` × `rows` nodes `spacing` metres apart on flat
// ground at height 0, every neighbour joined.
inline std::shared_ptr<TrafficNetwork> GridLanes(int columns, int rows, float spacing, float speedLimit = 13.9f) {
  std::vector<TrafficRoad> roads;
  auto node = [columns](int x, int z) { return z * columns + x; };
  auto at = [spacing](int x, int z) { return Vec3{x * spacing, 0, z * spacing}; };
  for (int z = 0; z < rows; ++z)
    for (int x = 0; x < columns; ++x) {
      if (x + 1 < columns) roads.push_back({node(x, z), node(x + 1, z), {at(x, z), at(x + 1, z)}, 3.5f, speedLimit});
      if (z + 1 < rows) roads.push_back({node(x, z), node(x, z + 1), {at(x, z), at(x, z + 1)}, 3.5f, speedLimit});
    }
  return BuildRoadLanes(columns * rows, roads);
}

}  // namespace cw::testing
