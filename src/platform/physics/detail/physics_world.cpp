/*
 * Mirrors one scene's physics components as Bullet objects. Add only queues a component; Flush
 * then creates the bodies, attaches colliders and wheels to the nearest body above them and
 * rebuilds the compounds marked dirty. Triggers, and solid colliders with no body above them, get
 * a Body of their own. Bullet, the contact tracker and the components all hold raw pointers to
 * what bodies_ owns, so these must be cleared before a Body is freed.
 */
#include "platform/physics/detail/physics_world.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/detail/baked_mesh.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/shape_builder.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace cw::physics_detail {

namespace {
// Bullet multiplies the two frictions of a pair; each side carries the square root, so any pair
// of our colliders slides with 0.6.
constexpr float kFriction = 0.7745967f;
// Bullet takes a mass of 0 as immovable, so a dynamic body gets at least this much.
constexpr float kMinMass = 1e-4f;  // kg

// A root object has depth 0, its child 1.
int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parentObject(); p; p = p->parentObject()) ++d;
  return d;
}

// Removes the first match and keeps the order of the rest. An absent pointer is no error, which
// Remove(Collider&) relies on for rejoin_.
template <typename T>
void Erase(std::vector<T*>& v, const T* x) {
  auto it = std::find(v.begin(), v.end(), x);
  if (it != v.end()) v.erase(it);
}

// The centre is scaled before it is rotated: with scale (2, 1, 1) and center (1, 0, 0) the shape
// sits 2 m along the object's own x axis.
btTransform ColliderPose(const Collider& c, Vec3 scale) {
  const Transform& t = c.transform();
  Quat q = t.rotation();
  return ToBt(t.position() + q * Scale(scale, c.center), q);
}
}  // namespace

PhysicsWorld::PhysicsWorld(PhysicsSystem& system, Scene& scene) : system_(&system), scene_(&scene) {
  // Bullet's default pools reserve 4,096 contacts and 4,096 pair algorithms up front, 4 MiB a
  // world; our scenes touch a few hundred, and past a pool Bullet takes what it needs from the heap.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 512;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
  // Several contact points from the first touch, so a box landing flat on a mesh stays flat.
  config_->setConvexConvexMultipointIterations();
  dispatcher_ = std::make_unique<FilteringDispatcher>(config_.get(), *this);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<StepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(ToBt(PhysicsSystem::kGravity));
  // Statics keep their bounds until they move; we refresh those ourselves.
  world_->setForceUpdateAllAabbs(false);
  InstallMeshContactSmoothing();
}

PhysicsWorld::~PhysicsWorld() {
  // The list is not needed here, but the components' links must be cleared, or they would point at
  // a destroyed world.
  std::vector<Component*> ignored;
  DetachAll(ignored);
}

// --- Joining and leaving --------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& rb) {
  // Keeps a component from being queued twice. A set world with a null body marks it as queued,
  // and Remove picks the list to erase from by that.
  if (rb.state_->world) return;
  rb.state_->world = this;
  rb.state_->body = nullptr;
  pendingBodies_.push_back(&rb);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  if (rb.state_->world != this) return;
  if (Body* b = rb.state_->body) {
    ReleaseDynamic(*b);
  } else {
    Erase(pendingBodies_, &rb);
  }
  rb.state_->world = nullptr;
  rb.state_->body = nullptr;
}

void PhysicsWorld::Add(Collider& c) {
  if (c.link_->world) return;
  c.link_->world = this;
  c.link_->body = nullptr;
  pendingColliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.link_->world != this) return;
  if (c.link_->body) {
    Detach(c);
  } else {
    Erase(pendingColliders_, &c);
  }
  Erase(rejoin_, &c);
  c.link_->world = nullptr;
}

void PhysicsWorld::Add(WheelCollider& w) {
  if (w.state_->world) return;
  w.state_->world = this;
  w.state_->body = nullptr;
  w.state_->pending = true;
  // Starts at the full suspension distance; a negative setting counts as 0.
  w.state_->extension = std::max(0.0f, w.suspensionDistance);
  pendingWheels_.push_back(&w);
}

