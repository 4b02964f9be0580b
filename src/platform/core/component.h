#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/contact.h"
#include "platform/core/object.h"

namespace cw {

class Engine;
struct Binding;
class GameObject;
class Scene;
class Transform;
class Routine;
struct RoutineHandle;

// Which frame callbacks a component implements, so the scene lists it only where it has work.
enum CallbackBits : uint8_t {
  kCallsStart = 1,
  kCallsFixedUpdate = 2,
  kCallsUpdate = 4,
  kCallsLateUpdate = 8,
  kCallsAll = 15,
};

// Behaviour attached to a game object. Public fields are the editor values; the callbacks below are
// called by the engine in the documented frame order (docs/architecture.md).
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // The engine of the scene this component lives in; only valid for objects in a scene.
  Engine& engine() const;
  bool InScene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  virtual std::string_view TypeName() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Lower runs first in every pass (creation included); ties keep scene order.
  virtual int ExecutionOrder() const { return 0; }
  // The frame callbacks this type overrides; the behaviour templates work it out, anything else
  // is assumed to have all of them.
  virtual uint8_t FrameCallbacks() const { return kCallsAll; }
  // Appends the calls by name this component will make (UI actions, end callbacks, events), so
  // CheckBindings can prove they resolve. Every holder of such bindings lists them.
  virtual void ListBindings(std::vector<Binding>& /*out*/) const {}

  // Routines and named calls owned by this component; they end when it is destroyed or its
  // object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  void Invoke(std::string_view operation, float delaySeconds);
  void InvokeRepeating(std::string_view operation, float firstDelay, float repeatSeconds);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics events, dispatched after each physics step.
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerStay(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool destroyed_ = false;
  uint8_t listed_ = 0;   // the scene lists this component belongs to (bit per list)
  uint8_t present_ = 0;  // the lists that still hold an entry for it (dropped when compacted)
  uint64_t joined_ = 0;  // when it entered its scene, to tell it from those made during a pass
};

// The callback bits a concrete type overrides: an inherited callback still has Component's type.
template <typename T>
constexpr uint8_t FrameCallbacksOf() {
  using Plain = void (Component::*)();
  uint8_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::Start), Plain>) bits |= kCallsStart;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) bits |= kCallsFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) bits |= kCallsUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) bits |= kCallsLateUpdate;
  return bits;
}

// Base for concrete components: gives the type name (Derived::kTypeName) and cloning through the
// copy constructor, so instantiate needs nothing else from a component.
template <typename Derived>
class Behaviour : public Component {
 public:
  std::string_view TypeName() const override { return Derived::kTypeName; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  uint8_t FrameCallbacks() const override { return FrameCallbacksOf<Derived>(); }
};

}  // namespace cw
