#pragma once
// Private to the physics module: who may meet whom.
#include <btBulletDynamicsCommon.h>

namespace cw::physics_detail {

class PhysicsWorld;

// Broadphase: group masks both ways, and never two parts of one body (a car and its own triggers).
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Narrowphase and response: the layer matrix, read every step so layer edits apply at once.
class FilteringDispatcher : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
      : btCollisionDispatcher(config), world_(&world) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  bool Allowed(const btCollisionObject* a, const btCollisionObject* b) const;
  const PhysicsWorld* world_;
};

}  // namespace cw::physics_detail
