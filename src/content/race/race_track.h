#pragma once
#include <memory>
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
std::shared_ptr<Mesh> BuildRouteStrip(game::WaypointManager& route, float from, float to, float y, float vScale,
                                      const char* name);
// Red and white kerbs on the inside of every bend tighter than 250 m.
std::shared_ptr<Mesh> BuildKerbs(game::WaypointManager& route, float y);

// The road, kerbs, start line and the grass around: the road and grass are collided with.
void AddTrackSurface(Scene& scene, game::WaypointManager& route);

}  // namespace cw::content::race
