#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

namespace cw {

namespace physics_detail {
class PhysicsWorld;
struct Body;
}  // namespace physics_detail

// A simulated body. Colliders on its object and below (down to the next Rigidbody) are its shape.
// The fields are editor values, read every physics step. Setting the transform teleports the
// body (velocity kept); MovePosition/MoveRotation move a kinematic body so it pushes others.
class Rigidbody : public Behaviour<Rigidbody> {
 public:
  static constexpr std::string_view kTypeName = "Rigidbody";

  float mass = 1;             // kg
  float drag = 0;             // 1/s, linear velocity loses drag × step of itself each step
  float angularDrag = 0.05f;  // 1/s, the same for angular velocity
  bool useGravity = true;
  bool isKinematic = false;                      // moved only by its transform and MovePosition/MoveRotation
  Vec3 centerOfMass;                             // m, in the object's space (unscaled)
  int constraints = RigidbodyConstraints::None;  // bits of RigidbodyConstraints, world axes

  Vec3 velocity() const;  // m/s, of the centre of mass
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(Vec3 w);
  Vec3 GetPointVelocity(Vec3 worldPoint) const;  // m/s
  Vec3 worldCenterOfMass() const;

  // Pose of the object as the physics world has it (the transform catches up after each step).
  Vec3 position() const;
  Quat rotation() const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);  // N·m in Force mode
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // A push away from `centre` (lifted by `upwardsModifier` m below it), full at the centre and
  // falling linearly to nothing at `radius` (radius 0: full everywhere). Applied at the centre of
  // mass, so Force mode acts for one step.
  void AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Moves the body to this pose in the next step; a kinematic body sweeps there with velocity.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  bool IsSleeping() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics_detail::PhysicsWorld;
  // What is kept while the body is not in a world (not yet joined, hidden, between scenes).
  struct State {
    physics_detail::PhysicsWorld* world = nullptr;
    physics_detail::Body* body = nullptr;  // null while waiting to join
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;   // N, pending for the next step
    Vec3 torque;  // N·m
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vec3 movePosition;
    Quat moveRotation;
  };
  physics_detail::Fresh<State> state_;
};

}  // namespace cw
