#pragma once
#include "platform/core/math.h"

namespace cw::game {

// The point at `i` (0 at p1, 1 at p2) of the Catmull-Rom spline through p0 … p3.
inline Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
  return 0.5f * ((2 * p1) + (-1 * p0 + p2) * i + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (i * i) +
                 (-1 * p0 + 3 * p1 - 3 * p2 + p3) * (i * i * i));
}

}  // namespace cw::game
