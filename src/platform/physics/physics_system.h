#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

namespace cw {

class Collider;
class GameObject;
class Component;
class Engine;
class Rigidbody;
class Scene;
class WheelCollider;

enum class TriggerPhase { Enter, Exit };

namespace physics_detail {
class PhysicsWorld;
}

// Rigid bodies, colliders, triggers and wheels, one physics world per scene. Add it to the engine
// once (engine.AddSystem); components find it themselves.
//
// Each fixed step (0.02 s): pending bodies and colliders join; transform and field edits are
// pushed (setting a body's transform teleports it; a static collider whose transform is set jumps
// there and is followed every step from then on; statics that never moved are checked in turn,
// 256 a step, so a wall's first move shows within a few steps); wheels apply their forces; the
// world steps once, single-threaded, so runs repeat exactly; bodies write their pose back to their
// transforms (parents before children). Trigger and contact events are dispatched after the step
// in a fixed order: trigger exits, enters, stays, then collision exits, enters, stays, each in the
// order the bodies joined; within a pair the body hears first, then the trigger or static collider.
//
// Leaving the world (hidden, disabled, destroyed) ends an object's pairs silently: no exit for a
// trigger hidden or destroyed around a body. Showing it again around the body gives a fresh enter
// on the next step (the pair is new); game code that must not react twice guards re-entry itself.
// Objects moved to the surviving scene (DontDestroyOnLoad) carry on in that scene's world once
// their old scene unloads, and meet the loaded scene's objects only through queries.
class PhysicsSystem : public EngineSystem {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};  // m/s²

  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The system of the engine the component's scene runs in, or null.
  static PhysicsSystem* Of(const Component& component);

  // Layer collision matrix (symmetric; every pair collides by default). Applies at once.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;
  uint32_t LayerCollisionMask(int layer) const { return layerMasks_[Layer(layer)]; }

  // Queries over every world, against the poses of the last step (call SyncTransforms to see
  // transform edits made since). Triggers are skipped unless asked for.
  bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kMaxQueryDistance,
               uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxQueryDistance, uint32_t layerMask = kAllLayers,
               QueryTriggers triggers = QueryTriggers::Ignore);
  bool Linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t layerMask = kAllLayers,
                QueryTriggers triggers = QueryTriggers::Ignore);
  bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kMaxQueryDistance,
                  uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  // Colliders overlapping the sphere, appended to `out` in the order they joined; returns the count.
  int OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, uint32_t layerMask = kAllLayers,
                    QueryTriggers triggers = QueryTriggers::Ignore);
  // Pushes transform edits made since the last step, so queries see them now.
  void SyncTransforms();

  // The trigger seam: `body` (or the object above it holding its Rigidbody) enters or leaves
  // `trigger`'s trigger collider now, without touching it, through the very dispatch a real
  // contact takes after a step: OnTriggerEnter/OnTriggerExit(other) on the active components of
  // the body's object first, then of the trigger's object, so tag checks run as in play. For
  // scripted checks that must reach a zone without driving there; the pair is not remembered
  // (a real overlap afterwards still enters). Returns why it could not.
  std::optional<std::string> SimulateTrigger(GameObject& body, GameObject& trigger, TriggerPhase phase);

  // Appends debug lines for the window to draw: collider outlines (white static, green dynamic,
  // cyan kinematic, yellow trigger), wheel rays and contacts (red).
  void DebugDraw(std::vector<DebugLine>& out, const DebugDrawOptions& options = {});

  // Number of bodies and colliders in all worlds, for tests and profiling.
  int BodyCount() const;

  void OnPhysicsStep(Engine& engine, float dt) override;
  void OnAfterPhysicsStep(Engine& engine) override;
  void OnSceneUnloading(Engine& engine, Scene& scene) override;

 private:
  friend class Collider;
  friend class ConfigurableJoint;
  friend class Rigidbody;
  friend class WheelCollider;
  friend class physics_detail::PhysicsWorld;

  static int Layer(int layer) { return layer < 0 || layer >= kLayerCount ? 0 : layer; }
  physics_detail::PhysicsWorld& WorldFor(Scene& scene);
  physics_detail::PhysicsWorld* FindWorld(const Scene& scene) const;
  template <typename Fn>
  void ForEachWorld(Engine* engine, Fn&& fn);

  struct SceneWorld {
    Scene* scene;
    std::unique_ptr<physics_detail::PhysicsWorld> world;
  };
  std::vector<SceneWorld> worlds_;
  std::vector<const Scene*> scannedEmpty_;  // scenes looked through that had nothing physical
  std::array<uint32_t, kLayerCount> layerMasks_;
  Engine* engine_ = nullptr;
};

}  // namespace cw
