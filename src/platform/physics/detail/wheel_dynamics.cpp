#include "platform/physics/detail/wheel_dynamics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/detail/body.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace cw::physics_detail {

// The body as seen by the wheels during the solve: its velocity is a copy the impulses act on.
struct BodyState {
  btVector3 v, w, com, linear, angular;
  btMatrix3x3 invI;
  btVector3 gravity;
  float invMass;
  float mass;  // kg; 0 for an infinite mass

  btVector3 PointVelocity(const btVector3& lever) const { return v + w.cross(lever); }
  void Apply(const btVector3& impulse, const btVector3& lever) {
    btVector3 j = impulse * linear;
    v += j * invMass;
    w += (invI * lever.cross(j)) * angular;
  }
  // Inverse effective mass of the body at `lever` along `dir`.
  float Response(const btVector3& dir, const btVector3& lever) const {
    btVector3 j = dir * linear;
    btVector3 dw = (invI * lever.cross(j)) * angular;
    return j.dot(dir) * invMass + dw.dot(lever.cross(dir));
  }
};

namespace {
constexpr float kBumpStopErp = 0.2f;  // share of the over-compression pushed out per step

float Inertia(const WheelCollider& w, float radius) {
  return std::max(0.5f * std::max(w.mass, 0.01f) * radius * radius, 1e-4f);
}

// The wheel's suspension top and axes, steered.
void SetFrame(const WheelCollider& w, WheelContact& c) {
  const Transform& t = w.transform();
  Quat rotation = t.rotation();
  Quat steered = rotation * Quat::AngleAxis(w.steerAngle, Vec3::Up());
  c.anchor = t.TransformPoint(w.center);
  c.up = rotation * Vec3::Up();
  c.heading = steered * Vec3::Forward();
  c.right = steered * Vec3::Right();
}

void Ground(PhysicsWorld& world, WheelCollider& w, const Body* own, WheelContact& c) {
  float travel = std::max(0.0f, w.suspensionDistance);
  c.radius = std::max(w.radius, 0.001f);
  QueryFilter filter;
  filter.layerMask = world.system().LayerCollisionMask(w.gameObject().layer());
  filter.ignore = own;
  RaycastHit hit;
  c.grounded = world.Raycast(c.anchor, c.anchor - c.up * (travel + c.radius), filter, hit);
  if (!c.grounded) {
    c.extension = travel;
    return;
  }
  c.extension = std::clamp(hit.distance - c.radius, 0.0f, travel);
  c.overshoot = std::max(0.0f, c.radius - hit.distance);
  c.point = hit.point;
  c.normal = hit.normal;
  c.groundCollider = hit.collider;
  c.ground = hit.collider ? PhysicsWorld::BodyOfCollider(*hit.collider) : nullptr;
  Vec3 forward = c.heading - c.normal * Dot(c.heading, c.normal);
  if (forward.SqrLength() < 1e-8f) forward = Cross(c.right, c.normal);
  c.forward = forward.Normalized();
  c.side = Cross(c.normal, c.forward);
}

}  // namespace

float WheelDynamics::ForwardSlip(float groundSpeed, float treadSpeed) {
  float den = std::max({std::fabs(groundSpeed), std::fabs(treadSpeed), kMinSlipSpeed});
  float reference = std::fabs(groundSpeed) >= std::fabs(treadSpeed) ? groundSpeed : treadSpeed;
  return (groundSpeed - treadSpeed) / den * Sign(reference);
}

float WheelDynamics::SidewaysSlip(float lateralSpeed, float groundSpeed) {
  return lateralSpeed / std::max(std::fabs(groundSpeed), kMinSlipSpeed);
}

