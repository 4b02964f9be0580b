/*
 * Runs three of Bullet's per-step passes over short lists. Bounds and islands walk the objects
 * registered through AddMoving, kinematic velocities walk Bullet's own non-static bodies. The
 * registered pointers are not owned, so an object must be taken off the list before it is
 * destroyed.
 */
#include "platform/physics/detail/step_world.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>

namespace cw::physics_detail {

// Duplicates are not checked: an object added twice would take two island numbers.
void StepWorld::AddMoving(btCollisionObject* object) { moving_.push_back(object); }

void StepWorld::RemoveMoving(btCollisionObject* object) {
  auto it = std::find(moving_.begin(), moving_.end(), object);
  if (it != moving_.end()) moving_.erase(it);
}

void StepWorld::MarkStatic(btCollisionObject* object) {
  object->setIslandTag(-1);
  object->setCompanionId(-2);
  object->setHitFraction(1);
}

void StepWorld::updateAabbs() {
  // A sleeping object keeps its old bounds, so whoever moves one must refresh them or wake it.
  for (btCollisionObject* o : moving_)
    if (o->isActive()) updateSingleAabb(o);
}

void StepWorld::saveKinematicState(btScalar timeStep) {
  // Every kinematic body is re-added when it changes kind, so this list is exact.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
  }
}

void StepWorld::calculateSimulationIslands() {
  // Bullet numbers the bodies in world-array order; so do we, so islands come out the same.
  std::sort(moving_.begin(), moving_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  btSimulationIslandManager& islands = *getSimulationIslandManager();
  int index = 0;
  for (btCollisionObject* o : moving_) {
    // Only dynamic objects get a number, without gaps, because it is their index in the
    // union-find: dynamic, kinematic, dynamic become 0, none, 1.
    if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
    o->setCompanionId(-1);
    o->setHitFraction(1);
  }
  islands.initUnionFind(index);
  islands.findUnions(getDispatcher(), this);
  for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
    const btCollisionObject* a = m_predictiveManifolds[i]->getBody0();
    const btCollisionObject* b = m_predictiveManifolds[i]->getBody1();
    // Kinematic objects have no element to unite, and joining through them would merge everything
    // that rests on one platform into a single island.
    if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject())
      islands.getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
  }
  for (int i = 0; i < m_constraints.size(); ++i) {
    btTypedConstraint* c = m_constraints[i];
    const btRigidBody& a = c->getRigidBodyA();
    const btRigidBody& b = c->getRigidBodyB();
    if (c->isEnabled() && !a.isStaticOrKinematicObject() && !b.isStaticOrKinematicObject())
      islands.getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
  }
  index = 0;
  // Same order and same filter as the numbering loop, so index meets the same object again.
  for (btCollisionObject* o : moving_) {
    if (!o->isStaticOrKinematicObject()) {
      o->setIslandTag(islands.getUnionFind().find(index));
      // Bullet later reads this field as the object's place in the world array. Until here it held
      // the set size used by unite, so it may be overwritten only after the last union.
      islands.getUnionFind().getElement(index).m_sz = o->getWorldArrayIndex();
      o->setCompanionId(-1);
      ++index;
    } else {
      MarkStatic(o);
    }
  }
}

}  // namespace cw::physics_detail
