/*
 * Routes the engine's fixed step, the event pass after it and the queries to one physics world per
 * scene. Worlds are made on demand by WorldFor, either when a component joins or when the first
 * step finds something physical in a scene, and they go when their scene unloads. The step
 * callbacks store the engine in engine_, because queries are not handed one. With it they visit
 * the persistent and active scenes; before the first step they visit every world.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace cw {

using physics_detail::PhysicsWorld;
using physics_detail::QueryFilter;

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

// The array has no initial values of its own, so without this fill the masks would be
// indeterminate.
PhysicsSystem::PhysicsSystem() { layerMasks_.fill(kAllLayers); }

// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// complete type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Of(const Component& component) {
  return component.InScene() ? component.engine().GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::SetLayerCollision(int a, int b, bool collide) {
  // Layer() turns an index outside 0..31 into 0, which keeps the shifts below within 32 bits.
  a = Layer(a);
  b = Layer(b);
  if (collide) {
    // Both rows change together to keep the matrix symmetric: for a = 2, b = 5, row 2 gains bit 5
    // and row 5 gains bit 2.
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  } else {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  }
}

bool PhysicsSystem::GetLayerCollision(int a, int b) const { return (layerMasks_[Layer(a)] >> Layer(b)) & 1u; }

PhysicsWorld* PhysicsSystem::FindWorld(const Scene& scene) const {
  for (const SceneWorld& w : worlds_)
    if (w.scene == &scene) return w.world.get();
  return nullptr;
}

PhysicsWorld& PhysicsSystem::WorldFor(Scene& scene) {
  if (PhysicsWorld* w = FindWorld(scene)) return *w;
  auto world = std::make_unique<PhysicsWorld>(*this, scene);
  PhysicsWorld* raw = world.get();
  // The surviving scene's world comes first, like the engine's passes.
  bool persistent = scene.buildIndex() < 0;
  // Inserting may move the SceneWorld entries, but each world stays at its heap address, so `raw`
  // and earlier world pointers remain valid.
  worlds_.insert(persistent ? worlds_.begin() : worlds_.end(), SceneWorld{&scene, std::move(world)});
  return *raw;
}

namespace {
template <typename T>
bool AnyEnabled(const Scene& scene) {
  for (T* c : scene.FindObjectsOfType<T>())
    if (c->IsActiveAndEnabled()) return true;
  return false;
}
bool HasPhysics(const Scene& scene) {
  return AnyEnabled<Rigidbody>(scene) || AnyEnabled<Collider>(scene) || AnyEnabled<WheelCollider>(scene);
}
}  // namespace

template <typename Fn>
void PhysicsSystem::ForEachWorld(Engine* engine, Fn&& fn) {
  if (engine) {
    // Each scene is looked up just before its call, so fn may cause worlds to be added here; the
    // loop below iterates worlds_ itself and does not allow that.
    for (Scene* scene : {&engine->persistentScene(), engine->activeScene()})
      if (scene)
        if (PhysicsWorld* w = FindWorld(*scene)) fn(*w);
    return;
  }
  for (SceneWorld& w : worlds_) fn(*w.world);
}

void PhysicsSystem::OnPhysicsStep(Engine& engine, float dt) {
  engine_ = &engine;
  for (Scene* scene : {&engine.persistentScene(), engine.activeScene()}) {
    if (!scene) continue;
    PhysicsWorld* world = FindWorld(*scene);
    if (!world) {
      // A scene on this list can still get a world later: a component that joins goes through
      // WorldFor, and FindWorld above then finds it first.
      if (std::find(scannedEmpty_.begin(), scannedEmpty_.end(), scene) != scannedEmpty_.end()) continue;
      // First step of a scene whose components came before the system: look for them once.
      if (!HasPhysics(*scene)) {
        scannedEmpty_.push_back(scene);
        continue;
      }
      world = &WorldFor(*scene);
    }
    // Also reached by worlds that a joining component created; the flag limits the scan to one,
    // ahead of the step.
    if (!world->scanned) {
      world->scanned = true;
      world->ScanScene();
    }
    world->Step(dt);
  }
}

void PhysicsSystem::OnAfterPhysicsStep(Engine& engine) {
  engine_ = &engine;
  ForEachWorld(&engine, [](PhysicsWorld& w) { w.DispatchEvents(); });
}

void PhysicsSystem::OnSceneUnloading(Engine&, Scene& scene) {
  // Scenes are remembered by address, so a stale entry could make a later scene at the same
  // address be skipped.
  std::erase(scannedEmpty_, &scene);
  auto it = std::find_if(worlds_.begin(), worlds_.end(), [&scene](const SceneWorld& w) { return w.scene == &scene; });
  if (it == worlds_.end()) return;
  // Objects that moved to another scene (DontDestroyOnLoad) carry on in that scene's world.
  std::vector<Component*> survivors;
  // Survivors must be collected before the erase, which destroys the world. The erase comes before
  // the re-adding because WorldFor may insert into worlds_ and invalidate `it`.
  it->world->DetachAll(survivors);
  worlds_.erase(it);
  for (Component* c : survivors) {
    Scene* to = c->gameObject().scene();
    if (!to || !c->IsActiveAndEnabled()) continue;
    PhysicsWorld& w = WorldFor(*to);
    if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
      w.Add(*rb);
    } else if (auto* col = dynamic_cast<Collider*>(c)) {
      w.Add(*col);
    } else if (auto* wheel = dynamic_cast<WheelCollider*>(c)) {
      w.Add(*wheel);
    }
  }
}

int PhysicsSystem::BodyCount() const {
  int n = 0;
  for (const SceneWorld& w : worlds_) n += w.world->BodyCount();
  return n;
}

std::optional<std::string> PhysicsSystem::SimulateTrigger(GameObject& body, GameObject& trigger, TriggerPhase phase) {
  Scene* scene = trigger.scene();
  PhysicsWorld* world = scene ? FindWorld(*scene) : nullptr;
  // The trigger's scene picks the world, not the body's. A returned string is the reason for
  // failure.
  if (!world || !world->scanned) return trigger.name() + " is not in a physics world that has stepped yet";
  return world->SimulateTrigger(body, trigger, phase == TriggerPhase::Enter);
}

void PhysicsSystem::SyncTransforms() {
  ForEachWorld(engine_, [](PhysicsWorld& w) { w.SyncEdits(); });
}

bool PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                            QueryTriggers triggers) {
  Vec3 dir = direction.Normalized();
  // Written as !(x > 0) so that a NaN length is refused along with zero and negative ones.
  if (dir == Vec3{} || !(maxDistance > 0)) return false;
  // The cap also turns an infinite length into a finite end point.
  return Linecast(origin, origin + dir * std::min(maxDistance, kMaxQueryDistance), hit, layerMask, triggers);
}

bool PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                            QueryTriggers triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool PhysicsSystem::Linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t layerMask, QueryTriggers triggers) {
  QueryFilter filter{layerMask, triggers, nullptr};
  bool found = false;
  ForEachWorld(engine_, [&](PhysicsWorld& w) {
    w.Flush();
    RaycastHit h;
    // Distances compare directly because each world gets the same segment: a hit at 7 m gives way
    // to one at 4 m in the next world. A tie keeps the earlier world's hit, and `hit` is untouched
    // on a miss.
    if (w.Raycast(from, to, filter, h) && (!found || h.distance < hit.distance)) {
      hit = h;
      found = true;
    }
  });
  return found;
}

bool PhysicsSystem::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                               uint32_t layerMask, QueryTriggers triggers) {
  Vec3 dir = direction.Normalized();
  if (dir == Vec3{} || !(maxDistance > 0)) return false;
  Vec3 to = origin + dir * std::min(maxDistance, kMaxQueryDistance);
  QueryFilter filter{layerMask, triggers, nullptr};
  bool found = false;
  ForEachWorld(engine_, [&](PhysicsWorld& w) {
    w.Flush();
    RaycastHit h;
    // Nearest hit wins across worlds, as in Linecast.
    if (w.SphereCast(origin, to, radius, filter, h) && (!found || h.distance < hit.distance)) {
      hit = h;
      found = true;
    }
  });
  return found;
}

int PhysicsSystem::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, uint32_t layerMask,
                                 QueryTriggers triggers) {
  // `out` may already hold entries, so only the growth counts: from 3 to 5 returns 2.
  size_t before = out.size();
  QueryFilter filter{layerMask, triggers, nullptr};
  ForEachWorld(engine_, [&](PhysicsWorld& w) {
    w.Flush();
    w.OverlapSphere(center, radius, filter, out);
  });
  return static_cast<int>(out.size() - before);
}

void PhysicsSystem::DebugDraw(std::vector<DebugLine>& out, const DebugDrawOptions& options) {
  ForEachWorld(engine_, [&](PhysicsWorld& w) { w.DebugDraw(out, options); });
}

}  // namespace cw