void WheelDynamics::SprungMasses(const std::vector<Vec2>& offsets, float mass, std::vector<float>& out) {
  size_t n = offsets.size();
  out.assign(n, n ? mass / n : 0);
  if (n < 2) return;
  // m = m0 + Aᵀy with (A Aᵀ + εI) y = b − A m0, rows of A: 1, x, z; b = (mass, 0, 0).
  double g[3][3] = {}, r[3] = {0, 0, 0};
  double scale = 0;
  for (const Vec2& o : offsets) {
    double row[3] = {1, o.x, o.y};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) g[i][j] += row[i] * row[j];
    r[1] -= o.x * mass / n;
    r[2] -= o.y * mass / n;
    scale += o.x * o.x + o.y * o.y;
  }
  double eps = 1e-6 * (1 + scale);
  for (int i = 0; i < 3; ++i) g[i][i] += eps;
  // Gaussian elimination on the 3×3 system.
  for (int i = 0; i < 3; ++i) {
    for (int k = i + 1; k < 3; ++k) {
      double f = g[k][i] / g[i][i];
      for (int j = i; j < 3; ++j) g[k][j] -= f * g[i][j];
      r[k] -= f * r[i];
    }
  }
  double y[3];
  for (int i = 2; i >= 0; --i) {
    double s = r[i];
    for (int j = i + 1; j < 3; ++j) s -= g[i][j] * y[j];
    y[i] = s / g[i][i];
  }
  double total = 0;
  for (size_t k = 0; k < n; ++k) {
    double m = mass / n + y[0] + y[1] * offsets[k].x + y[2] * offsets[k].y;
    out[k] = static_cast<float>(std::max(0.0, m));
    total += out[k];
  }
  // A centre of mass outside the wheels: no exact split; keep the shape, restore the total.
  if (total <= 0) {
    out.assign(n, mass / n);
  } else {
    for (float& m : out) m = static_cast<float>(m * mass / total);
  }
}

void WheelDynamics::Step(PhysicsWorld& world, Body& body, float h, WheelScratch& scratch) {
  if (body.kinematic) {
    for (WheelCollider* w : body.wheels) Follow(world, *w, &body, h);
    return;
  }
  BodyState s = PredictBody(*body.rigid(), h);
  ShareWeight(body, s, scratch);
  for (WheelContact& c : scratch.contacts) Suspend(world, body, s, c, h);
  // All springs see the same body state, so the weight splits as computed. The ground pushes back
  // along its normal (the linkage takes the rest), so a pitching body does not push itself along.
  for (WheelContact& c : scratch.contacts)
    if (c.grounded) s.Apply(ToBt(c.normal) * c.suspensionImpulse, c.lever);
  for (int pass = 0; pass < kIterations; ++pass)
    for (WheelContact& c : scratch.contacts) SolveTyre(s, c, h, pass);
  for (WheelContact& c : scratch.contacts) Finish(body, s, c, h);
}

// Phase 1: the velocity the body would have after this step without the wheels: gravity and the
// forces already added this step.
BodyState WheelDynamics::PredictBody(const btRigidBody& rb, float h) {
  BodyState s;
  s.invMass = rb.getInvMass();
  s.linear = rb.getLinearFactor();
  s.angular = rb.getAngularFactor();
  s.invI = rb.getInvInertiaTensorWorld();
  s.com = rb.getCenterOfMassPosition();
  s.gravity = rb.getGravity();
  s.v = rb.getLinearVelocity() + (s.gravity * s.linear + rb.getTotalForce() * s.invMass) * h;
  s.w = rb.getAngularVelocity() + (s.invI * rb.getTotalTorque()) * s.angular * h;
  s.mass = s.invMass > 0 ? 1 / s.invMass : 0;
  return s;
}

// Phase 2: each wheel's frame and its weight share from the layout around the centre of mass.
void WheelDynamics::ShareWeight(const Body& body, const BodyState& s, WheelScratch& scratch) {
  std::vector<WheelContact>& contacts = scratch.contacts;
  const btRigidBody& rb = *body.rigid();
  Quat bodyRot = FromBt(rb.getWorldTransform().getRotation());
  Quat toBody = bodyRot.Inverse();
  contacts.assign(body.wheels.size(), WheelContact{});
  scratch.offsets.clear();
  for (size_t i = 0; i < body.wheels.size(); ++i) {
    contacts[i].wheel = body.wheels[i];
    SetFrame(*body.wheels[i], contacts[i]);
    Vec3 local = toBody * (contacts[i].anchor - FromBt(s.com));
    scratch.offsets.push_back({local.x, local.z});
  }
  SprungMasses(scratch.offsets, s.mass, scratch.shares);
  for (size_t i = 0; i < contacts.size(); ++i) contacts[i].sprungMass = scratch.shares[i];
}

