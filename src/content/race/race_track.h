#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace cw {
class Scene;
}
namespace cw::game {
class WaypointManager;
}

namespace cw::content::race {

inline constexpr float kRoadStep = 4;  // m between road sections

// A flat strip along the route between two sideways offsets (m, right of the centre line
// positive), sampled every kRoadStep, faces up; v runs along at one unit per `vScale` metres.
// `first` and `last` pick the sections (of the whole lap's) it covers; -1 = to the end.
std::shared_ptr<Mesh> BuildRouteStrip(game::WaypointManager& route, float from, float to, float y, float vScale,
                                      const std::string& name, int first = 0, int last = -1);
int RouteSections(const game::WaypointManager& route);
// Red and white kerbs on the inside of every bend tighter than 250 m.
std::shared_ptr<Mesh> BuildKerbs(game::WaypointManager& route, float y);

// White grid boxes under the cars' starting places (one mesh): a bar in front and two sides.
void AddGridSlots(Scene& scene, const std::vector<Vec3>& slots, Quat facing);

// The road, kerbs, start line and the grass around: the road and grass are collided with.
void AddTrackSurface(Scene& scene, game::WaypointManager& route);

}  // namespace cw::content::race
