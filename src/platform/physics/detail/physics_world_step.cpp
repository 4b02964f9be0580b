// The step of a physics world: edits in, wheels, Bullet, poses out, events.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace cw::physics_detail {

void PhysicsWorld::SyncEdits(bool everything) {
  Flush();
  if (!PushEdits(everything)) return;
  // Colliders that turned into or out of triggers join again as their new kind.
  for (Collider* c : rejoin_) {
    Detach(*c);
    pendingColliders_.push_back(c);
  }
  rejoin_.clear();
  Flush();
}

bool PhysicsWorld::PushEdits(bool everything) {
  bool again = false;
  for (Body* b : dynamics_) again |= PushDynamic(*b);
  for (Single& single : watched_) again |= PushSingle(single);
  size_t n = statics_.size();
  size_t checks = everything ? n : std::min(n, kStaticChecksPerStep);
  // A static whose transform changed is met within one round of checks; a round begins again when
  // another change comes or the list changes length (the cursor's distance to it may grow).
  if (uint64_t changes = Transform::WatchedChanges(); changes != seenPoseChanges_) {
    seenPoseChanges_ = changes;
    poseChecksLeft_ = n;
    poseRoundSize_ = n;
  } else if (poseChecksLeft_ > 0 && poseRoundSize_ != n) {
    poseChecksLeft_ = n;
    poseRoundSize_ = n;
  }
  const bool poses = poseChecksLeft_ > 0;
  // A check follows pointers all over the heap (transform; body, its collider list, the collider):
  // each step of the chase is asked for a few checks ahead, once the step before it has arrived.
  constexpr size_t kAhead = 12, kList = 8, kCollider = 4;
  auto coming = [&](size_t k) -> const Single& { return statics_[(staticCursor_ + k) % n]; };
  bool moved = false;
  for (size_t k = 0; k < checks; ++k) {
    if (k + kAhead < checks) {
      if (poses) __builtin_prefetch(coming(k + kAhead).transform);
      __builtin_prefetch(coming(k + kAhead).body);
    }
    if (k + kList < checks) __builtin_prefetch(coming(k + kList).body->colliders.data());
    if (k + kCollider < checks)
      if (const Body* ahead = coming(k + kCollider).body; !ahead->colliders.empty())
        __builtin_prefetch(ahead->colliders.front());
    Single& single = statics_[(staticCursor_ + k) % n];
    again |= PushSingle(single, poses);
    moved |= single.body->moved;
  }
  staticCursor_ = n ? (staticCursor_ + checks) % n : 0;
  poseChecksLeft_ = checks >= n ? 0 : poseChecksLeft_ - std::min(poseChecksLeft_, checks);
  if (moved) {
    // Moved for the first time: followed every step from now on, its pose compared each time.
    for (const Single& single : statics_)
      if (single.body->moved) {
        watched_.push_back(single);
        single.transform->Unwatch();
      }
    std::erase_if(statics_, [](const Single& single) { return single.body->moved; });
  }
  return again || rebuild_;
}