// Phase 3: grounds the wheel, spins it with bearings and engine, and solves its spring.
void WheelDynamics::Suspend(PhysicsWorld& world, const Body& body, const BodyState& s, WheelContact& c, float h) {
  WheelCollider& w = *c.wheel;
  const btVector3& gravity = s.gravity;
  const float mass = s.mass;
  Ground(world, w, &body, c);
  c.inertia = Inertia(w, c.radius);
  auto& st = w.state_.value;
  // Bearings, then the engine.
  st.omega /= 1 + std::max(0.0f, w.wheelDampingRate) * h / c.inertia;
  st.omega += w.motorTorque * h / c.inertia;
  if (!c.grounded) return;
  Vec3 app = c.point + c.up * w.forceAppPointDistance;
  c.lever = ToBt(app) - s.com;
  if (c.ground && c.ground->kind == BodyKind::Dynamic && c.ground != &body) {
    const btRigidBody& g = *c.ground->rigid();
    c.groundVelocity = g.getVelocityInLocalPoint(ToBt(app) - g.getCenterOfMassPosition());
  }
  // Suspension: implicit spring-damper with the sprung weight as preload.
  float travel = std::max(0.0f, w.suspensionDistance);
  float x = travel - c.extension;
  float x0 = Clamp01(w.suspensionSpring.targetPosition) * travel;
  btVector3 up = ToBt(c.up);
  float xdot = -(s.PointVelocity(c.lever) - c.groundVelocity).dot(up);
  float k = std::max(0.0f, w.suspensionSpring.spring);
  float d = std::max(0.0f, w.suspensionSpring.damper);
  float m = std::max(c.sprungMass, mass * 1e-3f);
  float preload = c.sprungMass * std::max(0.0f, -gravity.dot(up));
  float force = preload + k * (x - x0) + (k * h + d) * xdot;
  c.suspensionImpulse = std::max(0.0f, h * force / (1 + h * (k * h + d) / m));
  c.load = c.suspensionImpulse / h;
  c.kForward = s.Response(ToBt(c.forward), c.lever);
  c.kSide = s.Response(ToBt(c.side), c.lever);
  c.kNormal = s.Response(ToBt(c.normal), c.lever);
}

// Phase 4, one pass: brake, rolling and sideways impulses within the friction ellipse, bump stop.
void WheelDynamics::SolveTyre(BodyState& s, WheelContact& c, float h, int pass) {
  WheelCollider& w = *c.wheel;
  auto& st = w.state_.value;
  if (!c.grounded) {
    if (pass == 0) {
      float stop = std::max(0.0f, w.brakeTorque) * h / c.inertia;
      st.omega = st.omega > 0 ? std::max(0.0f, st.omega - stop) : std::min(0.0f, st.omega + stop);
    }
    return;
  }
  btVector3 f = ToBt(c.forward), side = ToBt(c.side), n = ToBt(c.normal);
  // Brake: holds the spin towards zero with at most brakeTorque.
  float brakeLimit = std::max(0.0f, w.brakeTorque) * h;
  if (brakeLimit > 0) {
    float next = std::clamp(c.brake - st.omega * c.inertia, -brakeLimit, brakeLimit);
    st.omega += (next - c.brake) / c.inertia;
    c.brake = next;
  }
  // Rolling: the tread and the ground exchange impulse until they match or the tyre slips.
  btVector3 vc = s.PointVelocity(c.lever) - c.groundVelocity;
  float vLong = vc.dot(f);
  float tread = st.omega * c.radius;
  float cap = c.load * w.forwardFriction.Evaluate(ForwardSlip(vLong, tread)) * h;
  float next =
      std::clamp(c.forwardImpulse + (tread - vLong) / (c.kForward + c.radius * c.radius / c.inertia), -cap, cap);
  float delta = next - c.forwardImpulse;
  c.forwardImpulse = next;
  s.Apply(f * delta, c.lever);
  st.omega -= delta * c.radius / c.inertia;
  // Sideways.
  vc = s.PointVelocity(c.lever) - c.groundVelocity;
  float vLat = vc.dot(side);
  cap = c.load * w.sidewaysFriction.Evaluate(SidewaysSlip(vLat, vc.dot(f))) * h;
  // (A body frozen against sliding sideways has no response there: nothing to do.)
  next = c.kSide > 1e-9f ? std::clamp(c.sideImpulse - vLat / c.kSide, -cap, cap) : 0.0f;
  s.Apply(side * (next - c.sideImpulse), c.lever);
  c.sideImpulse = next;
  // Both together stay inside the ellipse of the curves' peaks.
  float pf = c.load * w.forwardFriction.Peak() * h, ps = c.load * w.sidewaysFriction.Peak() * h;
  if (pf > 0 && ps > 0) {
    float e = (c.forwardImpulse / pf) * (c.forwardImpulse / pf) + (c.sideImpulse / ps) * (c.sideImpulse / ps);
    if (e > 1) {
      float k = 1 / std::sqrt(e);
      float df = c.forwardImpulse * (k - 1), ds = c.sideImpulse * (k - 1);
      s.Apply(f * df + side * ds, c.lever);
      st.omega -= df * c.radius / c.inertia;
      c.forwardImpulse += df;
      c.sideImpulse += ds;
    }
  }
  // Bump stop: past the end of the travel the ground pushes back hard.
  if (c.overshoot > 0 && c.kNormal > 1e-9f) {
    float vn = (s.PointVelocity(c.lever) - c.groundVelocity).dot(n);
    float bias = kBumpStopErp * c.overshoot / h;
    float nextN = std::max(0.0f, c.normalImpulse + (bias - vn) / c.kNormal);
    s.Apply(n * (nextN - c.normalImpulse), c.lever);
    c.normalImpulse = nextN;
  }
}

