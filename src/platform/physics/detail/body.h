#pragma once
// Private to the physics module: one Bullet collision object and the components behind it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace cw {
class GameObject;
class Transform;
class Rigidbody;
class WheelCollider;
}  // namespace cw

namespace cw::physics_detail {

struct BakedMesh;

enum class BodyKind : uint8_t {
  Dynamic,  // a Rigidbody (kinematic or not) and its solid colliders as one compound
  Static,   // one solid collider with no Rigidbody above it
  Trigger,  // one trigger collider, static or carried by a Rigidbody
};

// Broadphase groups. Dynamic bodies meet everything; kinematic bodies meet dynamic bodies and
// triggers; statics meet dynamic bodies and triggers carried by bodies; static triggers meet
// bodies. Two statics, two kinematics or two triggers never pair.
enum : int {
  kGroupDynamic = 1,
  kGroupStatic = 2,
  kGroupKinematic = 4,
  kGroupTrigger = 8,
  kGroupMovingTrigger = 16,
};
inline constexpr int kMaskDynamic =
    kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupTrigger | kGroupMovingTrigger;
inline constexpr int kMaskKinematic = kGroupDynamic | kGroupTrigger | kGroupMovingTrigger;
inline constexpr int kMaskStatic = kGroupDynamic | kGroupMovingTrigger;
inline constexpr int kMaskTrigger = kGroupDynamic | kGroupKinematic;
inline constexpr int kMaskMovingTrigger = kGroupDynamic | kGroupKinematic | kGroupStatic;

// A kinematic body's pose for the coming step; Bullet reads it when the step starts and derives
// the body's velocity from the move.
class TargetMotionState : public btMotionState {
 public:
  btTransform target = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = target; }
  void setWorldTransform(const btTransform&) override {}
};

struct Body {
  uint32_t seq = 0;  // join order: sorts events and queries
  BodyKind kind = BodyKind::Static;
  GameObject* object = nullptr;              // receives the events and is the "other" object of the other side
  Rigidbody* rigidbody = nullptr;            // Dynamic
  std::vector<Collider*> colliders;          // Dynamic: solid colliders; others: exactly one
  std::vector<int> childCollider;            // Dynamic: compound child index -> colliders index
  std::vector<ColliderShape> builtChildren;  // Dynamic: shapes as built, per collider
  std::vector<Body*> triggers;               // Dynamic: trigger bodies it carries
  std::vector<WheelCollider*> wheels;        // Dynamic: in join order
  Body* attachedTo = nullptr;                // Trigger carried by a body
  const Transform* transform = nullptr;      // Static and Trigger: the collider's, read each step
  int depth = 0;                             // hierarchy depth: parents write back before children

  std::unique_ptr<btCollisionObject> collision;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> parts;  // shapes the top shape refers to
  std::vector<std::shared_ptr<BakedMesh>> meshes;        // keeps shared mesh trees alive
  std::unique_ptr<TargetMotionState> motion;
  int group = 0;
  int mask = 0;
  bool inWorld = false;
  bool solid = false;  // has a shape that can touch something

  // Last pose pushed to or read from the transform; anything else is an edit to push.
  Vec3 syncedPosition;
  Quat syncedRotation;
  Vec3 syncedScale{1, 1, 1};
  ColliderShape builtShape;  // Static and Trigger
  bool shapeDirty = true;
  bool moved = false;                               // a static collider that moved: kinematic from then on
  bool fresh = true;                                // Dynamic: not yet given the velocity and forces set before joining
  btTransform pulled = btTransform::getIdentity();  // Dynamic: Bullet pose last written back

  // Rigidbody settings as applied to Bullet.
  float mass = 0;
  Vec3 com;
  int constraints = 0;
  bool kinematic = false;
  bool useGravity = true;
  Vec3 preStepVelocity;  // m/s, for relative velocities of contacts

  btRigidBody* rigid() const { return btRigidBody::upcast(collision.get()); }
  bool Moves() const { return kind == BodyKind::Dynamic || attachedTo || moved; }
  // The body this one belongs to, for "same car" tests: itself, its carrier, or none.
  const Body* Owner() const { return kind == BodyKind::Dynamic ? this : attachedTo; }
};

}  // namespace cw::physics_detail
