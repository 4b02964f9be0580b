/*
 * Joins a wheel to its scene's physics world while it is enabled, and turns the state kept in
 * `state_` into readings for game code: speed, ground hit and the visible pose. No force is
 * computed here.
 */
#include "platform/physics/wheel_collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics_system.h"

namespace cw {

void WheelCollider::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(*this)) s->WorldFor(*gameObject().scene()).Add(*this);
}

void WheelCollider::OnDisable() {
  if (state_->world) state_->world->Remove(*this);
}

// One turn is 2π rad, so omega 10 reads about 95.5 rpm.
float WheelCollider::rpm() const { return state_->omega * 60.0f / (2 * kPi); }

bool WheelCollider::isGrounded() const { return state_->grounded; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!state_->grounded) {
    hit = {};
    return false;
  }
  hit = state_->hit;
  // The collider is resolved from the `ground` reference at call time and replaces the stored
  // pointer.
  hit.collider = state_->ground.Get();
  return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
  const Transform& t = transform();
  Quat q = t.rotation();
  // Without a world there is no simulated extension, so the wheel hangs at full travel.
  float extension = state_->world ? state_->extension : std::max(0.0f, suspensionDistance);
  position = t.TransformPoint(center) - q * Vec3::Up() * extension;
  // Applied right to left: spin about the axle first, then camber, steering and the object's
  // rotation.
  rotation = q * Quat::AngleAxis(steerAngle, Vec3::Up()) * Quat::AngleAxis(camber, Vec3::Forward()) *
             Quat::AngleAxis(state_->spinAngle, Vec3::Right());
}

float WheelCollider::sprungMass() const { return state_->sprungMass; }

Rigidbody* WheelCollider::attachedRigidbody() const { return state_->body ? state_->body->rigidbody : nullptr; }

GameObject* WheelHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

}  // namespace cw
