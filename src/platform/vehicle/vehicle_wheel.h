#pragma once
#include <array>

#include "platform/core/game_object.h"

namespace cw {

class WheelCollider;

// One of the controller's four wheels, in the order front left, front right, rear left, rear right.
struct VehicleWheel {
  Ref<WheelCollider> collider;  // the physics wheel (its local position is the lateral stance)
  Ref<Transform> visual;        // the anchor the assembly mounts rim and tyre under; turned and spun here
  Ref<GameObject> caliper;      // brake caliper: follows the wheel's steering and camber, not its spin
  bool isLeftSide = false;      // mirrors the camber
  bool handleCaliper = false;   // move the caliper with the wheel
  bool powered = true;          // filled from the driveline every step
  bool steered = false;         // front wheels in the standard layout
  bool handbrake = false;       // rear wheels in the standard layout
  float camber = 0;             // degrees, positive tops the wheel inwards
  // Grip scales on top of the friction curves the controller applies: 1 normally, 0.5 with burned
  // tyres. The controller re-applies the curves every step, so write these, not the collider's.
  float forwardStiffness = 1;
  float sidewaysStiffness = 1;
};

// Four wheels FL, FR, RL, RR: the front ones steer, the rear ones take the handbrake.
inline std::array<VehicleWheel, 4> StandardWheelLayout() {
  std::array<VehicleWheel, 4> w;
  w[0].steered = w[1].steered = true;
  w[2].handbrake = w[3].handbrake = true;
  return w;
}

}  // namespace cw
