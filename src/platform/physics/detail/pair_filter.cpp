/*
 * Decides which pairs Bullet tests and resolves. PairFilter compares masks and owners in the
 * broadphase, and FilteringDispatcher then puts the world's PairAllowed on top of Bullet's own
 * checks.
 */
#include "platform/physics/detail/pair_filter.h"

#include "platform/physics/detail/physics_world.h"

namespace cw::physics_detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
      !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
    return false;
  const Body* ba = PhysicsWorld::BodyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
  const Body* bb = PhysicsWorld::BodyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
  if (!ba || !bb) return true;
  const Body* oa = ba->Owner();
  // A car's trigger has the car as its owner, so the two are turned down. Two colliders without a
  // carrier both have a null owner, which must not count as a match.
  return !oa || oa != bb->Owner();
}

bool FilteringDispatcher::Allowed(const btCollisionObject* a, const btCollisionObject* b) const {
  const Body* ba = PhysicsWorld::BodyOf(a);
  const Body* bb = PhysicsWorld::BodyOf(b);
  return !ba || !bb || world_->PairAllowed(*ba, *bb);
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsCollision(a, b) && Allowed(a, b);
}

bool FilteringDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  return btCollisionDispatcher::needsResponse(a, b) && Allowed(a, b);
}

}  // namespace cw::physics_detail
