#pragma once
#include <cstdint>
#include <limits>

#include "platform/core/math.h"

namespace cw {

class Collider;
class GameObject;
class Rigidbody;

// How AddForce and friends read their vector.
enum class ForceMode {
  Force,           // N, spread over the step
  Acceleration,    // m/s², spread over the step, mass ignored
  Impulse,         // N·s, at once
  VelocityChange,  // m/s, at once, mass ignored
};

// Bits of Rigidbody::constraints (world axes).
struct RigidbodyConstraints {
  static constexpr int None = 0;
  static constexpr int FreezePositionX = 2;
  static constexpr int FreezePositionY = 4;
  static constexpr int FreezePositionZ = 8;
  static constexpr int FreezeRotationX = 16;
  static constexpr int FreezeRotationY = 32;
  static constexpr int FreezeRotationZ = 64;
  static constexpr int FreezePosition = 14;
  static constexpr int FreezeRotation = 112;
  static constexpr int FreezeAll = 126;
};

// Whether a query sees trigger volumes.
enum class QueryTriggers { Ignore, Collide };

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Queries without a length stop here (m); further out float precision is gone anyway.
inline constexpr float kMaxQueryDistance = 100000.0f;

// A query hit. The pointers stay valid for the rest of the frame (destroys are deferred).
struct RaycastHit {
  Vec3 point;          // world
  Vec3 normal;         // world, unit, facing the query
  float distance = 0;  // m along the query from its origin
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  GameObject* gameObject() const;  // the collider's object
};

// A segment for the debug overlay, in world space.
struct DebugLine {
  Vec3 from;
  Vec3 to;
  Color color;
};

struct DebugDrawOptions {
  bool colliders = true;
  bool wheels = true;
  bool contacts = true;
  // Only shapes whose bounds reach into this sphere are drawn (a 1 km ground has many triangles).
  Vec3 focus;
  float focusRadius = std::numeric_limits<float>::infinity();  // m
};

namespace physics_detail {
// Engine-side state kept inside a component: never copied, so an instantiated copy starts
// unregistered with fresh run-time values.
template <typename T>
struct Fresh {
  T value{};
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) { return *this; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};
}  // namespace physics_detail

}  // namespace cw
