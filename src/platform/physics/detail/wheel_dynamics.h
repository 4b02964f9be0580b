#pragma once
// Private to the physics module: the wheel model (suspension, tyre friction, drive and brake).
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/core/math.h"

namespace cw {
class Collider;
class WheelCollider;
}  // namespace cw

namespace cw::physics_detail {

class PhysicsWorld;
struct Body;
struct BodyState;

// One wheel's contact for the step being solved.
struct WheelContact {
  WheelCollider* wheel = nullptr;
  Vec3 anchor;   // top of the suspension travel
  Vec3 heading;  // steered wheel forward
  Vec3 right;    // steered wheel right
  bool grounded = false;
  float extension = 0;  // m, wheel centre below the top of the travel
  float overshoot = 0;  // m, compressed past the end of the travel
  Vec3 point;           // ground point
  Vec3 normal;
  Vec3 up;          // suspension axis
  Vec3 forward;     // rolling direction along the ground
  Vec3 side;        // to the wheel's right along the ground
  btVector3 lever;  // application point relative to the centre of mass
  Body* ground = nullptr;
  Collider* groundCollider = nullptr;
  btVector3 groundVelocity{0, 0, 0};
  float sprungMass = 0;  // kg
  float load = 0;        // N, suspension force
  float suspensionImpulse = 0;
  float inertia = 1;                           // kg·m², wheel spin
  float radius = 0.5f;                         // m
  float kForward = 0, kSide = 0, kNormal = 0;  // inverse effective masses of the body at the contact
  float brake = 0, forwardImpulse = 0, sideImpulse = 0, normalImpulse = 0;  // N·s accumulated
};

struct WheelScratch {
  std::vector<WheelContact> contacts;
  std::vector<Vec2> offsets;
  std::vector<float> shares;
};

// Suspension: a spring-damper solved implicitly around a preload of the wheel's sprung weight, so
// the wheel rests at the spring's target position and stiff springs stay stable at 50 Hz.
// Tyres: a few sequential-impulse passes over the wheels of the body, each limiting the rolling
// and sideways impulse to load × friction curve at the current slip, and the pair together to
// the friction ellipse of the curves' peaks. Drive torque spins the wheel up before the passes;
// brake torque resists the spin inside them.
class WheelDynamics {
 public:
  static constexpr int kIterations = 8;
  // Below this speed (m/s) slips are measured against it, so a car at rest reads no slip.
  static constexpr float kMinSlipSpeed = 0.5f;

  // Forward slip as the wheel reports it: braking positive, wheelspin negative.
  static float ForwardSlip(float groundSpeed, float treadSpeed);
  static float SidewaysSlip(float lateralSpeed, float groundSpeed);
  // Weight shares of wheels at these offsets (x, z in the body's frame, from the centre of mass)
  // so that they carry `mass` with no net moment; least change from equal shares.
  static void SprungMasses(const std::vector<Vec2>& offsets, float mass, std::vector<float>& out);

  // Grounds the wheels of a dynamic body and applies their forces to it for the coming step.
  static void Step(PhysicsWorld& world, Body& body, float dt, WheelScratch& scratch);
  // A wheel with no body to drive (or on a kinematic body): ground, pose and rolling only.
  static void Follow(PhysicsWorld& world, WheelCollider& wheel, const Body* body, float dt);

 private:
  // The phases of Step, in order.
  static BodyState PredictBody(const btRigidBody& rb, float dt);
  static void ShareWeight(const Body& body, const BodyState& s, WheelScratch& scratch);
  static void Suspend(PhysicsWorld& world, const Body& body, const BodyState& s, WheelContact& c, float dt);
  static void SolveTyre(BodyState& s, WheelContact& c, float dt, int pass);
  static void Finish(Body& body, const BodyState& s, WheelContact& c, float dt);
};

}  // namespace cw::physics_detail