bool PhysicsWorld::PushSingle(Single& single, bool poses) {
  const Transform& t = *single.transform;
  Body& b = *single.body;
  Collider& c = *b.colliders.front();
  if (c.isTrigger != (b.kind == BodyKind::Trigger)) {
    rejoin_.push_back(&c);
    return true;
  }
  if ((poses && t.lossyScale() != b.syncedScale) || !(c.Shape() == b.builtShape)) {
    BuildSingle(b);
    single.position = b.syncedPosition;
    single.rotation = b.syncedRotation;
    return false;
  }
  if (!poses) return false;
  Vec3 p = t.position();
  Quat q = t.rotation();
  if (p == single.position && q == single.rotation) return false;
  if (b.kind == BodyKind::Static && !b.moved) {
    // A static collider that moves is kinematic from then on: awake, and it wakes what it touches.
    b.moved = true;
    RemoveFromBullet(b);
    btCollisionObject& co = *b.collision;
    co.setCollisionFlags((co.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
    AddToBullet(b);
  }
  btTransform pose = ToBt(p + q * Scale(b.syncedScale, c.center), q);
  b.collision->setWorldTransform(pose);
  b.collision->setInterpolationWorldTransform(pose);  // moved, not swept: no velocity
  if (b.inWorld) world_->updateSingleAabb(b.collision.get());
  b.syncedPosition = single.position = p;
  b.syncedRotation = single.rotation = q;
  return false;
}

bool PhysicsWorld::PushDynamic(Body& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& r = *b.rigid();
  bool again = false;
  if (rb.isKinematic != b.kinematic || !(rb.centerOfMass == b.com)) {
    b.shapeDirty = true;
    rebuild_ = true;
    return true;
  }
  for (size_t i = 0; i < b.colliders.size(); ++i) {
    Collider* c = b.colliders[i];
    if (c->isTrigger) {
      rejoin_.push_back(c);
      again = true;
    } else if (!(c->Shape() == b.builtChildren[i])) {
      b.shapeDirty = true;
      rebuild_ = true;
    }
  }
  if (rb.mass != b.mass || rb.useGravity != b.useGravity || rb.constraints != b.constraints) ApplySettings(b);

  const Transform& t = rb.transform();
  Vec3 p = t.position();
  Quat q = t.rotation();
  if (t.lossyScale() != b.syncedScale) {
    b.shapeDirty = true;
    rebuild_ = true;
    return true;
  }
  auto& st = *rb.state_;
  if (p != b.syncedPosition || q != b.syncedRotation) {
    // Teleport: the transform was set. Velocity is kept; a kinematic body does not sweep.
    btTransform pose = ToBt(p + q * b.com, q);
    r.setWorldTransform(pose);
    r.setInterpolationWorldTransform(pose);
    b.motion->target = pose;
    b.pulled = pose;
    r.activate(true);
    b.syncedPosition = p;
    b.syncedRotation = q;
  }
  if (st.hasMovePosition || st.hasMoveRotation) {
    const btTransform& now = b.kinematic ? b.motion->target : r.getWorldTransform();
    Quat nowRot = FromBt(now.getRotation());
    Quat tq = st.hasMoveRotation ? st.moveRotation.Normalized() : nowRot;
    Vec3 tp = st.hasMovePosition ? st.movePosition : FromBt(now.getOrigin()) - nowRot * b.com;
    btTransform pose = ToBt(tp + tq * b.com, tq);
    if (b.kinematic) {
      b.motion->target = pose;  // Bullet sweeps it there and gives it the velocity of the move
    } else {
      r.setWorldTransform(pose);
      r.setInterpolationWorldTransform(pose);
      r.activate(true);
    }
    st.hasMovePosition = st.hasMoveRotation = false;
  }
  return again;
}

void PhysicsWorld::PullDynamic(Body& b) {
  if (!b.inWorld) return;
  const btTransform& pose = b.rigid()->getWorldTransform();
  if (pose == b.pulled) return;
  b.pulled = pose;
  Quat q = FromBt(pose.getRotation());
  Vec3 p = FromBt(pose.getOrigin()) - q * b.com;
  Transform& t = b.rigidbody->transform();
  t.SetPositionAndRotation(p, q);
  // Keep what the transform reads back, so rounding in it is not taken for a teleport.
  b.syncedPosition = t.position();
  b.syncedRotation = t.rotation();
}

void PhysicsWorld::Step(float dt) {
  SyncEdits(false);
  for (Body* b : dynamics_) {
    if (!b->inWorld) continue;
    btRigidBody& r = *b->rigid();
    Rigidbody& rb = *b->rigidbody;
    if (!b->kinematic) {
      if (rb.drag > 0) r.setLinearVelocity(r.getLinearVelocity() * std::max(0.0f, 1 - rb.drag * dt));
      if (rb.angularDrag > 0) r.setAngularVelocity(r.getAngularVelocity() * std::max(0.0f, 1 - rb.angularDrag * dt));
    }
    b->preStepVelocity = FromBt(r.getLinearVelocity());
  }
  for (Body* b : dynamics_)
    if (!b->wheels.empty() && b->inWorld) WheelDynamics::Step(*this, *b, dt, wheelScratch_);
  for (WheelCollider* w : looseWheels_) WheelDynamics::Follow(*this, *w, nullptr, dt);

  SyncJoints();
  world_->stepSimulation(dt, 1, dt);

  for (Body* b : dynamics_) PullDynamic(*b);
  tracker_.Collect(*dispatcher_, *this);
}

// --- Events ---------------------------------------------------------------------------------------

void PhysicsWorld::DispatchEvents() {
  const std::vector<PhysicsEvent>& events = tracker_.events();
  for (size_t i = 0; i < events.size(); ++i) {
    const PhysicsEvent& e = events[i];
    Body* a = FindBody(e.a);
    Body* b = FindBody(e.b);
    // A pair one of whose sides left before its turn says nothing (no exit for a hidden trigger).
    // Once begun, both sides hear it: a pickup hiding itself does not rob the car of its enter.
    if (!a || !b) continue;
    GameObject* objectA = a->object;
    GameObject* objectB = b->object;
    Deliver(e, e.a, *objectA, *objectB, true);
    Deliver(e, e.b, *objectB, *objectA, false);
  }
}

std::optional<std::string> PhysicsWorld::SimulateTrigger(GameObject& bodyObject, GameObject& triggerObject,
                                                         bool enter) {
  SyncEdits(true);  // components that joined since the last step
  Body* a = NearestBody(bodyObject);
  if (!a || !a->inWorld) return bodyObject.name() + " has no rigid body in the physics world";
  Body* b = nullptr;
  for (auto& component : triggerObject.components()) {
    auto* c = dynamic_cast<Collider*>(component.get());
    if (!c || !c->isTrigger || !c->IsActiveAndEnabled() || c->link_->world != this) continue;
    if (Body* body = BodyOfCollider(*c); body && body->kind == BodyKind::Trigger && body->inWorld) {
      b = body;
      break;
    }
  }
  if (!b) return triggerObject.name() + " has no trigger collider in the physics world";
  if (b->attachedTo == a) return triggerObject.name() + " is carried by " + bodyObject.name();
  // The event a step would have collected for this pair, delivered as DispatchEvents does.
  PhysicsEvent e{enter ? EventKind::TriggerEnter : EventKind::TriggerExit, a->seq, b->seq, 0, 0, {}};
  GameObject* objectA = a->object;
  GameObject* objectB = b->object;
  Deliver(e, e.a, *objectA, *objectB, true);
  Deliver(e, e.b, *objectB, *objectA, false);
  return std::nullopt;
}

void PhysicsWorld::Deliver(const PhysicsEvent& e, uint32_t selfSeq, GameObject& receiver, GameObject& other,
                           bool sideA) {
  Body* self = FindBody(selfSeq);
  if (!self || !receiver.activeInHierarchy()) return;
  bool trigger = e.kind <= EventKind::TriggerStay;
  if (!trigger) {
    float sign = sideA ? 1.0f : -1.0f;
    collision_.other = &other;
    collision_.relativeVelocity = e.relativeVelocity * sign;
    collision_.contacts.clear();
    const auto& contacts = tracker_.contacts();
    for (uint32_t k = 0; k < e.contactCount; ++k) {
      ContactPoint cp = contacts[e.firstContact + k];
      cp.normal = cp.normal * sign;
      collision_.contacts.push_back(cp);
    }
  }
  for (size_t i = 0; i < receiver.components().size(); ++i) {
    Component* c = receiver.components()[i].get();
    if (!c->IsActiveAndEnabled()) continue;
    switch (e.kind) {
      case EventKind::TriggerEnter:
        c->OnTriggerEnter(other);
        break;
      case EventKind::TriggerStay:
        c->OnTriggerStay(other);
        break;
      case EventKind::TriggerExit:
        c->OnTriggerExit(other);
        break;
      case EventKind::CollisionEnter:
        c->OnCollisionEnter(collision_);
        break;
      case EventKind::CollisionStay:
        c->OnCollisionStay(collision_);
        break;
      case EventKind::CollisionExit:
        c->OnCollisionExit(collision_);
        break;
    }
    // The receiver was hidden by one of its own handlers: the rest of it hears nothing more.
    if (FindBody(selfSeq) != self) return;
  }
}

}  // namespace cw::physics_detail
