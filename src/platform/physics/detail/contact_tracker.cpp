#include "platform/physics/detail/contact_tracker.h"

#include <algorithm>

#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/physics_world.h"

namespace cw::physics_detail {

namespace {
uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
// Within a pair the body comes first, then the trigger or static collider; two of a kind go in
// join order. The order of a pair never changes, so neither does its key.
bool Before(const Body& x, const Body& y) {
  int rx = x.kind == BodyKind::Dynamic ? 0 : 1, ry = y.kind == BodyKind::Dynamic ? 0 : 1;
  return rx != ry ? rx < ry : x.seq < y.seq;
}
}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher, const PhysicsWorld& world) {
  touches_.clear();
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    Body* a = PhysicsWorld::BodyOf(m->getBody0());
    Body* b = PhysicsWorld::BodyOf(m->getBody1());
    if (!a || !b || !world.PairAllowed(*a, *b)) continue;
    bool trigger = a->kind == BodyKind::Trigger || b->kind == BodyKind::Trigger;
    float limit = trigger ? 0.0f : kContactSlop;
    bool touching = false;
    for (int k = 0; k < m->getNumContacts() && !touching; ++k) touching = m->getContactPoint(k).getDistance() <= limit;
    if (!touching) continue;
    bool flipped = Before(*b, *a);
    if (flipped) std::swap(a, b);
    touches_.push_back({Key(a->seq, b->seq), a, b, trigger, i, flipped});
  }
  std::sort(touches_.begin(), touches_.end(),
            [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.manifold < y.manifold; });

  // Pairs of this step, with their contact points gathered from every manifold of the pair.
  contacts_.clear();
  current_.clear();
  for (const Touch& t : touches_) {
    if (current_.empty() || current_.back().key != t.key)
      current_.push_back({t.key, t.a, t.b, t.trigger, static_cast<uint32_t>(contacts_.size()), 0});
    if (t.trigger) continue;
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(t.manifold);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      if (p.getDistance() > kContactSlop) continue;
      Vec3 normal = FromBt(p.m_normalWorldOnB);
      Vec3 mid = (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB())) * 0.5f;
      contacts_.push_back({mid, t.flipped ? -normal : normal, p.getDistance()});
      current_.back().count++;
    }
  }

  // The change since the last step. Both lists are sorted by key; each kind gets its own list so
  // the order by kind costs no sorting.
  for (auto& list : byKind_) list.clear();
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
      const Pair& p = previous_[i++];
      AddEvent(p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, {p.key, p.a, p.b, p.trigger, 0, 0});
    } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
      const Pair& c = current_[j++];
      AddEvent(c.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, c);
    } else {
      const Pair& c = current_[j++];
      ++i;
      AddEvent(c.trigger ? EventKind::TriggerStay : EventKind::CollisionStay, c);
    }
  }
  events_.clear();
  for (const auto& list : byKind_) events_.insert(events_.end(), list.begin(), list.end());
  std::swap(previous_, current_);
}

void ContactTracker::AddEvent(EventKind kind, const Pair& pair) {
  PhysicsEvent e{kind,       pair.a->seq, pair.b->seq,
                 pair.first, pair.count,  pair.a->preStepVelocity - pair.b->preStepVelocity};
  byKind_[static_cast<int>(kind)].push_back(e);
}

void ContactTracker::Forget(const Body& body) {
  std::erase_if(previous_, [&body](const Pair& p) { return p.a == &body || p.b == &body; });
}

}  // namespace cw::physics_detail
