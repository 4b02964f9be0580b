/*
 * Angle and direction helpers for the orbit cameras: reading a signed pitch, clamping it and
 * easing a position along an arc.
 */
#include "game/cameras/orbit_math.h"

#include <cmath>

namespace cw::game {

float ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Clamp(angle, min, max);
}

float SignedAngle(float degrees) { return DeltaAngle(0.0f, degrees); }

Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
  t = Clamp01(t);
  float lengthA = a.Length(), lengthB = b.Length();
  // A near-zero vector has no direction to normalise, so the blend goes in a straight line
  // instead.
  if (lengthA < 1e-6f || lengthB < 1e-6f) return Lerp(a, b, t);
  Vec3 from = a / lengthA, to = b / lengthB;
  float angle = Angle(from, to);
  float length = LerpUnclamped(lengthA, lengthB, t);
  // Nearly parallel directions give too short a cross product to serve as a turning axis.
  if (angle < 1e-3f) return Lerp(from, to, t).Normalized() * length;
  Vec3 axis = Cross(from, to);
  if (axis.SqrLength() < 1e-12f) {
    // Opposite directions: any axis square to them will do.
    axis = Cross(from, std::fabs(from.y) < 0.99f ? Vec3::Up() : Vec3::Right());
  }
  return (Quat::AngleAxis(angle * t, axis) * from) * length;
}

}  // namespace cw::game