void PhysicsWorld::Remove(WheelCollider& w) {
  if (w.state_->world != this) return;
  // A null body does not prove that a wheel is queued, since it may be in looseWheels_. Hence the
  // separate flag.
  if (w.state_->pending) {
    Erase(pendingWheels_, &w);
  } else {
    DetachWheel(w);
  }
  w.state_->world = nullptr;
  w.state_->pending = false;
  w.state_->grounded = false;
}

// Queues the active components that have not joined a world yet. The same vectors are passed for
// each root, so this relies on GetComponentsInChildren appending to them.
void PhysicsWorld::ScanScene() {
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<WheelCollider*> wheels;
  std::vector<ConfigurableJoint*> joints;
  for (auto& root : scene_->roots()) {
    root->GetComponentsInChildren(bodies);
    root->GetComponentsInChildren(colliders);
    root->GetComponentsInChildren(wheels);
    root->GetComponentsInChildren(joints);
  }
  for (ConfigurableJoint* j : joints)
    if (j->IsActiveAndEnabled() && !*j->world_) Add(*j);
  for (Rigidbody* rb : bodies)
    if (rb->IsActiveAndEnabled() && !rb->state_->world) Add(*rb);
  for (Collider* c : colliders)
    if (c->IsActiveAndEnabled() && !c->link_->world) Add(*c);
  for (WheelCollider* w : wheels)
    if (w->IsActiveAndEnabled() && !w->state_->world) Add(*w);
}

// Empties the world in one go. Rigidbodies, colliders and wheels whose object is in another scene
// by now are added to survivors, so the caller can let them join elsewhere. All links are cleared
// while the bodies still exist.
void PhysicsWorld::DetachAll(std::vector<Component*>& survivors) {
  auto keep = [&](Component& c) {
    if (c.gameObject().scene() != scene_) survivors.push_back(&c);
  };
  for (auto& up : bodies_) {
    Body& b = *up;
    if (Rigidbody* rb = b.rigidbody) {
      auto& st = *rb->state_;
      if (btRigidBody* r = b.rigid()) {
        // Kept on the component, from where RebuildDynamic gives it to the next body.
        st.velocity = FromBt(r->getLinearVelocity());
        st.angularVelocity = FromBt(r->getAngularVelocity());
      }
      st.world = nullptr;
      st.body = nullptr;
      keep(*rb);
    }
    for (Collider* c : b.colliders) {
      c->link_->world = nullptr;
      c->link_->body = nullptr;
      keep(*c);
    }
    for (WheelCollider* w : b.wheels) {
      w->state_->world = nullptr;
      w->state_->body = nullptr;
      w->state_->grounded = false;
      keep(*w);
    }
  }
  for (Rigidbody* rb : pendingBodies_) {
    rb->state_->world = nullptr;
    keep(*rb);
  }
  for (Collider* c : pendingColliders_) {
    c->link_->world = nullptr;
    keep(*c);
  }
  for (WheelCollider* w : pendingWheels_) {
    w->state_->world = nullptr;
    w->state_->pending = false;
    keep(*w);
  }
  for (WheelCollider* w : looseWheels_) {
    w->state_->world = nullptr;
    w->state_->grounded = false;
    keep(*w);
  }
  pendingBodies_.clear();
  pendingColliders_.clear();
  pendingWheels_.clear();
  looseWheels_.clear();
  rejoin_.clear();
  // Constraints refer to the bodies they join, so they leave Bullet before the bodies do.
  for (JointLink& link : links_) world_->removeConstraint(link.constraint.get());
  links_.clear();
  for (ConfigurableJoint* j : joints_) *j->world_ = nullptr;
  joints_.clear();
  // Bullet and the tracker let go of the bodies first; bodies_.clear() at the end is what frees
  // them.
  for (auto& up : bodies_) RemoveFromBullet(*up);
  for (auto& up : bodies_) tracker_.Forget(*up);
  dynamics_.clear();
  watched_.clear();
  for (const Single& single : statics_) single.transform->Unwatch();
  statics_.clear();
  bodies_.clear();
}

