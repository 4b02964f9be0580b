/*
 * Puts the joint into its scene's physics world on enable and takes it out on disable; a null
 * world_ means it is in none.
 */
#include "platform/physics/configurable_joint.h"

#include "platform/core/game_object.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics_system.h"

namespace cw {

void ConfigurableJoint::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(*this)) s->WorldFor(*gameObject().scene()).Add(*this);
}

void ConfigurableJoint::OnDisable() {
  if (*world_) (*world_)->Remove(*this);
}

bool ConfigurableJoint::simulating() const { return *world_ && (*world_)->Simulates(*this); }

}  // namespace cw
