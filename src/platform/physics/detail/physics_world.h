#pragma once
// Private to the physics module: the Bullet world of one scene and the bookkeeping between it and
// the components.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/contact.h"
#include "platform/physics/detail/body.h"
#include "platform/physics/detail/contact_tracker.h"
#include "platform/physics/detail/pair_filter.h"
#include "platform/physics/detail/step_world.h"
#include "platform/physics/detail/wheel_dynamics.h"
#include "platform/physics/physics_types.h"

namespace cw {
class Collider;
class Component;
class ConfigurableJoint;
class PhysicsSystem;
class Rigidbody;
class Scene;
class WheelCollider;
}  // namespace cw

namespace cw::physics_detail {

// Filters for one query: which layers, whether triggers count, which body (a car) to look through.
struct QueryFilter {
  uint32_t layerMask = kAllLayers;
  QueryTriggers triggers = QueryTriggers::Ignore;
  const Body* ignore = nullptr;
};

class PhysicsWorld {
 public:
  PhysicsWorld(PhysicsSystem& system, Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Scene& scene() const { return *scene_; }
  PhysicsSystem& system() const { return *system_; }
  StepWorld& bt() { return *world_; }

  // Components join when enabled and leave when disabled. Joining waits for the next Flush so a
  // scene's bodies and colliders can come in any order; leaving is immediate and silent (no
  // exit events for the pairs it ends).
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(WheelCollider& w);
  void Remove(WheelCollider& w);
  // Joints join at once; those asking to simulate get a constraint once both bodies are in.
  void Add(ConfigurableJoint& j);
  void Remove(ConfigurableJoint& j);
  bool Simulates(const ConfigurableJoint& j) const;
  // Joins the enabled components of the scene not seen yet (the system was added late).
  void ScanScene();
  bool scanned = false;
  // Takes every component out; those whose object now lives in another scene go to `survivors`.
  void DetachAll(std::vector<Component*>& survivors);

  // Joins pending components and rebuilds changed bodies.
  void Flush();
  // Pushes transform and field edits to Bullet: before each step, and all of them for queries on
  // request (`everything`). Bodies, triggers and statics that have moved are checked every step.
  // Statics that never moved (walls, kerbs, thousands of them) are checked a share per step, so
  // the first move or edit of one is seen within a few steps; from then on it is followed every
  // step. Their poses are compared only while a watched transform may have changed (see
  // Transform::Watch): for one round of checks after the count moved, which sees a move at the
  // same step as comparing every check would.
  void SyncEdits(bool everything = true);
  static constexpr size_t kStaticChecksPerStep = 256;
  void Step(float dt);
  void DispatchEvents();
  // See PhysicsSystem::SimulateTrigger.
  std::optional<std::string> SimulateTrigger(GameObject& body, GameObject& trigger, bool enter);

  bool Raycast(Vec3 from, Vec3 to, const QueryFilter& filter, RaycastHit& hit);
  bool SphereCast(Vec3 from, Vec3 to, float radius, const QueryFilter& filter, RaycastHit& hit);
  void OverlapSphere(Vec3 center, float radius, const QueryFilter& filter, std::vector<Collider*>& out);
  void DebugDraw(std::vector<DebugLine>& out, const DebugDrawOptions& options);

  bool LayersCollide(int a, int b) const;
  int LayerOf(const Body& body) const;
  bool PairAllowed(const Body& a, const Body& b) const;
  bool Accepts(const Body& body, const QueryFilter& filter) const;
  static Body* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<Body*>(object->getUserPointer()) : nullptr;
  }
  static Body* BodyOfCollider(const Collider& c) { return c.link_->body; }
  // The collider behind a hit on `body`; `child` is the compound child index (-1 if unknown).
  Collider* ColliderOf(const Body& body, int child) const;
  Body* FindBody(uint32_t seq) const;
  int BodyCount() const { return static_cast<int>(bodies_.size()); }

 private:
  // A static or trigger with what its pose check needs kept side by side, so the walk over
  // thousands of them touches little memory.
  struct Single {
    const Transform* transform;
    Vec3 position;  // as last pushed
    Quat rotation;
    Body* body;
  };

  Body& NewBody(BodyKind kind, GameObject& object);
  void DestroyBody(Body& body);
  void RemoveFromBullet(Body& body);
  void AddToBullet(Body& body);
  Body* NearestBody(const GameObject& object) const;

  void CreateDynamic(Rigidbody& rb);
  void AdoptBelow(Body& body);
  void ReleaseDynamic(Body& body);
  void Attach(Collider& c);
  void Detach(Collider& c);
  void AttachWheel(WheelCollider& w);
  void DetachWheel(WheelCollider& w);
  void CreateSingle(Collider& c, Body* carrier);
  void BuildSingle(Body& body);
  void RebuildDynamic(Body& body);
  void ApplySettings(Body& body);
  void SortWriteBack();
  // Bakes the new static meshes' trees together (in parallel), ahead of attaching them one by one.
  static void BakeMeshes(const std::vector<Collider*>& colliders);

  bool PushEdits(bool everything);
  bool PushSingle(Single& single, bool poses = true);
  bool PushDynamic(Body& body);
  void PullDynamic(Body& body);
  // Joints: constraints made before a step, dropped with either body.
  struct JointLink {
    ConfigurableJoint* joint;
    const Body* a;
    const Body* b;  // null: held to the world
    std::unique_ptr<btTypedConstraint> constraint;
  };
  void SyncJoints();
  void MakeConstraint(ConfigurableJoint& joint, Body& a, Body* b);
  void DropLinksOf(const Body& body);
  void Deliver(const PhysicsEvent& event, uint32_t selfSeq, GameObject& receiver, GameObject& other, bool sideA);

  PhysicsSystem* system_;
  Scene* scene_;
  PairFilter pairFilter_;
  btEmptyShape emptyShape_;  // stands in for bodies with nothing solid
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<FilteringDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<StepWorld> world_;
  ContactTracker tracker_;
  Collision collision_;  // reused for every collision callback

  uint32_t nextSeq_ = 1;
  std::vector<std::unique_ptr<Body>> bodies_;  // ascending seq
  std::vector<Body*> dynamics_;                // write-back order: depth, then seq
  std::vector<Single> watched_;                // triggers and statics that moved: checked every step
  std::vector<Single> statics_;                // statics that never moved: checked in turn
  size_t staticCursor_ = 0;                    // next static to check
  uint64_t seenPoseChanges_ = 0;               // Transform::WatchedChanges() when last looked at
  size_t poseChecksLeft_ = 0;                  // checks that still compare poses
  size_t poseRoundSize_ = 0;                   // statics_.size() when the round began
  bool dynamicsSorted_ = true;
  bool rebuild_ = false;  // some dynamic body needs its shape rebuilt
  std::vector<Rigidbody*> pendingBodies_;
  std::vector<Collider*> pendingColliders_;
  std::vector<WheelCollider*> pendingWheels_;
  std::vector<WheelCollider*> looseWheels_;  // wheels with no body to drive
  std::vector<Collider*> rejoin_;            // colliders whose kind changed during PushEdits
  std::vector<Collider*> scratchColliders_;
  std::vector<WheelCollider*> scratchWheels_;
  std::vector<Rigidbody*> scratchBodies_;
  WheelScratch wheelScratch_;
  std::vector<ConfigurableJoint*> joints_;
  std::vector<JointLink> links_;
};

}  // namespace cw::physics_detail