// --- Structure ------------------------------------------------------------------------------------

Body& PhysicsWorld::NewBody(BodyKind kind, GameObject& object) {
  auto body = std::make_unique<Body>();
  // Numbers rise and bodies are appended, so bodies_ stays sorted by seq, as the binary searches
  // need. Anything that reorders the list breaks FindBody and DestroyBody.
  body->seq = nextSeq_++;
  body->kind = kind;
  body->object = &object;
  bodies_.push_back(std::move(body));
  return *bodies_.back();
}

// Returns null once the body is gone: with seqs 1, 2 and 5 left, a search for 3 lands on 5 and the
// equality test rejects it.
Body* PhysicsWorld::FindBody(uint32_t seq) const {
  auto it = std::lower_bound(bodies_.begin(), bodies_.end(), seq, [](const auto& b, uint32_t s) { return b->seq < s; });
  return it != bodies_.end() && (*it)->seq == seq ? it->get() : nullptr;
}

// Frees the body, so the reference is dead on return. Joints, Bullet, the tracker, the update
// lists and the carrier drop their pointers first. Resetting the link_ or state_ of its components
// is left to the caller.
void PhysicsWorld::DestroyBody(Body& body) {
  DropLinksOf(body);
  RemoveFromBullet(body);
  tracker_.Forget(body);
  if (body.kind == BodyKind::Dynamic) {
    Erase(dynamics_, &body);
  } else {
    auto mine = [&body](const Single& s) { return s.body == &body; };
    std::erase_if(watched_, mine);
    // The predicate also ends the watch. erase_if applies it once to each entry, so Unwatch runs
    // once for the body.
    std::erase_if(statics_, [&](const Single& s) {
      if (mine(s)) s.transform->Unwatch();
      return mine(s);
    });
  }
  if (body.attachedTo) Erase(body.attachedTo->triggers, &body);
  uint32_t seq = body.seq;
  auto it = std::lower_bound(bodies_.begin(), bodies_.end(), seq, [](const auto& b, uint32_t s) { return b->seq < s; });
  if (it != bodies_.end() && it->get() == &body) bodies_.erase(it);
}

void PhysicsWorld::RemoveFromBullet(Body& body) {
  if (!body.inWorld) return;
  world_->RemoveMoving(body.collision.get());
  // Static and trigger bodies are plain collision objects, for which rigid() is null.
  if (btRigidBody* r = body.rigid()) {
    world_->removeRigidBody(r);
  } else {
    world_->removeCollisionObject(body.collision.get());
  }
  body.inWorld = false;
}

