#pragma once
#include <array>

#include "content/worlds/road_graph.h"

namespace cw::content::freeroam {

// The plan of "Freeroam2": a 1.2 km square. A 9 × 9 road grid 120 m apart whose outer square is
// the ring road (x, z = ±480); a roundabout replaces the centre crossing; three stub roads lead
// out of the ring to the locked areas (the harbour to the south, the countryside to the north,
// the east gate). Town blocks inside ±360, a low-rise band between the town and the ring.
inline constexpr float kWorldSize = 1200;    // m
inline constexpr float kTileSize = 200;      // m, static batching tiles
inline constexpr float kRoadHeight = 0.05f;  // m, road surface above the flat ground
inline constexpr float kBlock = 120;         // m between grid roads
inline constexpr float kRing = 480;          // m, the ring road's half size
inline constexpr float kTown = 360;          // m, the town's half size
inline constexpr float kGridWidth = 12, kRingWidth = 14, kRoundaboutWidth = 10;  // m
inline constexpr float kRoundaboutRadius = 24;                                   // m, centre line of the roundabout
inline constexpr float kHarbourZ = -535;                                         // m, the quay edge; water beyond
inline constexpr float kEdgeWall = 585;                                          // m, the world's edge walls
// The shop entrances on the sidewalks; their buildings stand in the lot behind each.
inline constexpr Vec3 kTuningShopDoor{247.5f, 2, -60};  // east of the grid road x = 240
inline constexpr Vec3 kCarShopDoor{-127.5f, 2, -60};    // west of the grid road x = −120

// Grid line positions from −480 to 480.
std::array<float, 9> GridLines();
// The road graph (one per call; the same every call).
RoadGraph BuildRoadGraph();
// Ground height (m) at a point: flat in town, rolling in the park, rising beyond the edges,
// dropping to the sea bed past the quay.
float GroundHeight(float x, float z);

}  // namespace cw::content::freeroam
