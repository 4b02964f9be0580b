#pragma once
#include <string_view>

namespace cw {
class Resources;
}

namespace cw::content {

// Templates of the town's traffic cars, "TrafficCars/" + body + "_" + paint: a few catalogue
// bodies in a handful of shared paints, each with four low-poly wheels ("Wheel…", spun by the
// traffic system), a blob shadow, a box collider and headlights ("Headlights", off until dusk).
// Every template of a body shares its meshes, and every car shares the materials, so the pool
// batches.
inline constexpr std::string_view kTrafficCarsFolder = "TrafficCars/";
void RegisterTrafficCars(Resources& resources);

}  // namespace cw::content