// Phase 5: the wheel's state as it ends the step, and the summed impulses as forces on the body
// (and on a dynamic body it stands on).
void WheelDynamics::Finish(Body& body, const BodyState& s, WheelContact& c, float h) {
  btRigidBody& rb = *body.rigid();
  WheelCollider& w = *c.wheel;
  auto& st = w.state_.value;
  st.grounded = c.grounded;
  st.extension = c.extension;
  st.sprungMass = c.sprungMass;
  st.spinAngle = NormalizeAngle(st.spinAngle + st.omega * h * kRad2Deg);
  if (!c.grounded) {
    st.hit = {};
    st.ground = nullptr;
    return;
  }
  btVector3 impulse = ToBt(c.normal) * c.suspensionImpulse + ToBt(c.forward) * c.forwardImpulse +
                      ToBt(c.side) * c.sideImpulse + ToBt(c.normal) * c.normalImpulse;
  btVector3 force = impulse / h;
  rb.applyForce(force, c.lever);
  if (c.ground && c.ground->kind == BodyKind::Dynamic && c.ground != &body && !c.ground->kinematic) {
    btRigidBody& g = *c.ground->rigid();
    g.applyForce(-force, s.com + c.lever - g.getCenterOfMassPosition());
    g.activate();
  }
  // Slips as the tyre ends the step, in the units of the curves.
  btVector3 vc = s.PointVelocity(c.lever) - c.groundVelocity;
  float vLong = vc.dot(ToBt(c.forward));
  WheelHit& hit = st.hit;
  hit.point = c.point;
  hit.normal = c.normal;
  hit.forwardDir = c.forward;
  hit.sidewaysDir = c.side;
  hit.force = c.load + c.normalImpulse / h;
  hit.forwardSlip = ForwardSlip(vLong, st.omega * c.radius);
  hit.sidewaysSlip = SidewaysSlip(vc.dot(ToBt(c.side)), vLong);
  st.ground = c.groundCollider;
}

void WheelDynamics::Follow(PhysicsWorld& world, WheelCollider& w, const Body* body, float h) {
  WheelContact c;
  SetFrame(w, c);
  Ground(world, w, body, c);
  auto& st = w.state_.value;
  float inertia = Inertia(w, c.radius);
  st.grounded = c.grounded;
  st.extension = c.extension;
  st.sprungMass = 0;
  if (c.grounded) {
    // Rolls with the ground under a carried wheel; a loose wheel only spins down.
    if (body) {
      Vec3 v = FromBt(body->rigid()->getVelocityInLocalPoint(ToBt(c.point) - body->rigid()->getCenterOfMassPosition()));
      st.omega = Dot(v, c.forward) / c.radius;
    }
    st.hit = {};
    st.hit.point = c.point;
    st.hit.normal = c.normal;
    st.hit.forwardDir = c.forward;
    st.hit.sidewaysDir = c.side;
    st.ground = c.groundCollider;
  } else {
    st.hit = {};
    st.ground = nullptr;
  }
  st.omega /= 1 + std::max(0.0f, w.wheelDampingRate) * h / inertia;
  st.spinAngle = NormalizeAngle(st.spinAngle + st.omega * h * kRad2Deg);
}

}  // namespace cw::physics_detail
