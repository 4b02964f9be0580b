// Ray, sphere and overlap queries on one world, and its debug drawing.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/debug_lines.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/wheel_collider.h"

namespace cw::physics_detail {

namespace {
// Gives the compound child index of a hit, or -1 when there is none to read. Shape part -1 with
// index 2 gives 2, while part 0 with triangle 57 is a mesh triangle and gives -1.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
  // Bullet reports the compound child in the triangle index when the child is convex.
  return info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

// Adds the query filter to one of Bullet's result callbacks in two stages: needsCollision turns
// away whole bodies before any exact test, then Take resolves a hit to its collider and checks
// that collider's own layer. Both read `world` and `filter`, so these must be set before the query
// runs.
template <typename Base>
struct Filtered : Base {
  using Base::Base;
  const PhysicsWorld* world = nullptr;
  const QueryFilter* filter = nullptr;
  Collider* collider = nullptr;

  // Replaces Bullet's group and mask test rather than adding to it, so Accepts alone decides which
  // bodies are looked at.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Body* b = PhysicsWorld::BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return b && world->Accepts(*b, *filter);
  }
  // The collider behind a hit if the filter takes it (compound children have their own layers).
  Collider* Take(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) const {
    const Body* b = PhysicsWorld::BodyOf(object);
    if (!b) return nullptr;
    Collider* c = world->ColliderOf(*b, ChildOf(info));
    // Layer 3 tests bit 8 of the mask; the & 31 keeps the shift within 32 bits.
    if (!c || !(filter->layerMask & (1u << (c->gameObject().layer() & 31)))) return nullptr;
    return c;
  }
};

struct RayCallback : Filtered<btCollisionWorld::ClosestRayResultCallback> {
  using Filtered::Filtered;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = Take(r.m_collisionObject, r.m_localShapeInfo);
    // Returning the fraction unchanged makes Bullet go on as if nothing was hit, so a refused
    // collider does not hide one behind it.
    if (!c) return m_closestHitFraction;
    // Overwriting without a comparison is enough, because Bullet reports only hits no farther than
    // the closest so far.
    collider = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct SweepCallback : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
  using Filtered::Filtered;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = Take(r.m_hitCollisionObject, r.m_localShapeInfo);
    if (!c) return m_closestHitFraction;
    collider = c;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct OverlapCallback : Filtered<btCollisionWorld::ContactResultCallback> {
  const btCollisionObject* probe = nullptr;
  std::vector<std::pair<uint64_t, Collider*>>* found = nullptr;

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // A positive distance means the shapes are near each other but still apart.
    if (cp.getDistance() > 0) return 0;
    // The probe can be on either side of the pair; the other side is the object found.
    const btCollisionObjectWrapper* w = w0->getCollisionObject() == probe ? w1 : w0;
    // The wrapper just below the object's own one names the compound child.
    while (w->m_parent && w->m_parent->m_parent) w = w->m_parent;
    // Shape part -1 makes ChildOf read the index as a compound child.
    btCollisionWorld::LocalShapeInfo info{-1, w->m_parent ? w->m_index : -1};
    Collider* c = Take(w->getCollisionObject(), &info);
    if (!c) return 0;
    const Body& b = *PhysicsWorld::BodyOf(w->getCollisionObject());
    // Join order: the body's, then the collider's place in it.
    uint64_t order =
        uint64_t(b.seq) << 32 | uint32_t(std::find(b.colliders.begin(), b.colliders.end(), c) - b.colliders.begin());
    // The body's seq fills the high half of the key and the collider's place the low half, so the
    // second collider of body 3 gets 3 << 32 | 1 and sorts after its first and before anything of
    // body 4.
    found->push_back({order, c});
    return 0;
  }
};

void FillHit(RaycastHit& hit, Vec3 point, Vec3 normal, float distance, Vec3 direction, Collider* c) {
  hit.point = point;
  hit.normal = normal.Normalized();
  // Turns the normal against the direction of travel: a cast straight down that gets (0,-1,0)
  // reports (0,1,0).
  if (Dot(hit.normal, direction) > 0) hit.normal = -hit.normal;
  hit.distance = distance;
  hit.collider = c;
  hit.rigidbody = c ? c->attachedRigidbody() : nullptr;
}
}  // namespace

