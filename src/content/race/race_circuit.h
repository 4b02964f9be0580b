#pragma once
#include <vector>

#include "platform/core/math.h"

namespace cw::content::race {

inline constexpr float kCircuitLength = 1860;  // m, straight waypoint-to-waypoint, closing leg included
inline constexpr float kRoadWidth = 12;        // m

// The race circuit's 24 waypoints, WP00 on the start line with the main straight running along
// +z from it: the main straight, a hairpin, a back section with an S of two sweepers and a
// chicane, then two corners onto the main straight again. Corner radii 60–120 m. Scaled so the
// waypoint polyline is exactly kCircuitLength.
std::vector<Vec3> CircuitWaypoints();

}  // namespace cw::content::race
