#pragma once
#include <vector>

#include "platform/core/math.h"

namespace cw {

class GameObject;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // points from the other body towards this one
  float separation = 0;
};

// A collision as seen by one of the two objects.
struct Collision {
  GameObject* other = nullptr;
  Vec3 relativeVelocity;  // m/s
  std::vector<ContactPoint> contacts;
};

}  // namespace cw
