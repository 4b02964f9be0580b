#pragma once
// Private to the physics module: turns Bullet's contact manifolds into enter/stay/exit events.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/contact.h"
#include "platform/core/math.h"

class btDispatcher;

namespace cw::physics_detail {

class PhysicsWorld;
struct Body;

enum class EventKind : uint8_t { TriggerExit, TriggerEnter, TriggerStay, CollisionExit, CollisionEnter, CollisionStay };

struct PhysicsEvent {
  EventKind kind;
  uint32_t a;  // body seqs: the moving body first (see ContactTracker::Collect)
  uint32_t b;
  uint32_t firstContact = 0;  // into ContactTracker::contacts()
  uint32_t contactCount = 0;
  Vec3 relativeVelocity;  // m/s, of a relative to b before the step
};

class ContactTracker {
 public:
  // Contacts this close count as touching (m); triggers need a real overlap.
  static constexpr float kContactSlop = 0.01f;

  // Reads the manifolds after a step and turns the change in touching pairs into events, ordered
  // by kind (exits, enters, stays; triggers first), then by pair. In a pair the body comes first,
  // then the trigger or static collider; two bodies come in join order.
  void Collect(btDispatcher& dispatcher, const PhysicsWorld& world);
  // A body left the world: its pairs end without events.
  void Forget(const Body& body);
  const std::vector<PhysicsEvent>& events() const { return events_; }
  // Contact points of the events; normals point from body b towards body a.
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  // Touching pairs after the last step.
  int PairCount() const { return static_cast<int>(previous_.size()); }

 private:
  struct Touch {
    uint64_t key;
    Body* a;
    Body* b;
    bool trigger;
    int manifold;
    bool flipped;  // Bullet's body 0 is our b
  };
  struct Pair {
    uint64_t key;
    Body* a;
    Body* b;
    bool trigger;
    uint32_t first;
    uint32_t count;
  };
  void AddEvent(EventKind kind, const Pair& pair);

  std::vector<Touch> touches_;
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<PhysicsEvent> events_;
  std::array<std::vector<PhysicsEvent>, 6> byKind_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace cw::physics_detail
