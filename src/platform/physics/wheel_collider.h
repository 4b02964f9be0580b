#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/joint_spring.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/wheel_friction_curve.h"
#include "platform/physics/wheel_hit.h"

namespace cw {

class Collider;
class Rigidbody;

namespace physics_detail {
class PhysicsWorld;
struct Body;
class WheelDynamics;
}  // namespace physics_detail

// A ray-cast wheel with suspension, tyre friction and drive. Its object's position is the top of
// the suspension travel (the wheel centre when fully compressed) and its axes are the car's: the
// wheel rolls along +z and the suspension acts along −y. Each physics step it finds its ground,
// then pushes the Rigidbody above it with suspension, tyre and drive forces at the contact.
// The car's own colliders and all triggers are invisible to the wheel.
//
// Suspension: at rest on level ground the wheel sits at `targetPosition` of its travel whatever the
// spring rate, because the share of the body's weight each wheel carries (its sprung mass, from
// the wheel layout around the centre of mass) preloads the spring; `spring` and `damper` act
// around that point. Past the end of the travel a stiff bump stop takes over.
//
// Tyres: the rolling and sideways grip is load × curve value at the wheel's slip (WheelHit), the
// two together kept inside the ellipse of the curves' peaks. Motor torque spins the wheel, brake
// torque holds it; the tread and the road trade impulse each step until they roll together or
// the tyre slips. Curves and every other field may change at any step.
class WheelCollider : public Behaviour<WheelCollider> {
 public:
  static constexpr std::string_view kTypeName = "WheelCollider";

  Vec3 center;                      // m, wheel centre in the object's space
  float radius = 0.5f;              // m
  float mass = 20;                  // kg, for the wheel's spin inertia (a solid disc)
  float wheelDampingRate = 0.25f;   // N·m·s/rad, spin lost to bearings
  float suspensionDistance = 0.3f;  // m, travel
  float forceAppPointDistance = 0;  // m, above the contact along the suspension, where forces act
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction{0.4f, 1, 0.8f, 0.5f, 1};
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
  float motorTorque = 0;  // N·m, positive drives forward
  float brakeTorque = 0;  // N·m, always resists the spin
  float steerAngle = 0;   // degrees about the suspension axis, positive turns right
  // Degrees about the rolling axis, for the pose only: positive tilts the top towards the wheel's
  // −x (outwards on a left wheel, inwards on a right one).
  float camber = 0;

  float rpm() const;  // revolutions per minute, positive rolling forward
  bool isGrounded() const;
  // False (and the hit cleared) while the wheel is in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // Pose of the visible wheel: centre on the suspension, steered, cambered and spun.
  void GetWorldPose(Vec3& position, Quat& rotation) const;
  // The weight share this wheel carries, kg.
  float sprungMass() const;
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics_detail::PhysicsWorld;
  friend class physics_detail::WheelDynamics;
  struct State {
    physics_detail::PhysicsWorld* world = nullptr;
    physics_detail::Body* body = nullptr;  // the body it drives; null when none
    bool pending = false;
    bool grounded = false;
    float omega = 0;       // rad/s
    float spinAngle = 0;   // degrees
    float extension = 0;   // m, wheel centre below the top of the travel
    float sprungMass = 0;  // kg
    WheelHit hit;
    Ref<Collider> ground;
  };
  physics_detail::Fresh<State> state_;
};

}  // namespace cw
