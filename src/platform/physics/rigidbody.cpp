/*
 * Serves a Rigidbody's motion from one of two places: the Bullet body while it is in the world, or
 * the values kept in state_ while it is not. Methods ask Live() first and fall back to state_ or
 * the transform when it returns null. Direct velocity changes are scaled by Bullet's per-axis
 * factors, which keeps locked axes still, and non-zero input wakes a sleeping body.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics_system.h"

namespace cw {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// The Bullet body if it simulates (a kinematic body only moves by its pose).
btRigidBody* Live(physics_detail::Body* b) { return b && b->inWorld ? b->rigid() : nullptr; }
// Outside a scene there is no engine clock to ask, so the default step stands in.
float StepOf(const Component& c) { return c.InScene() ? c.engine().time().fixedDeltaTime : Time::kFixedDeltaTime; }
}  // namespace

// Does nothing when the scene or system is absent; the system's scan on its first step covers
// components that were enabled earlier.
void Rigidbody::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(*this)) s->WorldFor(*gameObject().scene()).Add(*this);
}

void Rigidbody::OnDisable() {
  if (state_->world) state_->world->Remove(*this);
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* r = Live(state_->body)) return FromBt(r->getLinearVelocity());
  return state_->velocity;
}

void Rigidbody::SetVelocity(Vec3 v) {
  if (btRigidBody* r = Live(state_->body)) {
    // Only a live kinematic body ignores the call; one outside the world still stores the value
    // below.
    if (isKinematic) return;
    // The product is per axis: factor (1, 0, 1) turns (3, 4, 5) into (3, 0, 5).
    r->setLinearVelocity(ToBt(v) * r->getLinearFactor());
    if (v != Vec3{}) r->activate(true);
  } else {
    state_->velocity = v;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* r = Live(state_->body)) return FromBt(r->getAngularVelocity());
  return state_->angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
  if (btRigidBody* r = Live(state_->body)) {
    if (isKinematic) return;
    r->setAngularVelocity(ToBt(w) * r->getAngularFactor());
    if (w != Vec3{}) r->activate(true);
  } else {
    state_->angularVelocity = w;
  }
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (btRigidBody* r = Live(state_->body)) return FromBt(r->getCenterOfMassPosition());
  return transform().position() + transform().rotation() * centerOfMass;
}

Vec3 Rigidbody::GetPointVelocity(Vec3 p) const {
  // Bullet wants the offset from the centre of mass in world axes and returns v + ω × r, the same
  // sum as the fallback below.
  if (btRigidBody* r = Live(state_->body))
    return FromBt(r->getVelocityInLocalPoint(ToBt(p) - r->getCenterOfMassPosition()));
  return state_->velocity + Cross(state_->angularVelocity, p - worldCenterOfMass());
}

Vec3 Rigidbody::position() const {
  if (btRigidBody* r = Live(state_->body)) {
    const btTransform& t = r->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off to get the
    // object's origin: unrotated, with com.y = -0.5 and Bullet at y = 2, the result is 2.5.
    return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * state_->body->com;
  }
  return transform().position();
}

Quat Rigidbody::rotation() const {
  if (btRigidBody* r = Live(state_->body)) return FromBt(r->getWorldTransform().getRotation());
  return transform().rotation();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  btRigidBody* r = Live(state_->body);
  if (isKinematic) return;
  // The floor keeps the impulse division finite for a zero mass.
  float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      // Multiplying by mass cancels Bullet's later division: 2 m/s² on 1200 kg becomes 2400 N.
      Vec3 f = mode == ForceMode::Acceleration ? force * m : force;
      if (r) {
        r->applyCentralForce(ToBt(f));
      } else {
        state_->force += f;
      }
      break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // Takes effect at once, without waiting for the step: 600 N·s on 1200 kg adds 0.5 m/s.
      Vec3 dv = mode == ForceMode::Impulse ? force / m : force;
      if (r) {
        r->setLinearVelocity(r->getLinearVelocity() + ToBt(dv) * r->getLinearFactor());
      } else {
        state_->velocity += dv;
      }
      break;
    }
  }
  if (r && force != Vec3{}) r->activate(true);
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  btRigidBody* r = Live(state_->body);
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      if (r) {
        r->applyTorque(ToBt(torque));
      } else {
        state_->torque += torque;
      }
      break;
    case ForceMode::Impulse:
      if (r) {
        r->applyTorqueImpulse(ToBt(torque));
      } else {
        state_->angularVelocity += torque / std::max(mass, 1e-4f);  // rough until the body has a shape
      }
      break;
    // Turned straight into angular velocity, so no inertia is needed: 5 rad/s² over a 0.02 s step
    // adds 0.1 rad/s.
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      // Mass-free: an angular acceleration (per step) or a change of angular velocity.
      Vec3 dw = mode == ForceMode::Acceleration ? torque * StepOf(*this) : torque;
      if (r) {
        r->setAngularVelocity(r->getAngularVelocity() + ToBt(dw) * r->getAngularFactor());
      } else {
        state_->angularVelocity += dw;
      }
      break;
    }
  }
  if (r && torque != Vec3{}) r->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 p, ForceMode mode) {
  // The mass-free modes become their massed twins, so force and torque agree.
  float m = std::max(mass, 1e-4f);
  // AddTorque reads its mass-free modes as angular acceleration or velocity, which arm × force is
  // not, hence the conversion. AddForce divides the mass out again.
  if (mode == ForceMode::Acceleration) {
    force *= m;
    mode = ForceMode::Force;
  } else if (mode == ForceMode::VelocityChange) {
    force *= m;
    mode = ForceMode::Impulse;
  }
  AddForce(force, mode);
  AddTorque(Cross(p - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
  Vec3 target = worldCenterOfMass();
  // The lowered origin only tilts the push upwards; falloff uses the true centre.
  Vec3 origin = centre - Vec3::Up() * upwardsModifier;
  float distance = Distance(target, centre);
  float falloff = 1;
  // A radius of zero or less means full force at any distance. Otherwise it fades linearly: radius
  // 10 and distance 4 leave 0.6 of the force.
  if (radius > 0) {
    if (distance >= radius) return;
    falloff = 1 - distance / radius;
  }
  Vec3 dir = (target - origin).Normalized();
  // With the target exactly at the origin there is no direction, so it is pushed up.
  if (dir == Vec3{}) dir = Vec3::Up();
  AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(Vec3 p) {
  state_->hasMovePosition = true;
  state_->movePosition = p;
  // Without a body the transform moves now; with one, only the request is recorded here.
  if (!state_->body) transform().SetPosition(p);
}

void Rigidbody::MoveRotation(Quat q) {
  state_->hasMoveRotation = true;
  state_->moveRotation = q;
  if (!state_->body) transform().SetRotation(q);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* r = Live(state_->body);
  // A body outside the world, or one merely about to fall asleep, reports false.
  return r && r->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (btRigidBody* r = Live(state_->body)) r->activate(true);
}

}  // namespace cw
