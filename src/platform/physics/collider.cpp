/*
 * Adds a collider to its scene's physics world when enabled and removes it when disabled.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics_system.h"

namespace cw {

Rigidbody* Collider::attachedRigidbody() const {
  const physics_detail::Body* b = link_->body;
  if (!b) return nullptr;
  if (b->kind == physics_detail::BodyKind::Dynamic) return b->rigidbody;
  // A body that is not dynamic answers with the rigidbody of the body it is attached to, if any.
  return b->attachedTo ? b->attachedTo->rigidbody : nullptr;
}

void Collider::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(*this)) s->WorldFor(*gameObject().scene()).Add(*this);
}

void Collider::OnDisable() {
  if (link_->world) link_->world->Remove(*this);
}

}  // namespace cw
