#pragma once
#include "platform/core/math.h"

namespace cw::game {

// One ±360 step into [-360, 360], then clamped to [min, max]. Orbit pitch limits are given as
// signed degrees, so the angle fed in must be signed too (see SignedAngle).
float ClampAngle(float angle, float min, float max);

// An angle read back from a rotation ([0, 360)) as signed degrees in (-180, 180]: a camera
// pitched 10 degrees up reads 350, which the pitch limits must see as -10.
float SignedAngle(float degrees);

// Spherical interpolation of two position vectors: the direction turns from a to b by t of the
// angle between them while the length goes linearly. t is clamped to 0..1.
Vec3 SlerpVector(Vec3 a, Vec3 b, float t);

}  // namespace cw::game
