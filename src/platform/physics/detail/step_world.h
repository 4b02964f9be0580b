#pragma once
// Private to the physics module: Bullet's dynamics world without its per-step walks over every
// collision object. Bullet refreshes bounds, kinematic velocities and simulation islands by
// looping over all objects each step; with thousands of static colliders that walk is most of
// the step. This world loops over the objects that can move only (bodies, carried triggers,
// statics that moved); statics keep the island values Bullet would give them (tag -1,
// companion -2) from the moment they join. Written against Bullet 3.24's own versions.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace cw::physics_detail {

class StepWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Objects that move join this list when they enter the world and leave it when they go.
  void AddMoving(btCollisionObject* object);
  void RemoveMoving(btCollisionObject* object);
  // What Bullet's island pass leaves on an object that never moves.
  static void MarkStatic(btCollisionObject* object);

  void updateAabbs() override;
  void saveKinematicState(btScalar timeStep) override;
  void calculateSimulationIslands() override;

 private:
  std::vector<btCollisionObject*> moving_;
};

}  // namespace cw::physics_detail
