#pragma once
#include "platform/core/scene.h"

namespace cw::content {

// The scenery of the camera test scene, all of it procedural.
struct CameraTestWorld {
  Transform* carCentre = nullptr;  // the orbits' centre: the middle of the parked car
  Transform* runner = nullptr;     // a car driving round the parked one
  Transform* mapPoint = nullptr;   // high above the runner, looking down
  Transform* rearPoint = nullptr;  // on the runner, looking back
};

// Sun, ground, pillars to orbit into (with colliders), the parked car and the runner.
CameraTestWorld BuildCameraTestWorld(Scene& scene);

}  // namespace cw::content
