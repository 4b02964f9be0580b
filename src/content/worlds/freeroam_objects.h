#pragma once

#include "content/worlds/road_graph.h"
#include "content/worlds/world_palette.h"

namespace cw {
class Engine;
class Scene;
}  // namespace cw

namespace cw::content {

// The named objects of "Freeroam2" that the driving logic finds by name, tag or path: the start,
// the events and traffic roots, zones, pickups, shops, stations, props and map info.
void AddFreeroamObjects(Engine& engine, Scene& scene, const RoadGraph& graph, const WorldPalette& palette);

namespace freeroam {
inline constexpr Vec3 kCarStart{123, 0.15f, -90};  // the right-hand lane of the grid road x = 120, heading +z
}

}  // namespace cw::content