void PhysicsWorld::AddToBullet(Body& body) {
  if (body.inWorld || !body.collision) return;
  // A dynamic body with nothing solid still moves (mask 0); a static one has nothing to do.
  if (body.kind != BodyKind::Dynamic && !body.solid) return;
  switch (body.kind) {
    case BodyKind::Dynamic:
      break;  // ApplySettings chose the group
    case BodyKind::Static:
      // Moved or not, a collider without a body meets only bodies and their triggers.
      body.group = kGroupStatic;
      body.mask = kMaskStatic;
      break;
    case BodyKind::Trigger:
      body.group = body.attachedTo ? kGroupMovingTrigger : kGroupTrigger;
      body.mask = body.attachedTo ? kMaskMovingTrigger : kMaskTrigger;
      break;
  }
  // Bullet copies group and mask into the broadphase proxy at this point. A later change to either
  // takes effect only after the body is removed and added again.
  if (btRigidBody* r = body.rigid()) {
    world_->addRigidBody(r, body.group, body.mask);
  } else {
    world_->addCollisionObject(body.collision.get(), body.group, body.mask);
  }
  // Statics and static triggers sleep, so Bullet leaves their bounds alone; moving ones stay awake
  // and are the only ones the world walks each step.
  bool awake = body.kind == BodyKind::Dynamic || body.Moves();
  if (awake) {
    world_->AddMoving(body.collision.get());
  } else {
    StepWorld::MarkStatic(body.collision.get());
  }
  // Forced, because setActivationState does not replace DISABLE_DEACTIVATION. A dynamic body that
  // is neither kinematic nor on wheels keeps its state and can fall asleep.
  if (body.kind == BodyKind::Dynamic && (body.kinematic || !body.wheels.empty())) {
    body.collision->forceActivationState(DISABLE_DEACTIVATION);
  } else if (body.kind != BodyKind::Dynamic) {
    body.collision->forceActivationState(awake ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  }
  body.inWorld = true;
}

// Starts at the object itself, so a Rigidbody beside the collider wins over one on a parent. A
// Rigidbody still queued, or in another world, is passed over and the search goes on upwards.
Body* PhysicsWorld::NearestBody(const GameObject& object) const {
  for (const GameObject* o = &object; o; o = o->parentObject())
    if (auto* rb = o->GetComponent<Rigidbody>(); rb && rb->state_->world == this && rb->state_->body)
      return rb->state_->body;
  return nullptr;
}

void PhysicsWorld::Flush() {
  if (pendingBodies_.empty() && pendingColliders_.empty() && pendingWheels_.empty() && !rebuild_) return;
  // Bodies first, so the colliders and wheels below them find them whatever order they joined in.
  scratchBodies_.swap(pendingBodies_);
  for (Rigidbody* rb : scratchBodies_) CreateDynamic(*rb);
  // AdoptBelow works in scratchColliders_ and scratchWheels_ and leaves them empty. It has to
  // finish before the swaps below, which would otherwise push its leftovers into the pending
  // lists.
  for (Rigidbody* rb : scratchBodies_)
    if (rb->state_->body) AdoptBelow(*rb->state_->body);
  scratchBodies_.clear();
  scratchColliders_.swap(pendingColliders_);
  // Without this each tree would be built on first use, one after another.
  BakeMeshes(scratchColliders_);
  for (Collider* c : scratchColliders_) Attach(*c);
  scratchColliders_.clear();
  scratchWheels_.swap(pendingWheels_);
  for (WheelCollider* w : scratchWheels_) AttachWheel(*w);
  scratchWheels_.clear();
  // Comes after all attaching, so a body that gained ten colliders is rebuilt once, not ten times.
  if (rebuild_) {
    rebuild_ = false;
    for (Body* b : dynamics_)
      if (b->shapeDirty) RebuildDynamic(*b);
  }
  if (!dynamicsSorted_) SortWriteBack();
}

void PhysicsWorld::BakeMeshes(const std::vector<Collider*>& colliders) {
  std::vector<const CollisionMesh*> meshes;
  for (Collider* c : colliders) {
    ColliderShape s = c->Shape();
    // Several colliders may share a mesh and list it more than once here; BakeAll drops the
    // repeats.
    if (s.kind == ColliderShape::Kind::Mesh && !s.convex && s.mesh && !s.mesh->IsBaked()) meshes.push_back(s.mesh);
  }
  if (!meshes.empty()) CollisionMesh::BakeAll(std::move(meshes));
}

void PhysicsWorld::SortWriteBack() {
  // Writing a parent's pose moves its children, so a child written earlier would be shifted. Join
  // order settles ties, as std::sort promises nothing about equal items.
  std::sort(dynamics_.begin(), dynamics_.end(),
            [](const Body* a, const Body* b) { return a->depth != b->depth ? a->depth < b->depth : a->seq < b->seq; });
  dynamicsSorted_ = true;
}

// Makes a stand-by body with an empty shape and a mass of 1. RebuildDynamic gives it its real
// shape, mass and settings later in the same flush.
void PhysicsWorld::CreateDynamic(Rigidbody& rb) {
  Body& b = NewBody(BodyKind::Dynamic, rb.gameObject());
  b.rigidbody = &rb;
  b.depth = Depth(rb.gameObject());
  b.motion = std::make_unique<TargetMotionState>();
  const Transform& t = rb.transform();
  b.com = rb.centerOfMass;
  // Bullet places a body by its centre of mass, the transform by the object's origin. An unrotated
  // object at (0, 1, 0) with centerOfMass (0, 0.5, 0) gets a Bullet pose at (0, 1.5, 0).
  b.motion->target = ToBt(t.position() + t.rotation() * b.com, t.rotation());
  btRigidBody::btRigidBodyConstructionInfo info(1, b.motion.get(), &emptyShape_, btVector3(1, 1, 1));
  info.m_friction = kFriction;
  info.m_linearSleepingThreshold = 0.1f;
  info.m_angularSleepingThreshold = 0.1f;
  b.collision = std::make_unique<btRigidBody>(info);
  b.collision->setUserPointer(&b);
  b.mass = -1;  // nothing applied yet
  b.shapeDirty = true;
  // Needed even without colliders, since RebuildDynamic is also what adds the body to Bullet.
  rebuild_ = true;
  rb.state_->body = &b;
  dynamics_.push_back(&b);
  dynamicsSorted_ = false;
}

// Takes over colliders and wheels that were attached before this body existed, such as static ones
// whose parent has just gained a Rigidbody.
void PhysicsWorld::AdoptBelow(Body& body) {
  scratchColliders_.clear();
  body.object->GetComponentsInChildren(scratchColliders_);
  for (Collider* c : scratchColliders_) {
    Body* current = c->link_->body;
    // A collider without a body is still queued, and Flush attaches it later. One that this body
    // already holds or carries stays as it is.
    if (c->link_->world != this || !current || current == &body || current->attachedTo == &body) continue;
    // A collider nearer to another Rigidbody further down stays with that one.
    if (NearestBody(c->gameObject()) != &body) continue;
    Detach(*c);
    Attach(*c);
  }
  scratchColliders_.clear();
  scratchWheels_.clear();
  body.object->GetComponentsInChildren(scratchWheels_);
  for (WheelCollider* w : scratchWheels_) {
    if (w->state_->world != this || w->state_->pending || w->state_->body == &body) continue;
    if (NearestBody(w->gameObject()) != &body) continue;
    DetachWheel(*w);
    AttachWheel(*w);
  }
  scratchWheels_.clear();
}

void PhysicsWorld::ReleaseDynamic(Body& body) {
  Rigidbody& rb = *body.rigidbody;
  auto& st = *rb.state_;
  // Before its first rebuild the body is not in Bullet and its start velocity is still on the
  // component, where Bullet's zeros must not overwrite it.
  if (btRigidBody* r = body.rigid(); r && body.inWorld) {
    st.velocity = FromBt(r->getLinearVelocity());
    st.angularVelocity = FromBt(r->getAngularVelocity());
  }
  st.body = nullptr;
  // What it carried joins again on the next flush: the next body up, or static.
  for (Collider* c : body.colliders) {
    c->link_->body = nullptr;
    pendingColliders_.push_back(c);
  }
  std::vector<Body*> triggers;
  // DestroyBody erases a trigger from its carrier's list. Taking the list over and clearing
  // attachedTo keeps that from disturbing this loop.
  triggers.swap(body.triggers);
  for (Body* t : triggers) {
    Collider* c = t->colliders.front();
    t->attachedTo = nullptr;
    DestroyBody(*t);
    c->link_->body = nullptr;
    pendingColliders_.push_back(c);
  }
  for (WheelCollider* w : body.wheels) {
    w->state_->body = nullptr;
    w->state_->pending = true;
    w->state_->grounded = false;
    pendingWheels_.push_back(w);
  }
  body.colliders.clear();
  body.wheels.clear();
  DestroyBody(body);
}

// A solid collider below a Rigidbody becomes part of that body's compound. A trigger gets its own
// Body even then, and the carrier merely lists it.
void PhysicsWorld::Attach(Collider& c) {
  Body* carrier = NearestBody(c.gameObject());
  if (c.isTrigger || !carrier) {
    CreateSingle(c, c.isTrigger ? carrier : nullptr);
    return;
  }
  carrier->colliders.push_back(&c);
  carrier->shapeDirty = true;
  rebuild_ = true;
  c.link_->body = carrier;
  // It has no place in the compound until RebuildDynamic gives it one.
  c.link_->child = -1;
}

void PhysicsWorld::Detach(Collider& c) {
  Body* b = c.link_->body;
  if (!b) return;
  if (b->kind == BodyKind::Dynamic) {
    // Only the list changes now; the compound and childCollider are brought back in step by the
    // rebuild.
    Erase(b->colliders, &c);
    b->shapeDirty = true;
    rebuild_ = true;
  } else {
    DestroyBody(*b);
  }
  c.link_->body = nullptr;
  c.link_->child = -1;
}

void PhysicsWorld::AttachWheel(WheelCollider& w) {
  auto& st = *w.state_;
  st.pending = false;
  Body* carrier = NearestBody(w.gameObject());
  st.body = carrier;
  // The wheel waits here without a body until AdoptBelow finds it under a new one.
  if (!carrier) {
    looseWheels_.push_back(&w);
    return;
  }
  carrier->wheels.push_back(&w);
  // A body on wheels never sleeps: its forces come from the wheels every step.
  if (carrier->collision) carrier->collision->forceActivationState(DISABLE_DEACTIVATION);
}

// For wheels that AttachWheel has handled: st.body tells which of the two lists holds the wheel,
// and a queued one is in neither.
void PhysicsWorld::DetachWheel(WheelCollider& w) {
  auto& st = *w.state_;
  if (st.body) {
    Erase(st.body->wheels, &w);
  } else {
    Erase(looseWheels_, &w);
  }
  st.body = nullptr;
  st.grounded = false;
}

void PhysicsWorld::CreateSingle(Collider& c, Body* carrier) {
  Body& b = NewBody(c.isTrigger ? BodyKind::Trigger : BodyKind::Static, c.gameObject());
  b.colliders.push_back(&c);
  b.attachedTo = carrier;
  if (carrier) carrier->triggers.push_back(&b);
  c.link_->body = &b;
  c.link_->child = 0;
  b.transform = &c.transform();
  BuildSingle(b);
  // Copies the pose that BuildSingle has just stored in the body, so it has to follow that call.
  Single single{b.transform, b.syncedPosition, b.syncedRotation, &b};
  if (b.kind == BodyKind::Trigger) {
    watched_.push_back(single);
  } else {
    statics_.push_back(single);
    // Each Watch is matched by an Unwatch where the entry leaves statics_, in DestroyBody or
    // DetachAll. A new way out of the list needs one too.
    b.transform->Watch();
  }
}

// Builds or rebuilds the Bullet object of a static or trigger collider at its transform's current
// pose and scale. The btCollisionObject is kept across rebuilds; the shape is new each time.
void PhysicsWorld::BuildSingle(Body& b) {
  RemoveFromBullet(b);
  Collider& c = *b.colliders.front();
  const Transform& t = c.transform();
  Vec3 scale = t.lossyScale();
  // The old shape may still refer to these trees, so they are held until the function ends, after
  // b.shape has been replaced.
  auto oldMeshes = std::move(b.meshes);
  b.meshes.clear();
  std::unique_ptr<btCollisionShape> shape = BuildColliderShape(c, scale, false, b);
  b.builtShape = c.Shape();
  b.syncedScale = scale;
  b.syncedPosition = t.position();
  b.syncedRotation = t.rotation();
  b.solid = shape != nullptr;
  if (!b.collision) {
    // A plain collision object: a static collider needs nothing a rigid body carries, and a
    // moved one is teleported, needing no velocity.
    b.collision = std::make_unique<btCollisionObject>();
    b.collision->setUserPointer(&b);
    b.collision->setFriction(kFriction);
  }
  btCollisionObject& co = *b.collision;
  if (b.kind == BodyKind::Trigger) {
    // A carried trigger moves with its body, so Bullet has to see it as kinematic. Without contact
    // response its overlaps are found but push nothing.
    int kindFlag = b.attachedTo ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    co.setCollisionFlags(kindFlag | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else if (b.moved) {
    co.setCollisionFlags((co.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  if (!b.meshes.empty()) co.setCollisionFlags(co.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  // An object must have some shape to point to. When none was built, solid is false and
  // AddToBullet leaves the object out.
  co.setCollisionShape(shape ? shape.get() : &emptyShape_);
  btTransform pose = ColliderPose(c, scale);
  co.setWorldTransform(pose);
  co.setInterpolationWorldTransform(pose);
  // Frees the old shape, which is possible only now that the object points to the new one.
  b.shape = std::move(shape);
  AddToBullet(b);
}

// Builds one compound from the attached solid colliders and puts the body back into Bullet at the
// transform's pose. The btRigidBody itself is kept, so its velocity carries over except where
// ApplySettings clears it.
void PhysicsWorld::RebuildDynamic(Body& b) {
  RemoveFromBullet(b);
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& r = *b.rigid();
  const Transform& t = rb.transform();
  Vec3 objPos = t.position();
  Quat objRot = t.rotation();
  Quat inverse = objRot.Inverse();
  Vec3 com = rb.centerOfMass;
  bool dynamic = !rb.isKinematic;

  auto oldMeshes = std::move(b.meshes);
  b.meshes.clear();
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
  b.childCollider.clear();
  b.builtChildren.clear();
  for (size_t i = 0; i < b.colliders.size(); ++i) {
    Collider& c = *b.colliders[i];
    b.builtChildren.push_back(c.Shape());
    c.link_->child = -1;
    const Transform& ct = c.transform();
    Vec3 scale = ct.lossyScale();
    std::unique_ptr<btCollisionShape> shape = BuildColliderShape(c, scale, dynamic, b);
    // Skipped colliders make the two numberings differ: if colliders[0] has no shape, colliders[1]
    // becomes child 0 and childCollider[0] is 1.
    if (!shape) continue;
    Vec3 centre = ct.position() + ct.rotation() * Scale(scale, c.center);
    // Child poses are relative to the centre of mass. For an unrotated object at (1, 0, 0) with
    // centerOfMass (0, 0.5, 0), a collider centred at (3, 0, 0) is placed at (2, -0.5, 0).
    compound->addChildShape(ToBt(inverse * (centre - objPos) - com, inverse * ct.rotation()), shape.get());
    c.link_->child = static_cast<int>(b.childCollider.size());
    b.childCollider.push_back(static_cast<int>(i));
    parts.push_back(std::move(shape));
  }
  b.solid = compound->getNumChildShapes() > 0;
  std::unique_ptr<btCollisionShape> top;
  if (b.solid) top = std::move(compound);
  r.setCollisionShape(top ? top.get() : &emptyShape_);
  // The old compound goes after the body has let go of it and before the child shapes it refers
  // to.
  b.shape = std::move(top);
  b.parts = std::move(parts);

  b.com = com;
  // Reads b.shape for the inertia and chooses the group and mask that AddToBullet uses, so it
  // belongs between the two.
  ApplySettings(b);
  btTransform pose = ToBt(objPos + objRot * com, objRot);
  r.setWorldTransform(pose);
  r.setInterpolationWorldTransform(pose);
  // The motion target and the synced values all get this same pose, so the rebuild itself looks
  // like neither a move nor an edit.
  b.motion->target = pose;
  b.pulled = pose;
  b.syncedPosition = objPos;
  b.syncedRotation = objRot;
  b.syncedScale = t.lossyScale();
  b.shapeDirty = false;
  AddToBullet(b);
  if (b.fresh) {
    // What was set on the component before it had a body.
    b.fresh = false;
    auto& st = *rb.state_;
    if (!b.kinematic) {
      // The factors are 0 on frozen axes, which keeps a stored velocity from starting motion
      // there.
      r.setLinearVelocity(ToBt(st.velocity) * r.getLinearFactor());
      r.setAngularVelocity(ToBt(st.angularVelocity) * r.getAngularFactor());
      r.applyCentralForce(ToBt(st.force));
      r.applyTorque(ToBt(st.torque));
    }
    // Cleared for kinematic bodies too, so forces from before joining are not applied later.
    st.force = {};
    st.torque = {};
  }
}

// Copies the Rigidbody's settings to Bullet and remembers them in the body. The shape must be in
// place already, and a new group or mask counts only once the body is added again.
void PhysicsWorld::ApplySettings(Body& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& r = *b.rigid();
  bool hasShape = b.shape != nullptr;
  b.kinematic = rb.isKinematic;
  b.useGravity = rb.useGravity;
  b.mass = rb.mass;
  b.constraints = rb.constraints;
  int flags = r.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.kinematic) {
    r.setMassProps(0, btVector3(0, 0, 0));
    // Setting a mass of 0 also raises Bullet's static flag. Writing the flags saved above
    // afterwards takes it off again, so this order matters.
    r.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    r.setLinearVelocity(btVector3(0, 0, 0));
    r.setAngularVelocity(btVector3(0, 0, 0));
    b.group = kGroupKinematic;
    b.mask = hasShape ? kMaskKinematic : 0;
  } else {
    float mass = std::max(rb.mass, kMinMass);
    // For 12 kg this is 2 kg m² about each axis. With an inertia of 0 Bullet would not let torques
    // turn the body.
    btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a 1 m cube when there is no shape
    if (hasShape) b.shape->calculateLocalInertia(mass, inertia);
    r.setMassProps(mass, inertia);
    r.setCollisionFlags(flags);
    r.updateInertiaTensor();
    b.group = kGroupDynamic;
    b.mask = hasShape ? kMaskDynamic : 0;
  }
  // Adding a body to the world gives it the world's gravity unless this flag is set, so zeroing
  // the gravity alone would not last.
  if (b.kinematic || !b.useGravity) {
    r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(btVector3(0, 0, 0));
  } else {
    r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns the acceleration into a force using the current mass, so this has to follow
    // setMassProps.
    r.setGravity(world_->getGravity());
  }
  int c = b.constraints;
  btVector3 linear(c & RigidbodyConstraints::FreezePositionX ? 0 : 1, c & RigidbodyConstraints::FreezePositionY ? 0 : 1,
                   c & RigidbodyConstraints::FreezePositionZ ? 0 : 1);
  btVector3 angular(c & RigidbodyConstraints::FreezeRotationX ? 0 : 1,
                    c & RigidbodyConstraints::FreezeRotationY ? 0 : 1,
                    c & RigidbodyConstraints::FreezeRotationZ ? 0 : 1);
  r.setLinearFactor(linear);
  r.setAngularFactor(angular);
  // A factor stops new impulses on an axis but leaves the speed already there. With Y frozen, (3,
  // 1, 0) becomes (3, 0, 0).
  r.setLinearVelocity(r.getLinearVelocity() * linear);
  r.setAngularVelocity(r.getAngularVelocity() * angular);
  r.setDamping(0, 0);  // drag is ours, applied per step
  if (b.kinematic || !b.wheels.empty()) {
    r.forceActivationState(DISABLE_DEACTIVATION);
  } else if (r.getActivationState() == DISABLE_DEACTIVATION) {
    r.forceActivationState(ACTIVE_TAG);
  }
}

}  // namespace cw::physics_detail
