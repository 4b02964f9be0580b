// Joints that simulate: a cone-twist constraint between two bodies (or a body and the world).
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace cw::physics_detail {

// Only puts the joint on the list. The constraint is made later by SyncJoints, since the bodies it
// needs may not have joined yet. A joint that already belongs to a world is left alone, which
// keeps joints_ free of duplicates.
void PhysicsWorld::Add(ConfigurableJoint& j) {
  if (*j.world_) return;
  *j.world_ = this;
  joints_.push_back(&j);
}

void PhysicsWorld::Remove(ConfigurableJoint& j) {
  if (*j.world_ != this) return;
  auto mine = [&j](const JointLink& l) { return l.joint == &j; };
  // Bullet holds plain pointers to the constraints, so each one leaves the world before the erase
  // below frees it.
  for (JointLink& link : links_)
    if (mine(link)) world_->removeConstraint(link.constraint.get());
  std::erase_if(links_, mine);
  std::erase(joints_, &j);
  *j.world_ = nullptr;
}

bool PhysicsWorld::Simulates(const ConfigurableJoint& j) const {
  return std::any_of(links_.begin(), links_.end(), [&j](const JointLink& l) { return l.joint == &j; });
}

void PhysicsWorld::DropLinksOf(const Body& body) {
  if (links_.empty()) return;
  auto touches = [&body](const JointLink& l) { return l.a == &body || l.b == &body; };
  for (JointLink& link : links_)
    if (touches(link)) world_->removeConstraint(link.constraint.get());
  std::erase_if(links_, touches);
}

// A joint skipped here stays in joints_ and is tried again on the next call, so a body that joins
// late only delays its constraint. Joints that already have a link are passed over, which keeps it
// to one constraint per joint.
void PhysicsWorld::SyncJoints() {
  for (ConfigurableJoint* j : joints_) {
    if (!j->simulate || Simulates(*j)) continue;
    Rigidbody* own = j->gameObject().GetComponent<Rigidbody>();
    Body* a = own && own->state_->world == this ? own->state_->body : nullptr;
    if (!a || !a->inWorld) continue;
    Body* b = nullptr;
    if (Rigidbody* other = j->connectedBody.Get()) {
      b = other->state_->world == this ? other->state_->body : nullptr;
      if (!b || !b->inWorld) continue;  // waits for the other body
    }
    MakeConstraint(*j, *a, b);
  }
}

void PhysicsWorld::MakeConstraint(ConfigurableJoint& j, Body& a, Body* b) {
  const Transform& t = j.transform();
  // The joint's frame in the world: at the anchor, x along the twist axis, y along the secondary.
  const btVector3 x = ToBt(t.rotation() * j.axis).normalized();
  btVector3 y = ToBt(t.rotation() * j.secondaryAxis);
  // Takes out the part of y that lies along x: with x (1,0,0) and a secondary axis of (1,1,0), y
  // becomes (0,1,0). The two axes must not be parallel, or nothing is left to normalize.
  y = (y - x * x.dot(y)).normalized();
  const btVector3 z = x.cross(y);
  // The constructor takes rows, so the three axes end up as the columns of the matrix.
  btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  btTransform frame(basis, ToBt(t.TransformPoint(j.anchor)));
  btRigidBody& ra = *a.rigid();
  const btTransform inA = ra.getWorldTransform().inverse() * frame;
  std::unique_ptr<btConeTwistConstraint> c;
  if (b) {
    btRigidBody& rb = *b->rigid();
    btTransform inB = rb.getWorldTransform().inverse() * frame;
    // Without a configured anchor both frames meet at the joint's own anchor. Otherwise only the
    // origin on b is replaced and the rotation stays.
    if (!j.autoConfigureConnectedAnchor) {
      const Transform& bt = b->rigidbody->transform();
      inB.setOrigin(rb.getWorldTransform().inverse() * ToBt(bt.TransformPoint(j.connectedAnchor)));
    }
    c = std::make_unique<btConeTwistConstraint>(ra, rb, inA, inB);
  } else {
    // Bullet's one-body form reads the world frame as the body's; the fixed body holds it where it is.
    c = std::make_unique<btConeTwistConstraint>(ra, btTypedConstraint::getFixedBody(), inA, frame);
  }
  const float swing = j.swingLimit * kDeg2Rad, twist = j.twistLimit * kDeg2Rad;
  c->setLimit(swing, swing, twist, 0.9f, 0.3f, 1.0f);
  // Bullet's flag means "disable collisions between the linked bodies", hence the negation.
  world_->addConstraint(c.get(), !j.enableCollision);
  // A sleeping body would not respond to the new constraint until something else woke it.
  ra.activate(true);
  links_.push_back({&j, &a, b, std::move(c)});
}

}  // namespace cw::physics_detail