bool PhysicsWorld::LayersCollide(int a, int b) const { return system_->GetLayerCollision(a, b); }

int PhysicsWorld::LayerOf(const Body& body) const { return body.object->layer(); }

// Goes by the layers of the two bodies' objects, not by those of the single colliders inside a
// compound.
bool PhysicsWorld::PairAllowed(const Body& a, const Body& b) const { return LayersCollide(LayerOf(a), LayerOf(b)); }

bool PhysicsWorld::Accepts(const Body& b, const QueryFilter& filter) const {
  if (b.kind == BodyKind::Trigger && filter.triggers == QueryTriggers::Ignore) return false;
  // Compares owners, so every body that reports the ignored one as its owner is looked through,
  // not just that body itself.
  if (filter.ignore && b.Owner() == filter.ignore) return false;
  // Compound children are checked one by one when hit; a single collider can be refused here.
  if (b.kind != BodyKind::Dynamic && !(filter.layerMask & (1u << (LayerOf(b) & 31)))) return false;
  return b.solid;
}

// Turns a hit on a body into a collider, falling back to a best guess when the child is unknown.
// It returns null only for a body without colliders.
Collider* PhysicsWorld::ColliderOf(const Body& body, int child) const {
  if (body.colliders.empty()) return nullptr;
  if (body.kind != BodyKind::Dynamic) return body.colliders.front();
  // Child numbers and collider places can differ, so childCollider translates: if it holds {0, 2},
  // child 1 is colliders[2].
  if (child >= 0 && child < static_cast<int>(body.childCollider.size()))
    return body.colliders[body.childCollider[child]];
  // A hit inside a concave child does not name the child: take the body's first mesh.
  for (Collider* c : body.colliders)
    if (c->Shape().kind == ColliderShape::Kind::Mesh) return c;
  return body.colliders.front();
}

// Leaves `hit` untouched when nothing is struck. The distance is the hit fraction times the length
// of the segment: 0.25 of a 20 long ray is 5.
bool PhysicsWorld::Raycast(Vec3 from, Vec3 to, const QueryFilter& filter, RaycastHit& hit) {
  btVector3 a = ToBt(from), b = ToBt(to);
  RayCallback cb(a, b);
  cb.world = this;
  cb.filter = &filter;
  world_->rayTest(a, b, cb);
  if (!cb.hasHit()) return false;
  FillHit(hit, FromBt(cb.m_hitPointWorld), FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * Distance(from, to),
          to - from, cb.collider);
  return true;
}

bool PhysicsWorld::SphereCast(Vec3 from, Vec3 to, float radius, const QueryFilter& filter, RaycastHit& hit) {
  // Keeps the shape from having a zero or negative radius.
  btSphereShape sphere(std::max(radius, 0.001f));
  btVector3 a = ToBt(from), b = ToBt(to);
  SweepCallback cb(a, b);
  cb.world = this;
  cb.filter = &filter;
  btTransform ta(btQuaternion::getIdentity(), a), tb(btQuaternion::getIdentity(), b);
  world_->convexSweepTest(&sphere, ta, tb, cb);
  if (!cb.hasHit()) return false;
  // The distance is how far the sphere's centre travelled, not how far the contact point is from
  // the start.
  FillHit(hit, FromBt(cb.m_hitPointWorld), FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * Distance(from, to),
          to - from, cb.collider);
  return true;
}

// Appends to `out` without clearing it, in join order and with each collider once per call.
void PhysicsWorld::OverlapSphere(Vec3 center, float radius, const QueryFilter& filter, std::vector<Collider*>& out) {
  btSphereShape sphere(std::max(radius, 0.001f));
  // The probe is never added to the world; contactTest accepts an object from outside it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  std::vector<std::pair<uint64_t, Collider*>> found;
  OverlapCallback cb;
  cb.world = this;
  cb.filter = &filter;
  cb.probe = &probe;
  cb.found = &found;
  world_->contactTest(&probe, cb);
  // One collider can be found through several contact points. Sorting puts equal keys side by
  // side, so the loop below needs to compare only neighbours.
  std::sort(found.begin(), found.end(), [](auto& x, auto& y) { return x.first < y.first; });
  for (size_t i = 0; i < found.size(); ++i)
    if (i == 0 || found[i].first != found[i - 1].first) out.push_back(found[i].second);
}

