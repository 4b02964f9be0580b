#pragma once
#include "platform/core/math.h"

namespace cw {

class Collider;
class GameObject;

// Where a wheel touches the ground, as of the last physics step.
struct WheelHit {
  Vec3 point;        // world, on the ground
  Vec3 normal;       // world, of the ground
  Vec3 forwardDir;   // world, rolling direction along the ground
  Vec3 sidewaysDir;  // world, to the wheel's right along the ground
  float force = 0;   // N, suspension load pressing the tyre down
  // Rolling slip, the forward curve's units: (ground speed − tread speed) / the larger of the two,
  // signed so braking reads positive and wheelspin negative: 1 = locked, −1 = spinning on the
  // spot, up to 2 for a wheel turning against the motion.
  float forwardSlip = 0;
  // Lateral slip, the sideways curve's units: sideways speed / rolling speed, positive when the
  // tyre slides to its right. In both slips speeds under 0.5 m/s count as 0.5, so a car at rest
  // reads about 0.
  float sidewaysSlip = 0;
  Collider* collider = nullptr;  // valid for the rest of the frame
  GameObject* gameObject() const;
};

}  // namespace cw
