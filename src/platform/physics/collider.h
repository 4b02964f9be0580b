#pragma once
#include <memory>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

namespace cw {

class CollisionMesh;
class Rigidbody;

namespace physics_detail {
class PhysicsWorld;
struct Body;
}  // namespace physics_detail

// What a collider describes, in its object's space before the object's scale.
struct ColliderShape {
  enum class Kind : uint8_t { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center;        // m
  Vec3 size;          // m, box
  float radius = 0;   // m, sphere and capsule
  float height = 0;   // m, capsule, end to end
  int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
  const CollisionMesh* mesh = nullptr;
  bool convex = false;  // mesh: use its convex hull (needed on moving bodies)
  bool operator==(const ColliderShape&) const = default;
};

// A collision shape on an object. Without a Rigidbody on the object or above it the collider is
// static; otherwise it becomes part of that body (several colliders make one compound body).
// A trigger reports overlaps instead of colliding. The fields are read every physics step.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;  // m, in the object's space

  virtual ColliderShape Shape() const = 0;
  // The body this collider moves with, or null when static (or not in a physics world).
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics_detail::PhysicsWorld;
  struct Link {
    physics_detail::PhysicsWorld* world = nullptr;
    physics_detail::Body* body = nullptr;  // null while waiting to join
    int child = -1;                        // index in a compound body
  };
  physics_detail::Fresh<Link> link_;
};

// Base for concrete colliders, like Behaviour for other components.
template <typename Derived>
class ColliderBehaviour : public Collider {
 public:
  std::string_view TypeName() const override { return Derived::kTypeName; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  uint8_t FrameCallbacks() const override { return FrameCallbacksOf<Derived>(); }
};

}  // namespace cw