void PhysicsWorld::DebugDraw(std::vector<DebugLine>& out, const DebugDrawOptions& options) {
  DebugLines lines(out);
  world_->setDebugDrawer(&lines);
  btVector3 focus = ToBt(options.focus);
  float r = options.focusRadius;
  // Written as a negation so that a NaN radius also counts as everywhere.
  bool everywhere = !(r < kMaxQueryDistance);
  btVector3 reach(r, r, r);
  if (options.colliders) {
    for (auto& up : bodies_) {
      Body& b = *up;
      if (!b.inWorld || !b.shape) continue;
      const btCollisionObject& co = *b.collision;
      btVector3 lo, hi;
      co.getCollisionShape()->getAabb(co.getWorldTransform(), lo, hi);
      if (!everywhere && !TestAabbAgainstAabb2(lo, hi, focus - reach, focus + reach)) continue;
      // Triggers are yellow, statics that never moved white, kinematic or moved bodies cyan, and
      // the rest green.
      btVector3 color = b.kind == BodyKind::Trigger              ? btVector3(1, 1, 0)
                        : b.kind == BodyKind::Static && !b.moved ? btVector3(1, 1, 1)
                        : b.kinematic || b.moved                 ? btVector3(0, 1, 1)
                                                                 : btVector3(0, 1, 0);
      const btCollisionShape* shape = co.getCollisionShape();
      if (shape->isConcave() && !everywhere) {
        // Only the triangles near the focus.
        struct Tris : btTriangleCallback {
          DebugLines* lines;
          btTransform t;
          btVector3 color;
          void processTriangle(btVector3* v, int, int) override {
            lines->drawLine(t * v[0], t * v[1], color);
            lines->drawLine(t * v[1], t * v[2], color);
            lines->drawLine(t * v[2], t * v[0], color);
          }
        } tris;
        tris.lines = &lines;
        tris.t = co.getWorldTransform();
        tris.color = color;
        // The triangles are stored in the shape's own space, so the focus is brought there for the
        // search and each triangle is taken back to the world by `t` when drawn.
        btVector3 local = co.getWorldTransform().invXform(focus);
        static_cast<const btConcaveShape*>(shape)->processAllTriangles(&tris, local - reach, local + reach);
      } else {
        world_->debugDrawObject(co.getWorldTransform(), shape, color);
      }
    }
  }
  if (options.wheels) {
    // Walks the wheels of dynamic bodies only, so wheels with no body to drive are not drawn.
    for (Body* b : dynamics_)
      for (WheelCollider* w : b->wheels) {
        const Transform& t = w->transform();
        Vec3 top = t.TransformPoint(w->center);
        Vec3 down = t.rotation() * Vec3{0, -1, 0};
        // The line reaches the bottom of the wheel at full droop: a suspension distance of 0.3 and
        // a radius of 0.35 end it 0.65 below the top. A negative suspension distance counts as
        // zero.
        Vec3 bottom = top + down * (std::max(0.0f, w->suspensionDistance) + w->radius);
        // The margin of 10 keeps wheels whose top lies just outside the focus radius.
        if (!everywhere && Distance(top, options.focus) > r + 10) continue;
        bool grounded = w->isGrounded();
        lines.drawLine(ToBt(top), ToBt(bottom), grounded ? btVector3(1, 0.5f, 0) : btVector3(0.5f, 0.5f, 0.5f));
        Vec3 centre;
        Quat rot;
        w->GetWorldPose(centre, rot);
        lines.drawSphere(ToBt(centre), w->radius, btVector3(1, 0.5f, 0));
      }
  }
  if (options.contacts) {
    for (const ContactPoint& cp : tracker_.contacts()) {
      if (!everywhere && Distance(cp.point, options.focus) > r) continue;
      lines.drawContactPoint(ToBt(cp.point), ToBt(cp.normal), cp.separation, 0, btVector3(1, 0, 0));
    }
  }
  // The drawer is a local object, so the world must let go of it before this function returns.
  world_->setDebugDrawer(nullptr);
}

}  // namespace cw::physics_detail
